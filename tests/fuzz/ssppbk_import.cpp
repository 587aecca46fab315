// The SSP and PBK import of each family: the load, the row check, the store
// of the accepted lines and what the payment tables then hold.
#include "tests/fuzz/Accepted.h"
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "common/Formats.h"
#include "library/core/LibraryError.h"
#include "library/core/Recordset.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/ImportText.h"
#include "library/exchange/cImporSSPPBK.h"
#include "tests/exchange/ImportDb.h"

#include <QHash>

namespace {
// Column names of one payment table, so that readBack() can treat SSP and PBK lines with the same
// code. Both constants below are filled by position.
struct Payment
{
    const char *table, *article, *number, *amount, *account, *deposit, *day;
};
const Payment Ssp = {"DATSSP", "KODEPASAL", "NTPP", "JmlByr", "KdMAP", "KdJnsStr", "TglSSP"};
const Payment Pbk = {"DATPBK",    "KODEPASAL", "NoBuktiPBK", "JumlahPBK", "KodeJnsPjkTertuju", "KodeJnsSetoranTertuju",
                     "TanggalPBK"};

// Counts both tables in one query, for month 5 of 2007. That period is also written into
// readBack() and the target, and the three must change together.
qint64 storedCount(int pasal)
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM DATSSP WHERE KODEPASAL = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007)"
                    " + (SELECT COUNT(*) FROM DATPBK WHERE KODEPASAL = ? AND MsPjkPBK = 5 AND ThPjkPBK = 2007)"),
                {pasal, pasal})
        .toLongLong();
}

// Every accepted line is stored once with its number, day, amount and codes
// as the line gives them.
void readBack(int pasal, const ImportRows &valid)
{
    // Counts, for each table and number, the lines already matched with a row. Two accepted lines
    // may carry the same number, and each needs a stored row of its own.
    QHash<QString, int> taken;
    cDataGateway gw;
    for (int r = 0; r < valid.size(); ++r) {
        const QStringList f = valid.fields(r);
        const Payment &p = f.at(0).startsWith(QLatin1String("SSP")) ? Ssp : Pbk;
        // p refers to one of the two constants, so comparing addresses tells which table was
        // chosen.
        const QString period = &p == &Ssp ? QStringLiteral("MS_PAJAK = 5 AND TH_PAJAK = 2007")
                                          : QStringLiteral("MsPjkPBK = 5 AND ThPjkPBK = 2007");
        // The order by rowid follows the order of storing, so the first line with a number belongs
        // to the first row found, the second line to the second.
        Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 AND %4 = ? ORDER BY rowid")
                .arg(QLatin1String(p.table), QLatin1String(p.article), period, QLatin1String(p.number)),
            {pasal, f.at(3)});
        // A key not seen yet starts at 0. With two SSP lines of one number, the first finds at = 0
        // and takes row one, the second finds 1 and takes row two; a third would fail the check if
        // just two rows were stored.
        int &at = taken[QLatin1String(p.table) + QLatin1Char('\n') + f.at(3)];
        ZZ_FUZZ_CHECK(at < rs.RecordCount(), QStringLiteral("line %1 accepted but not stored").arg(valid.line(r)));
        rs.MoveFirst();
        for (int k = 0; k < at; ++k)
            rs.MoveNext();
        ++at;
        const auto amount = SSPPBKCodes::rupiah(f.at(5));
        // Has to stand before the lines below, which use *amount without asking again.
        ZZ_FUZZ_CHECK(amount.has_value(),
                      QStringLiteral("line %1: amount \"%2\" accepted").arg(valid.line(r)).arg(f.at(5)));
        const QString iso = ImportText::date(f.at(4)).toString(Qt::ISODate);
        const QString why = QStringLiteral("line %1 stored as %2;%3;%4;%5")
                                .arg(valid.line(r))
                                .arg(rs.text(QLatin1String(p.day)), rs.text(QLatin1String(p.amount)),
                                     rs.text(QLatin1String(p.account)), rs.text(QLatin1String(p.deposit)));
        // The first ten characters are the ISO date; a time of day stored after it is ignored.
        ZZ_FUZZ_CHECK(rs.text(QLatin1String(p.day)).left(10) == iso, why);
        ZZ_FUZZ_CHECK(rs.value(QLatin1String(p.amount)).toLongLong() == *amount, why);
        ZZ_FUZZ_CHECK(rs.text(QLatin1String(p.account)) == f.at(6), why);
        ZZ_FUZZ_CHECK(rs.text(QLatin1String(p.deposit)) == f.at(7), why);
        // The amount as the program writes it reads back as the same.
        for (const QString &text : {QString::number(*amount), Fmt::amount(*amount)})
            ZZ_FUZZ_CHECK(SSPPBKCodes::rupiah(text) == amount,
                          QStringLiteral("amount %1 does not read back from \"%2\"").arg(*amount).arg(text));
    }
}
} // namespace

// Imports the same bytes once for each of five articles. A file refused as a whole must leave no
// rows, and accepted lines must either be stored and read back or be refused for the one permitted
// reason.
ZZ_FUZZ_TARGET(import_ssppbk)
{
    Fuzz::ensureDatabase();
    const QByteArray bytes = input.toByteArray();
    Accepted::checkLines(input, SSPPBKCodes::longestLine());
    for (int pasal : {21, 22, 23, 4, 15}) {
        // One guard for each article: what the last one stored is gone before the next import
        // starts.
        TransactionGuard scratch; // never committed
        SSPPBKContext ctx = cImporSSPPBK().context(ImportDb::Npwp, pasal, 5, 2007);
        const ImportLoad load = ImportLoad::ssppbk(bytes, ctx);
        if (load.emptyFile || load.formatErrorLine) {
            ZZ_FUZZ_CHECK(load.valid.isEmpty() && load.refused.isEmpty(),
                          QStringLiteral("rows kept from a refused file"));
            continue;
        }
        // Eight is the number of fields of a line; readBack() relies on it when it reaches for
        // index 7.
        Accepted::checkRows(load.valid, load.refused, 8);
        if (load.valid.isEmpty())
            continue;
        try {
            cImporSSPPBK().store(ImportDb::Npwp, pasal, 5, 2007, load.valid);
        } catch (const LibraryError &e) {
            // The period's sum past what its cell holds: refused, nothing kept.
            ZZ_FUZZ_CHECK(e.description().contains(QLatin1String("melebihi 15 digit")),
                          QStringLiteral("the store refused accepted lines: %1").arg(e.description()));
            // Counted inside the open transaction, so rows written before the refusal would show.
            // The fixture must hold no payments of this article in the period, or the count could
            // not be 0.
            ZZ_FUZZ_CHECK(storedCount(pasal) == 0, QStringLiteral("a refused store kept rows"));
            continue;
        }
        readBack(pasal, load.valid);
    }
}
