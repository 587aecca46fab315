/*
 * Loads the two later services references, PER-178 and PER-70, line by line into their tables.
 * Table names and counts come from NetIncomeList, which in turn uses readLine() to parse its
 * shipped files, so both share one line format. reset() clears a table down to its "00" row, and
 * addLine() then stores one service at a time.
 */
#include "library/tariffs/RefJasa.h"

#include "library/core/Decimal.h"
#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/TextFile.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/NetIncomeList.h"

#include <QRegularExpression>

namespace {
NetIncomeList list(RefJasa::Which which)
{
    // The two enums number their values differently (Per178 is 0 here and 1 there), so the value
    // is mapped, not cast.
    return NetIncomeList(which == RefJasa::Per178 ? NetIncomeList::Per178 : NetIncomeList::Per70);
}
} // namespace

QString RefJasa::tableName(Which which)
{
    return list(which).tableName();
}

int RefJasa::serviceCount(Which which)
{
    return list(which).serviceCount();
}

// Also true right after reset(), since the "00" row counts.
bool RefJasa::isPresent(Which which)
{
    // Any stored row counts: the file fills a table only while it is empty; the
    // list windows complete a list that lacks codes.
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT 1 FROM %1 WHERE PASAL = 23 LIMIT 1").arg(tableName(which))).isValid();
}

void RefJasa::reset(Which which)
{
    cDataGateway gw;
    // Deleting first keeps the new "00" row from colliding with a stored one; rows of other PASAL
    // values stay.
    gw.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE PASAL = 23").arg(tableName(which)));
    gw.ExecSQL(QStringLiteral(
                   "INSERT INTO %1 (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL) VALUES ('00', '', '0.00', 23)")
                   .arg(tableName(which)));
}

std::optional<NetIncomeList::Service> RefJasa::readLine(const QString &line)
{
    if (line.trimmed().isEmpty())
        return std::nullopt;
    const QStringList f = line.split(QLatin1Char(';'));
    static const QRegularExpression code(QStringLiteral("^\\d{2}$"));
    const QString kode = f.at(0).trimmed();
    if (!code.match(kode).hasMatch()) {
        if (kode.compare(QStringLiteral("KODE"), Qt::CaseInsensitive) == 0)
            return std::nullopt; // the header line
        throw LibraryError(QStringLiteral("Baris referensi jasa tidak sesuai format: %1").arg(line));
    }
    // Exactly three fields, so a name containing a semicolon is refused.
    if (f.size() != 3 || TextFile::hasControl(line))
        throw LibraryError(QStringLiteral("Baris referensi jasa tidak sesuai format: %1").arg(line));
    // The files write the stored form ("26.66"), at most two decimals; the
    // window takes a percentage above 0 and up to 100.
    const Scaled::Reading rate = Scaled::readStored(f.at(2), 2);
    // The value is in hundredths of a percent: "26.66" reads as 2666 and passes, 10000 is the 100
    // % limit, and a third decimal is refused, not rounded.
    if (!rate.ok() || rate.rounded || rate.value <= 0 || rate.value > 10000)
        throw LibraryError(QStringLiteral("Persentase referensi jasa tidak valid: %1").arg(line));
    return NetIncomeList::Service{kode, f.at(1).trimmed(), rate.value};
}

void RefJasa::addLine(Which which, const QString &line)
{
    const std::optional<NetIncomeList::Service> s = readLine(line);
    if (!s)
        return;
    cDataGateway gw;
    // A code already stored gets the new name and percentage, so loading a file again leaves one
    // row per code.
    gw.ExecSQL(
        QStringLiteral("INSERT INTO %1 (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL) VALUES (?, ?, ?, 23)"
                       " ON CONFLICT (PASAL, KODE_KOMODITI) DO UPDATE SET NAMA_KOMODITI = excluded.NAMA_KOMODITI,"
                       " TARIF_NETTO = excluded.TARIF_NETTO")
            .arg(tableName(which)),
        {s->code, s->name, Decimal::formatHundredths(s->percent)});
}
