// The self-paid list of foreign shipping and airline payments with many
// payments in one period: list open, page change, NTPP filter, date sort, the
// lookup of one row (as Ubah and Hapus find it), one save and the Pasal 15
// return's Recalc (raw: its reads again), each beside the same work done by
// raw SQLite (C API, own connection, same file, same run); the list open also
// beside the Pasal 21/26 list open of as many certificates in the same
// database. Processor time of the thread.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_selfpaid [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/PaymentBench.h"
#include "bench/RawPph21List.h"
#include "library/pph15/cF113205.h"
#include "library/selfpaid/SelfPaidList.h"
#include "library/selfpaid/cFImblnPelPenLN.h"

#include <QGuiApplication>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

double fill(int count)
{
    // The values follow the column list by position. For a count of 100000, the numbers of
    // payments 0, 1 and 13 end in 00000, 07919 and 02947; as 7919 is prime, no number repeats
    // unless the count is a multiple of it. The LL keeps i * 7919 from overflowing a 32-bit int,
    // which would happen from i = 271182.
    return storePayments(count,
                         {"NPWP", "KD_FORM", "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",
                          "KD_JENIS_PAJAK", "PENJUALAN", "SEQ", "TGL_PUNGUT", "JMLBRUTO", "PPH", "KETERANGAN"},
                         [&](int i) {
                             // NTPPs in another order than the payments were stored in.
                             return QVariantList{Npwp,
                                                 QStringLiteral("FImblnPelPenLN"),
                                                 QStringLiteral("08"),
                                                 5,
                                                 2007,
                                                 0,
                                                 QStringLiteral("%1").arg(1000000000000000LL + (i * 7919LL) % count),
                                                 QStringLiteral("118"),
                                                 QStringLiteral(""),
                                                 i + 1,
                                                 QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                                                 100000000 + i,
                                                 2640000 + i % 100,
                                                 QStringLiteral("CHARTER %1").arg(i)};
                         });
}

// Starts with FROM and ends inside the WHERE clause, so that a column list can be put before it
// and more AND terms or an ORDER BY after it. It must select the same rows as OpenList is asked
// for below.
const std::string Period = " FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                           " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '118' AND KD_FORM = 'FImblnPelPenLN'"
                           " AND NOBUKTI <> '-' AND SEQ > 0";
