#pragma once
#include "library/exchange/ImportContext.h"

#include <QString>
#include <QStringList>

// The row checks of the certificate import, one per family. A line that does
// not hold exactly the family's fields is refused with "Format File Tidak
// Valid; " alone and nothing else is read of it. Otherwise each first hands
// the line's counterparty to CatatPartnerBaru, then runs its rules in order,
// appending one message per failed rule to `reasons` (each ending in "; "),
// then the cell check; true when no rule failed. A valid line's number or
// NTPP is remembered in the context for the lines below. Only the Pasal
// 23/26 check changes the fields (empty gross amounts of F113306 become "0").
bool CekBarisPasal21(QStringList &fields, ImportContext &ctx, QString &reasons);
bool CekBarisPasal23(QStringList &fields, ImportContext &ctx, QString &reasons);
bool CekBarisPasal4(QStringList &fields, ImportContext &ctx, QString &reasons);
bool CekBarisPasal22(QStringList &fields, ImportContext &ctx, QString &reasons);
bool CekBarisPasal15(QStringList &fields, ImportContext &ctx, QString &reasons);
// The check of the context's family.
bool CekBaris(QStringList &fields, ImportContext &ctx, QString &reasons);
