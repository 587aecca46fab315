/*
 * Works out what a return requires to be paid by SSP. forReturn() opens the stored return,
 * recalculates it and passes its cells to compute(), which gathers amounts per code and then keeps
 * the positive ones as numbered lines.
 */
#include "library/payments/SSPDibayar.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnFamily.h"

#include <algorithm>

namespace {
qint64 amountOf(const std::function<QVariant(const QString &)> &cell, const QString &name)
{
    const Scaled::Reading r = Scaled::readStored(cell(name), 0);
    if (!r.ok())
        throw LibraryError(QStringLiteral("Isian %1 bukan angka").arg(name));
    return r.value;
}

struct Entry
{
    QString oldCode, newCode;
    qint64 amount = 0;
};
} // namespace

SSPDibayar SSPDibayar::compute(const ReturnPayments &payments, const std::function<QVariant(const QString &)> &cell)
{
    // Every cell is read before a line is made: a failing cell leaves no list.
    QList<Entry> entries;
    for (const ReturnPayments::Code &c : payments.codes) {
        Entry e{c.oldCode, c.newCode, 0};
        for (const QString &name : c.cells) {
            const qint64 v = amountOf(cell, name);
            // Cells below zero do not reduce the others: 500, -200 and 300 give 800.
            if (v > 0)
                e.amount += v;
        }
        entries << e;
    }
    for (const ReturnPayments::Typed &t : payments.typed) {
        const QString code = cell(t.codeCell).toString().trimmed();
        const qint64 v = amountOf(cell, t.amountCell);
        // Entries opened by earlier typed rows are searched too, so a repeated code adds up in one
        // entry. A typed -300 lowers an entry of 800 to 500.
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.oldCode == code; });
        if (it != entries.end())
            it->amount += v;
        else
            entries << Entry{code, code, v};
    }
    SSPDibayar out;
    for (const Entry &e : entries) {
        if (e.amount <= 0)
            continue; // neither listed nor counted
        out.lines << Line{int(out.lines.size()) + 1, e.oldCode, e.newCode, e.amount};
        out.total += e.amount;
    }
    return out;
}

SSPDibayar SSPDibayar::forReturn(const QString &kdForm, const QString &npwp, int month, int year, int revision)
{
    if (!ReturnFamily::byKdForm(kdForm) || ReturnClasses::form(kdForm).cells.isEmpty())
        return {};
    std::unique_ptr<ReturnRecord> r = ReturnClasses::open(kdForm, npwp, month, year, revision);
    // Must come before compute(), which would otherwise read the amounts as last stored.
    r->Recalc(1);
    return compute(ReturnClasses::payments(kdForm), [&](const QString &name) { return r->get(name); });
}
