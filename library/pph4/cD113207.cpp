/*
 * Reads one exchange's share sales of a period in two ways: OpenList keeps the rows in a
 * recordset, OpenDays adds them into 31 day slots while reading and leaves the recordset empty.
 * Both begin with start, which reads the period and drops the earlier result, use the same Sales
 * filter, and fill the header through setHeader. Without an exchange or a matching sale both
 * return early, and the empty header tells the caller so.
 */
#include "library/pph4/cD113207.h"

#include "library/pph4/Pph4Certificate.h"
#include "library/pph4/Pph4Lists.h"

#include "library/core/DataSource.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateList.h"

#include <QDate>
#include <string>
#include <string_view>
#include <utility>

namespace {
// The period's share sales on one exchange, the draft left out.
const QString Sales = QStringLiteral(" FROM F113311 WHERE NPWP = ? AND KD_FORM = 'F113311' AND MS_PAJAK = ?"
                                     " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '113'"
                                     " AND NOBUKTI <> ? AND UPPER(TRIM(BURSA)) = UPPER(?)");

// The day of the month of a sale's date as stored (its first ten
// characters), 0 when they are no date. The usual "yyyy-MM-dd" is read
// straight from its digits; anything else as the list's rows read it.
int dayOf(QByteArrayView text)
{
    // Gives -1 at the first character that is no digit, so a part such as 1x is refused and not
    // read as 1.
    const auto digits = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) {
            const char c = text.at(i);
            if (c < '0' || c > '9')
                return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    QDate d;
    // The length is tested first, which keeps the fixed positions within the text. 2024-03-15
    // gives 15; 2024-02-30 has the right shape but makes an invalid date, so the result is 0.
    if (text.size() == 10 && text.at(4) == '-' && text.at(7) == '-' && digits(0, 4) > 0 && digits(5, 2) >= 0 &&
        digits(8, 2) >= 0)
        d = QDate(digits(0, 4), digits(5, 2), digits(8, 2));
    else
        d = QDate::fromString(QString::fromUtf8(text).left(10), Qt::ISODate);
    return d.isValid() ? d.day() : 0;
}

std::string_view view(QByteArrayView v)
{
    // Nothing is copied: the view is good only as long as the bytes behind it.
    return {v.data(), size_t(v.size())};
}

// The year and revision of a list asked for, each refused in words when it is
// no number.
std::pair<int, int> periodOf(const QString &tahun, const QString &pembetulan)
{
    // Braces evaluate from left to right, so when both texts are bad it is the year that is
    // reported.
    return {CertificateList::periodNumber(tahun, "Tahun pajak"),
            CertificateList::periodNumber(pembetulan, "Pembetulan")};
}
} // namespace

cD113207::Asked cD113207::start(const QString &npwp, const QString &tahun, const QString &pembetulan,
                                const QString &bursa)
{
    // Comes before the clearing: if a bad period throws here, the earlier rows, days and header
    // are still in place.
    const auto [year, revision] = periodOf(tahun, pembetulan);
    m_header.clear();
    m_rows = Recordset();
    // The counts must be back at 0, as OpenDays counts on from them and takes 0 to mean a day's
    // first sale.
    m_days = {};
    return {npwp.trimmed(), year, revision, bursa.trimmed()};
}

void cD113207::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                        const QString &bursa)
{
    const auto [np, year, revision, exchange] = start(npwp, tahun, pembetulan, bursa);
    if (exchange.isEmpty())
        return; // no exchange, no rows
    cDataGateway gw;
    // The six values follow the question marks in Sales. ORDER BY 4 means the date cut to ten
    // characters, so a time of day has no say and the number decides within a day.
    m_rows = gw.OpenRecordset(
        QStringLiteral(
            "SELECT KD_FORM, NPWPLT, NmWPLT, substr(Dtp, 1, 10) AS TGL_POTONG, NOBUKTI, TRIM(BURSA) AS BURSA,"
            " IFNULL(B13, 0) AS SahamPendiri, IFNULL(B23, 0) AS BukanSahamPendiri, 0 AS Obligasi,"
            " IFNULL(B13, 0) + IFNULL(B23, 0) AS Jumlah, IFNULL(INVOICE, '') AS Keterangan") +
            Sales + QStringLiteral(" ORDER BY 4, NOBUKTI"),
        {np, int(masa), year, revision, Pph4Certificate::Draft, exchange});
    if (m_rows.RecordCount() == 0)
        return;
    const QString period = StoredValue::periodText(int(masa), year, revision);
    StoredValue::AmountSum sp(QStringLiteral("saham pendiri daftar bursa masa pajak %1").arg(period));
    StoredValue::AmountSum bsp(QStringLiteral("saham bukan pendiri daftar bursa masa pajak %1").arg(period));
    for (m_rows.MoveFirst(); !m_rows.IsEOF(); m_rows.MoveNext()) {
        sp += m_rows.amount(QStringLiteral("SahamPendiri"));
        bsp += m_rows.amount(QStringLiteral("BukanSahamPendiri"));
    }
    // The summing loop ran to the end, so the recordset is put back on its first row for the
    // caller.
    m_rows.MoveFirst();
    setHeader(np, masa, year, revision, sp, bsp);
}

