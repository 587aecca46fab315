#pragma once
#include "library/core/Recordset.h"

#include <QString>
#include <QVariant>

class PaymentRecord;

// The Pasal 22 payment forms that the return's rows take beside the
// certificates: import tax collected by foreign-exchange banks and appointed
// treasurers (row 4a with an importer's identification number, row 4b
// without) and tax on oil-and-gas sales (row 6a final, row 6b not final), and
// the sheets of those payment forms the return counts among its attachments.
// Each payment register adds its reader to the list in Pph22Payments.cpp;
// until one does, the rows hold the certificates alone and no sheet is counted.
// Self-paid imports and list headers never count.
namespace Pph22Payments {
struct Row
{
    qint64 value = 0; // the value or gross the tax was collected on
    qint64 tax = 0;
};
struct Period
{
    Row api, nonApi, migasFinal, migasNotFinal;
    int sheets = 0;
    Period &operator+=(const Period &o);
    qint64 tax() const; // refused past fifteen digits (StoredValue::SumTooLarge)
};
// The name the payments' sums are refused under.
QString sumName();
// What a register holds for the period and revision of a taxpayer.
using Reader = Period (*)(const QString &npwp, int month, int year, int revision);

// The sum over every register.
Period of(const QString &npwp, int month, int year, int revision);

// Stored payments of every Pasal 22 payment form of the taxpayer, period and
// revision with this NTPP (trimmed), by form and sequence: Nobukti, KD_FORM,
// PENJUALAN, SEQ. Empty: the NTPP is free.
Recordset ntppUsers(const QString &npwp, int year, const QString &ntpp, int month, int revision);
// A save's NTPP: present, 16 characters, and the nil NTPP or one no other
// stored payment of the period carries.
void requireFreeNtpp(const PaymentRecord &r);

// A list header's collector as its setters take it: the NPWP digits (Null
// when empty; refused when not digits or longer than 15), the name and the
// address trimmed to their lengths.
QVariant collectorNpwp(const QString &text);
QString collectorName(const QString &text);
QString collectorAddress(const QString &text);

} // namespace Pph22Payments
