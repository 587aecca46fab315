#pragma once
#include "CertificateListRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CertificateRecord;

// Reading the rows of a certificate list from the stored certificates: one
// query over the listed forms, in the order of their numbers, drafts left out.
namespace CertificateListQuery {
struct Form
{
    QString table;        // the form's table, also its KD_FORM
    QString jenisDokumen;
    QString kdJenisPajak;
    QString draftNumber;  // the key of a draft, never listed
    QString objek;        // expression of the gross subject to the tax
    QString pph;          // expression of the tax
};

std::vector<CertificateListRow> read(const QList<Form> &forms, const QString &npwp, int month, int year, int revision);
// Deletes the stored certificates of the period with these numbers, whichever
// of the forms holds them, each through its record class (`make`), in one
// transaction; returns how many were really deleted. Nothing is deleted in a
// revision of the family's return (`pasal`) that a later one has superseded,
// nor a draft.
using RecordMaker = std::function<std::unique_ptr<CertificateRecord>(const QString &kdForm)>;
int remove(const QList<Form> &forms, int pasal, const RecordMaker &make, const QString &npwp, int month, int year,
           int revision, const QStringList &numbers);
// "yyyy-MM-dd…" without the general date parser: it runs once per row.
QDate isoDay(const QString &text);
} // namespace CertificateListQuery