void cD113207::OpenDays(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                        const QString &bursa)
{
    const auto [np, year, revision, exchange] = start(npwp, tahun, pembetulan, bursa);
    if (exchange.isEmpty())
        return;
    // The sales in whatever order the engine finds them: a day's remark is
    // that of its sale last by date and number, as the list's rows run.
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT substr(Dtp, 1, 10) AS TGL_POTONG, NOBUKTI, IFNULL(B13, 0) AS SahamPendiri,"
                                " IFNULL(B23, 0) AS BukanSahamPendiri, IFNULL(INVOICE, '') AS Keterangan") +
                     Sales,
                 {np, int(masa), year, revision, Pph4Certificate::Draft, exchange});
    const QString period = StoredValue::periodText(int(masa), year, revision);
    StoredValue::AmountSum sp(QStringLiteral("saham pendiri daftar bursa masa pajak %1").arg(period));
    StoredValue::AmountSum bsp(QStringLiteral("saham bukan pendiri daftar bursa masa pajak %1").arg(period));
    struct Last
    {
        // Copies, not views, since the bytes of a row need not outlast the step to the next one.
        std::string date, number, remark;
    };
    std::array<Last, 31> last;
    // Summed wide and checked at the end: no number of sales takes a day's
    // sums past these unnoticed.
    __int128 sums[31][2] = {};
    // Counts undated sales too, so the header is filled even when no sale falls on a day.
    int sales = 0;
    while (q.next()) {
        ++sales;
        const qint64 founder = q.amount(2), nonFounder = q.amount(3);
        sp += founder;
        bsp += nonFounder;
        const QByteArrayView date = q.utf8(0);
        const int d = dayOf(date);
        // The header's sums already hold this sale; just the day slots pass it over.
        if (d == 0)
            continue;
        sums[d - 1][0] += founder;
        sums[d - 1][1] += nonFounder;
        Last &l = last[size_t(d - 1)];
        const std::string_view number = view(q.utf8(1));
        // The slot is chosen by the day alone, so 2024-03-05 and 2024-04-05 would meet in slot 5;
        // the dates are therefore compared as well.
        const int byDate = view(date).compare(l.date);
        // The count is raised in the first test because a later operand of the "or" could be
        // skipped. With numbers 0002 and then 0001 on one date, the remark of 0002 stays. Numbers
        // compare as text, so 10 comes before 9, and on a full tie the sale read last wins.
        if (m_days[size_t(d - 1)].sales++ == 0 || byDate > 0 || (byDate == 0 && number.compare(l.number) >= 0)) {
            l.date.assign(view(date));
            l.number.assign(number);
            l.remark.assign(view(q.utf8(4)));
        }
    }
    if (sales == 0)
        return;
    setHeader(np, masa, year, revision, sp, bsp);
    for (int i = 0; i < 31; ++i) {
        Day &day = m_days[size_t(i)];
        if (day.sales == 0)
            continue;
        const QString what = QStringLiteral("transaksi harian tanggal %1").arg(i + 1);
        // Tested while still 128 bits wide, before the casts below could cut a larger value. A sum
        // of exactly MaxAmount passes. The day's total needs its own check in add, as two sums
        // within the limit can exceed it together.
        for (const __int128 s : sums[i])
            if (s > StoredValue::MaxAmount || s < -StoredValue::MaxAmount)
                throw StoredValue::SumTooLarge(what);
        day.founder = qint64(sums[i][0]);
        day.nonFounder = qint64(sums[i][1]);
        day.total = StoredValue::add(day.founder, day.nonFounder, what);
        day.remark = QString::fromUtf8(last[size_t(i)].remark);
    }
}

void cD113207::setHeader(const QString &npwp, int masa, int year, int revision, qint64 founder, qint64 nonFounder)
{
    const QString period = StoredValue::periodText(masa, year, revision);
    // Replaces the whole header, so the totals have to be inserted after it.
    m_header = CertificateList::periodHeader(npwp, qint16(masa), year, revision);
    m_header.insert(QStringLiteral("TotShmPdr"), founder);
    m_header.insert(QStringLiteral("TotBkShmPdr"), nonFounder);
    // Sales reads share sales alone, so bonds are 0; the explicit type keeps this entry the same
    // kind of number as the other totals.
    m_header.insert(QStringLiteral("TotObl"), qint64(0));
    m_header.insert(
        QStringLiteral("Total"),
        StoredValue::add(founder, nonFounder, QStringLiteral("saham daftar bursa masa pajak %1").arg(period)));
}

void cD113207::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkUpdate(listCode, "D113207", month, year, revision, noBukti, section, 0);
}