const std::string Columns = "SELECT NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN, LOKASI, NPWPLT, NMWPLT, ALMLT";
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    const double stored = fill(count);
    CpuTimer t;
    t.start();
    // As many certificates as payments go into the same database, so the two list opens below
    // compare equal amounts of rows. The payments' time was returned by fill; this timer covers
    // the certificates.
    fillPph21Certificates(Npwp, count);
    std::printf("stored %d self-paid payments in %.0f ms, as many Pasal 21/26 certificates in %.0f ms; processor time\n"
                "of the thread (raw: the same work, C API, own connection, same file, same run)\n",
                count, stored, elapsedMs(t));
    storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("15"));
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        rawRows(raw, Columns + Period); // every reader starts on a warm page cache
        rawList(raw, listSql());

        // Kept in a variable because it serves twice: as a figure of its own and as the base of
        // the 1.2 limit for the self-paid list.
        const double open21 = openPph21List(Npwp);
        report("Pasal 21/26 list open (both sections)", open21, rawList(raw, listSql()), "(raw: every row read)");

        cDImblnPelPenLN list;
        t.restart();
        list.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        auto a = list.rsListA();
        // The open counts as done once the first page of a hundred rows is in hand; OpenList alone
        // would leave this step out.
        auto first = a->page(0, 100);
        const double open = elapsedMs(t);
        char note[160];
        // Against a Pasal 21/26 open of 50 ms, 55 ms is x1.10 and meets the goal, 65 ms is x1.30
        // and does not. A zero base prints x0.00.
        std::snprintf(note, sizeof note, "(raw: every row read; x%.2f of the Pasal 21/26 open, goal <= 1.2: %s)",
                      open21 > 0 ? open / open21 : 0.0, BenchFigures::verdict(open <= 1.2 * open21));
        size_t rows = 0;
        report("list open (header, page 1)", open, rawRows(raw, Columns + Period + " ORDER BY NOBUKTI, SEQ", &rows),
               note);
        std::printf("  %d rows (JmlPPh %lld); raw %zu rows\n", a->RecordCount(),
                    list.rsData(QStringLiteral("JmlPPh")).toLongLong(), rows);

        const RawPayments rawSection(raw, paymentTerms("FImblnPelPenLN"), "NOBUKTI, SEQ");
        const SectionPages shown =
            sectionSteps(rawSection, *a,
                         {QStringLiteral("NTTP"), QStringLiteral("9999"), "NOBUKTI", "NTPP filter (contains)",
                          QStringLiteral("TGL_POTONG"), "TGL_PUNGUT", true, "date sort (descending)"});

        // The row as Ubah and Hapus find it again.
        const CertificateListRow row = a->row(0);
        t.restart();
        const Recordset found = SelfPaidPayment::find(SelfPaidPayment::formOf(SelfPaidPayment::Kind::Shipping), Npwp, 5,
                                                      2007, 0, row.noBukti, row.tanggal, row.seq, QString());
        const double find = elapsedMs(t);
        // Number, date and SEQ come from the row just taken, so both sides look for the same
        // payment. substr keeps the first ten characters, such as 2007-05-20, so a stored time
        // after the date does not matter.
        const double rawFind =
            rawRows(raw, "SELECT KD_FORM, NOBUKTI, SEQ" + Period + " AND NOBUKTI = '" + row.noBukti.toStdString() +
                             "' AND substr(TGL_PUNGUT, 1, 10) = '" + row.tanggal.toString(Qt::ISODate).toStdString() +
                             "' AND SEQ = " + std::to_string(row.seq));
        report("lookup of one row (CariSetoran)", find, rawFind, BenchFigures::Goal(find, rawFind, 100, 2));

        cFImblnPelPenLN r;
        const PaymentForm &f = r.form();
        r.AddNew(Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, QStringLiteral("-"), f.kdJenisPajak,
                 QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 15));
        // The record is opened under the same key it was made with; the four setters then change
        // it before the save.
        r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, 5, 2007, 0, QStringLiteral("-"), f.kdJenisPajak,
                     QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 15), 0);
        // The stored numbers start at 1000000000000000 and rise by less than the count, so this
        // one is new to the month.
        r.LetNTPP(QStringLiteral("9999999999999999"));
        r.LetTanggal(QDate(2007, 5, 20));
        r.LetJmlBruto(500000000);
        r.LetPPh(13200000);
        // UpdList is handed over as a function, so that timedSave decides when it runs; the label
        // counts the totals as part of the save.
        const double save = timedSave(
            r, [&] { list.UpdList(QStringLiteral("DImblnPelPenLN"), 5, 2007, 0, QStringLiteral("-"), 0, 0); });
        // Raw reads the highest SEQ and rewrites one existing row, the payment with SEQ 1, which
        // fill gave to i = 0.
        const double rawSave =
            rawTransaction(raw, {"SELECT MAX(SEQ)" + Period,
                                 "UPDATE DAT_SSP_PPh22 SET JMLBRUTO = JMLBRUTO + 1 WHERE NPWP = '092542943407000'"
                                 " AND KD_FORM = 'FImblnPelPenLN' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                                 " AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = '' AND SEQ = 1"});
        report("one save (number, row, totals)", save, rawSave, BenchFigures::Goal(save, rawSave, 100, 0));

        cF113205 ret;
        ret.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QDate(2007, 6, 1), QDate(2007, 5, 15),
                   QStringLiteral("JL. MERDEKA 1"));
        const bool recalcSame =
            BenchList::besideItsReads(raw, "Pasal 15 return Recalc (row 4a)", 100, [&] { ret.Recalc(1); });
        std::printf("  B4A3 %lld, B4A5 %lld; %zu filtered, %d found, sequence drawn %d\n",
                    ret.get(QStringLiteral("B4A3")).toLongLong(), ret.get(QStringLiteral("B4A5")).toLongLong(),
                    shown.filtered, found.RecordCount(), r.seq());
        // The result is 1 when the first page is empty, shown.last or shown.sorted is zero, the
        // lookup finds none or more than one, the filter brings more than a page of 100, or
        // recalcSame is false. A slow time does not enter into this expression.
        return first.empty() || shown.last == 0 || shown.sorted == 0 || found.RecordCount() != 1 ||
                       shown.filtered > 100 || !recalcSame
                   ? 1
                   : 0;
    }));
}
