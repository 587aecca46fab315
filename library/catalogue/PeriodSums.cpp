/*
 * Throws StoredValue::SumTooLarge when the sums of a taxpayer's period go past what an amount may
 * hold. The check starts with the stored running totals, goes on to the return's own computation,
 * and opens the certificate lists only if the totals taken together could exceed the limit. Two
 * tables keyed by pasal choose which totals and which lists belong to a period. Nothing is handed
 * back: a normal return means no such sum was met.
 */
#include "library/documents/PeriodSums.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryCallLog.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph15/Pph15Totals.h"
#include "library/pph15/cD113209.h"
#include "library/pph21/Pph21Totals.h"
#include "library/pph21/cD113201.h"
#include "library/pph22/Pph22Totals.h"
#include "library/pph22/cD113204.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/cD113205.h"
#include "library/pph4/Pph4Totals.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113208.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace {
// The pointers refer to objects owned by the totals classes, so callers must not delete them. An
// unlisted pasal gives an empty list, which leaves the sum in require at zero.
QList<const PeriodTotals *> totalsOf(int pasal)
{
    switch (pasal) {
    case 21:
        return {&Pph21Totals::notFinal(), &Pph21Totals::final(), &Pph21Totals::pasal26()};
    case 22:
        return {&Pph22Totals::imports(), &Pph22Totals::industry(), &Pph22Totals::cigarettes()};
    case 23:
        return {&Pph23Totals::pasal23(), &Pph23Totals::pasal23Final(), &Pph23Totals::pasal26()};
    case 4:
        return Pph4Totals::all();
    case 15:
        return {&Pph15Totals::shipping(), &Pph15Totals::foreign(), &Pph15Totals::airline(), &Pph15Totals::credits()};
    default:
        return {};
    }
}

// Builds new list objects on each call; the returned vector owns them, so they last only as long
// as it does.
std::vector<std::unique_ptr<CertificateList>> listsOf(int pasal)
{
    std::vector<std::unique_ptr<CertificateList>> out;
    switch (pasal) {
    case 21:
        out.push_back(std::make_unique<cD113201>());
        break;
    case 22:
        out.push_back(std::make_unique<cD113204>());
        break;
    case 23:
        out.push_back(std::make_unique<cD113205>());
        break;
    case 4:
        out.push_back(std::make_unique<cD113206>());
        out.push_back(std::make_unique<cD113208>());
        break;
    case 15:
        out.push_back(std::make_unique<cD113209>());
        break;
    default:
        break;
    }
    return out;
}
} // namespace

void PeriodSums::require(int pasal, const QString &npwp, int masa, int tahun, int pembetulan)
{
    using StoredValue::MaxAmount;
    const LibraryCallLog::Quiet quiet;
    const QString period = StoredValue::periodText(masa, tahun, pembetulan);
    const QString n = npwp.trimmed();
    // Every total of the period, and all of them together: a bound of every
    // list's sums, which add what the totals hold.
    __int128 together = 0;
    for (const PeriodTotals *t : totalsOf(pasal)) {
        QStringList columns;
        for (const auto &[name, expr] : t->sums)
            columns << name;
        // Two of the key columns, at 1 and 2, are left open, so a period can yield several rows,
        // and each is tested on its own.
        SqliteRows q(DataSource::connection(),
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? AND %5 = ? AND %6 = ?")
                         .arg(columns.join(QStringLiteral(", ")), t->table(), t->periodColumns.at(0),
                              t->periodColumns.at(3), t->periodColumns.at(4), t->periodColumns.at(5)),
                     {n, masa, tahun, pembetulan});
        while (q.next())
            for (int i = 0; i < columns.size(); ++i) {
                const qint64 v = q.integer(i);
                if (!StoredValue::fits(v))
                    throw StoredValue::SumTooLarge(
                        QStringLiteral("%1 bukti potong %2 masa pajak %3").arg(columns.at(i), t->source, period));
                // Adds magnitudes so that opposite signs cannot cancel: 6 and -6 make 12, not 0.
                // Widening before the negation keeps the arithmetic out of 64 bits.
                together += v < 0 ? -__int128(v) : __int128(v);
            }
    }
    // The return's rows, as its window would compute them now.
    if (const ReturnFamily *family = ReturnFamily::byPasal(pasal)) {
        // Declared outside the try so that it outlives it; it stays null when opening fails, and
        // Recalc is then skipped.
        std::unique_ptr<ReturnRecord> r;
        try {
            r = ReturnClasses::open(family->kdForm, n, masa, tahun, pembetulan);
        } catch (const StoredValue::SumTooLarge &) {
            throw;
        } catch (const LibraryError &) {
            // No stored return (or none that opens): its window will say so.
        }
        try {
            if (r)
                r->Recalc(1);
        } catch (const StoredValue::SumTooLarge &) {
            // This handler must stay ahead of the LibraryError one, which would otherwise swallow
            // the refusal.
            throw;
        } catch (const LibraryError &) {
            // What else stops the return's computation is its window's to say.
        }
    }
    if (together <= MaxAmount)
        return;
    // The opened lists are discarded, as only an exception matters here. Unlike the return's
    // errors above, whatever OpenList throws reaches the caller.
    for (const auto &list : listsOf(pasal))
        list->OpenList(n, qint16(masa), qint16(tahun), qint16(pembetulan));
}
