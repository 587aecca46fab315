// The SSP and PBK import: the row check, and storing the valid lines.
#include "tests/exchange/ImportDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnRecord.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/cImporSSPPBK.h"

#include <QTest>

using ImportDb::count;
using ImportDb::Npwp;

namespace {
// Checks the import in two layers. The row check takes one line split at its semicolons, with a
// context that holds the period and the payments in use, and answers with a verdict and a text of
// reasons. The store takes a list of lines, writes payments, period totals and the return's count
// together, and on a failure leaves all of them as they were. The sample lines here are valid, and
// with() turns them into the other cases by replacing single fields.
const QString Ssp = QStringLiteral("SSP21;05;2007;1234567890123456;15/05/2007;1.500.000;0111;100");
// A nil payment: sixteen zeros for the NTPP and an amount of 0. The blanks around the 5 and the
// empty last field belong to the case, since both must be accepted.
const QString Nihil = QStringLiteral("SSP21; 5 ;2007;0000000000000000;01/05/2007;0;0171;");
// Fields by position: 0 code with family, 1 month, 2 year, 3 NTPP or PBK number, 4 date, 5 amount,
// 6 MAP code, 7 deposit type. The tests address them by these numbers. The date lies before the
// period's month, which is allowed for a PBK but not for an SSP.
const QString Pbk = QStringLiteral("PBK21;05;2007;PBK-001/2007;20/04/2007;250000;0111;100");

// The sets of payments in use stay empty, so a case built on this context can meet an in-use
// reason only if it fills them or the row check does.
SSPPBKContext period(int pasal = 21, int masa = 5, int tahun = 2007)
{
    SSPPBKContext c;
    c.pasal = pasal;
    c.masa = masa;
    c.tahun = tahun;
    return c;
}

// The first line with position p replaced.
QString with(const QString &line, int p, const QString &value)
{
    // p must name a field the line already has, 0 to 7 for the samples, because assigning by index
    // does not lengthen the list.
    QStringList f = line.split(QLatin1Char(';'));
    f[p] = value;
    return f.join(QLatin1Char(';'));
}

// The context is taken by value on purpose: the row check adds each accepted payment to the
// context it is given, and the copy keeps one call from affecting the next.
QString check(const QString &line, SSPPBKContext ctx)
{
    QString reasons;
    const bool ok = CekBarisSSPPBK(line.split(QLatin1Char(';')), ctx, reasons);
    // A verdict that contradicts the reasons comes back as a text no case expects, so comparing
    // the reasons also tests the returned bool.
    if (ok != reasons.isEmpty())
        return QStringLiteral("verdict and reasons disagree: ") + reasons;
    return reasons;
}

// The lines are not run through the row check, so a test can hand the store something the check
// would refuse, such as the same SSP twice.
ImportRows rows(const QStringList &lines)
{
    ImportRows r;
    // Numbering starts at 2, as if a heading line stood above the first payment.
    int n = 1;
    for (const QString &l : lines)
        r.add(++n, l.split(QLatin1Char(';')));
    return r;
}

// The F113201 return of 05/2007 with its line 1 (the SSP sheets) ticked.
void tickSheets()
{
    std::unique_ptr<ReturnRecord> r = ReturnClasses::open(QStringLiteral("F113201"), Npwp, 5, 2007, 0);
    r->set(QStringLiteral("chkC1"), QStringLiteral("1"));
    r->SaveRecord();
}

// Opens the return anew on each call, so the value is the stored one and not what an earlier
// record object still holds.
QString returnCell(const QString &column)
{
    return ReturnClasses::open(QStringLiteral("F113201"), Npwp, 5, 2007, 0)->get(column).toString();
}
} // namespace

// There is no init slot because the row check needs no database. Each storing slot owns a local
// TestDb that ends with the slot, so every data row of those slots starts from a fresh one.
class SSPImportTest : public QObject
{
    Q_OBJECT
private slots:
    void theRowCheck_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::addColumn<int>("masa");
        QTest::addColumn<QString>("line");
        // The whole text is compared. Reasons come in field order, each closed by "; ", so a case
        // also proves that no other rule fired.
        QTest::addColumn<QString>("reasons");
        const QString none;
        QTest::newRow("SSP") << 21 << 5 << Ssp << none;
        QTest::newRow("nil NTPP, month 5 in blanks") << 21 << 5 << Nihil << none;
        QTest::newRow("PBK of April") << 21 << 5 << Pbk << none;
        // Fields 6 and 7 are optional for a PBK; the same empty field 6 in an SSP is refused
        // further down.
        QTest::newRow("PBK, 6 and 7 empty") << 21 << 5 << with(with(Pbk, 6, ""), 7, "") << none;
        // A line of another field count is read no further.
        const QString format = QStringLiteral("Format File Tidak Valid; ");
        QTest::newRow("PBK of seven fields") << 21 << 5 << Pbk.section(';', 0, 6) << format;
        // The added semicolon alone makes the ninth field, since split keeps empty parts.
        QTest::newRow("SSP of nine fields") << 21 << 5 << Ssp + ";" << format;
        // Splitting an empty text gives one empty field, not an empty list.
        QTest::newRow("one empty field") << 21 << 5 << "" << format;
        QTest::newRow("code of family 22")
            << 21 << 5 << with(with(Ssp, 0, "SSP22"), 6, "0112") << "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; ";
        // An unknown kind does not stop the amount check. The amount message repeats the first
        // letters of the code as typed, hence the lower-case "ssp" here and the double space in
        // the row of eight blanks.
        QTest::newRow("lower case") << 21 << 5 << with(with(Ssp, 0, "ssp21"), 5, "x")
                                    << "Kode Impor SSP/PBK Tidak Valid; Jumlah ssp Harus Berupa Digit Angka; ";
        // The x in field 6 is not reported: the MAP code is left unjudged while the code in field
        // 0 does not match the chosen family.
        QTest::newRow("SSP alone") << 21 << 5 << with(with(Ssp, 0, "SSP"), 6, "x")
                                   << "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; ";
        QTest::newRow("SSP021") << 21 << 5 << with(Ssp, 0, "SSP021") << "Kode Pasal Untuk Impor SSP/PBK Tidak Valid; ";
        // Blanks count as empty. Fields 3, 6 and 7 give no reason here, as their rules depend on
        // whether the line is an SSP or a PBK, which an empty code leaves open.
        QTest::newRow("eight blanks") << 21 << 5 << " ; ; ; ; ; ; ; "
                                      << "Kode Impor Tidak Boleh Kosong; Zuzo Pajak Tidak Boleh Kosong; Tahun Pajak "
                                         "Tidak Boleh Kosong; Tanggal Tidak Boleh Kosong; Jumlah  Harus Diisi; ";
        // 06 is a real month but not the chosen one, 5; the field must equal the period and not
        // just lie in range.
        for (const char *m : {"06", "13", "0", "99999999"})
            QTest::newRow(qPrintable(QStringLiteral("month %1").arg(m)))
                << 21 << 5 << with(Ssp, 1, m) << "Zuzo Pajak Tidak Valid; ";
        // Here the line and the chosen period agree on 13, so the refusal comes from the range and
        // not from the comparison.
        QTest::newRow("month 13 chosen") << 21 << 13 << with(Ssp, 1, "13") << "Zuzo Pajak Tidak Valid; ";
        QTest::newRow("year 07") << 21 << 5 << with(Ssp, 2, "07") << "Tahun Pajak Tidak Valid; ";
        QTest::newRow("year before") << 21 << 5 << with(Ssp, 2, "2006") << "Tahun Pajak Tidak Valid; ";
        QTest::newRow("NTPP 15 digits") << 21 << 5 << with(Ssp, 3, "123456789012345")
                                        << "Panjang NTPP Harus 16 Digit Angka; ";
        QTest::newRow("NTPP letters") << 21 << 5 << with(Ssp, 3, "12345678901234AB")
                                      << "NTPP Tidak Valid/Harus Berupa Digit Angka; ";
        // A number by the regional rules, but no NTPP.
        QTest::newRow("NTPP grouped") << 21 << 5 << with(Ssp, 3, "1.234.567.890,12")
                                      << "NTPP Tidak Valid/Harus Berupa Digit Angka; ";
        QTest::newRow("NTPP empty") << 21 << 5 << with(Ssp, 3, "") << "NTPP Tidak Boleh Kosong/Harus Diisi; ";
        // An SSP may not be dated before the first day of its period: 30/04/2007 fails for month 5
        // while 01/05/2007 passes. There is no limit at the month's end, as 15/02/2008 is accepted
        // too.
        QTest::newRow("30 April") << 21 << 5 << with(Ssp, 4, "30/04/2007") << "Tanggal SSP Tidak Valid; ";
        for (const char *d : {"01/05/2007", "31/05/2007", "15/02/2008"})
            QTest::newRow(d) << 21 << 5 << with(Ssp, 4, d) << none;
        QTest::newRow("December, 1 Dec") << 21 << 12 << with(with(Ssp, 1, "12"), 4, "01/12/2007") << none;
        // January is month 1 and the period is month 12, so comparing months without the year
        // would wrongly refuse this date.
        QTest::newRow("December, 10 Jan") << 21 << 12 << with(with(Ssp, 1, "12"), 4, "10/01/2008") << none;
        QTest::newRow("December, 30 Nov")
            << 21 << 12 << with(with(Ssp, 1, "12"), 4, "30/11/2007") << "Tanggal SSP Tidak Valid; ";
        // A date missing from the calendar gets a reason of its own, without "SSP", unlike a real
        // date that is too early.
        QTest::newRow("no date") << 21 << 5 << with(Ssp, 4, "31/02/2007") << "Tanggal Tidak Valid; ";
        QTest::newRow("wrong month and date")
            << 21 << 5 << with(with(Ssp, 1, "6"), 4, "x") << "Zuzo Pajak Tidak Valid; Tanggal Tidak Valid; ";
        QTest::newRow("amount -1") << 21 << 5 << with(Ssp, 5, "-1")
                                   << "Jumlah SSP Harus Lebih Besar Atau Sama Dengan Nol; ";
        QTest::newRow("amount word") << 21 << 5 << with(Ssp, 5, "satu") << "Jumlah SSP Harus Berupa Digit Angka; ";
        QTest::newRow("PBK amount empty") << 21 << 5 << with(Pbk, 5, "") << "Jumlah PBK Harus Diisi; ";
        // An amount holds fifteen digits of whole rupiah, as the store writes it.
        const QString tooLarge = QStringLiteral("Jumlah SSP Melebihi 15 Digit; ");
        // What counts is the value rounded to whole rupiah, not the characters: 999999999999999,4
        // rounds down and keeps fifteen digits, the long row of zeros is just 1, and
        // 9,99999999999999E14 is 999999999999999.
        for (const char *fits : {"999999999999999", "999.999.999.999.999", "999999999999999,4", "0000000000000000001",
                                 "9,99999999999999E14"})
            QTest::newRow(qPrintable(QStringLiteral("amount %1").arg(fits))) << 21 << 5 << with(Ssp, 5, fits) << none;
        // 999999999999999,5 rounds up to 1000000000000000, which has sixteen digits; 1E15 is that
        // same number.
        for (const char *past : {"1000000000000000", "999999999999999,5", "123456789012345678901234567890", "1e30",
                                 "1.000.000.000.000.000", "1E15"})
            QTest::newRow(qPrintable(QStringLiteral("amount %1").arg(past)))
                << 21 << 5 << with(Ssp, 5, past) << tooLarge;
        QTest::newRow("PBK amount 1e30") << 21 << 5 << with(Pbk, 5, "1e30") << "Jumlah PBK Melebihi 15 Digit; ";
        // The reason changes with the length: the thirty-digit amount above is still read as a
        // number and found too large, while thirty-one digits no longer pass as a number.
        QTest::newRow("amount of 31 digits")
            << 21 << 5 << with(Ssp, 5, QString(31, '9')) << "Jumlah SSP Harus Berupa Digit Angka; ";
        QTest::newRow("411121") << 21 << 5 << with(Ssp, 6, "411121") << "Panjang Kode MAP SSP Harus 4 Digit; ";
        QTest::newRow("0118 for 21") << 21 << 5 << with(Ssp, 6, "0118") << "Kode MAP SSP Tidak Valid; ";
        QTest::newRow("MAP letter") << 21 << 5 << with(Ssp, 6, "01A1") << "Kode MAP SSP Harus Berupa Digit Angka; ";
        QTest::newRow("MAP empty") << 21 << 5 << with(Ssp, 6, "") << "Kode MAP SSP Tidak Boleh Kosong; ";
        // Base line for family 4, whose MAP code 0118 was refused for 21 above. Families 4 and 15
        // share that code but not the deposit type: 401 passes only for 4 and 410 only for 15, so
        // each is also tried in the other family.
        const QString ssp4 = with(with(Ssp, 0, "SSP4"), 6, "0118");
        QTest::newRow("4: 0111, no type") << 4 << 5 << with(with(ssp4, 6, "0111"), 7, "")
                                          << "Kode MAP SSP Tidak Valid; Kode Jenis Setoran SSP Tidak Boleh Kosong; ";
        QTest::newRow("4: 410") << 4 << 5 << with(ssp4, 7, "410") << "Kode Jenis Setoran SSP Tidak Valid; ";
        QTest::newRow("4: 401") << 4 << 5 << with(ssp4, 7, "401") << none;
        const QString ssp15 = with(ssp4, 0, "SSP15");
        QTest::newRow("15: 401") << 15 << 5 << with(ssp15, 7, "401") << "Kode Jenis Setoran SSP Tidak Valid; ";
        QTest::newRow("15: 4101") << 15 << 5 << with(ssp15, 7, "4101")
                                  << "Panjang Kode Jenis Setoran SSP Harus 3 Digit; ";
        QTest::newRow("15: 41x") << 15 << 5 << with(ssp15, 7, "41x")
                                 << "Kode Jenis Setoran SSP Harus Berupa Digit Angka; ";
        QTest::newRow("15: 410") << 15 << 5 << with(ssp15, 7, "410") << none;
        QTest::newRow("PBK 100") << 21 << 5 << with(Pbk, 3, QString(100, 'P')) << none;
        QTest::newRow("PBK 101") << 21 << 5 << with(Pbk, 3, QString(101, 'P'))
                                 << "Panjang Nomor Bukti PBK Maksimal 100 Karakter; ";
        QTest::newRow("PBK empty") << 21 << 5 << with(Pbk, 3, "") << "Nomor Bukti PBK Tidak Boleh Kosong; ";
        // The context has no PBK in use, so "-" is refused by the check itself, with the same text
        // as a number already taken.
        QTest::newRow("PBK draft number") << 21 << 5 << with(Pbk, 3, "-") << "Nomor Bukti PBK Telah Dipakai; ";
    }
    void theRowCheck()
    {
        QFETCH(int, pasal);
        QFETCH(int, masa);
        QFETCH(QString, line);
        QFETCH(QString, reasons);
        QCOMPARE(check(line, period(pasal, masa)), reasons);
    }

    void paymentsInUseAreRefusedOnceStoredOrListedAbove()
    {
        SSPPBKContext ctx = period();
        // An SSP is known by its NTPP together with its date, a PBK by its number alone. That is
        // why the same NTPP dated 16/05/2007 passes below.
        ctx.ssp.insert(SSPPBKContext::key(QStringLiteral("1234567890123456"), QDate(2007, 5, 15)));
        ctx.pbk.insert(QStringLiteral("PBK-001/2007"));
        QCOMPARE(check(Ssp, ctx), QStringLiteral("NTPP Telah Dipakai; "));
        QCOMPARE(check(with(Ssp, 4, "16/05/2007"), ctx), QString()); // the same NTPP paid another day
        // Without a readable date there is no key to look up, so only the date is reported
        // although this NTPP is in use.
        QCOMPARE(check(with(Ssp, 4, "x"), ctx), QStringLiteral("Tanggal Tidak Valid; "));
        QCOMPARE(check(Pbk, ctx), QStringLiteral("Nomor Bukti PBK Telah Dipakai; "));

        // Within one file: the second of two equal payments would break the
        // store, so it is refused as one in use; nil NTPPs may repeat.
        SSPPBKContext file = period();
        QString r;
        // Called directly and not through check(), whose copied context would forget each accepted
        // line. The loop leaves the SSP and the PBK in the context, and the two refusals below
        // depend on that.
        for (const QString &l : {Ssp, Pbk, Nihil, Nihil})
            QVERIFY2(CekBarisSSPPBK(l.split(QLatin1Char(';')), file, r), qPrintable(r));
        QVERIFY(!CekBarisSSPPBK(Ssp.split(QLatin1Char(';')), file, r));
        QCOMPARE(r, QStringLiteral("NTPP Telah Dipakai; "));
        // The SSP's reason must go first, so that the text compared next can hold only the PBK's.
        r.clear();
        QVERIFY(!CekBarisSSPPBK(Pbk.split(QLatin1Char(';')), file, r));
        QCOMPARE(r, QStringLiteral("Nomor Bukti PBK Telah Dipakai; "));
    }

    void storingTheThreeLinesFillsThePeriodAndItsReturn()
    {
        TestDb db;
        ImportDb::all();
        tickSheets();
        cImporSSPPBK lib;
        // The answer is the number of the return's current revision, 0 for the first return, and
        // -1 when the period has no such return.
        QCOMPARE(lib.CekSPT(Npwp, QStringLiteral("F113201"), 5, 2007), 0);
        QCOMPARE(lib.CekSPT(Npwp, QStringLiteral("F113202"), 5, 2007), -1);
        QCOMPARE(cImporSSPPBK::noReturnText(22),
                 QStringLiteral("SPT RAr Ivad Pasal 22 Tidak Ada Pada Basis Data, \r\n"
                                "Proses Impor SSP/PBK Tidak Dapat Dilakukan Sebelum SPT Dibuat"));
        QList<int> heard;
        cImporSSPPBK().store(Npwp, 21, 5, 2007, rows({Ssp, Nihil, Pbk}), [&](int r) { heard << r; });
        // The listener hears the position of each line in the list and then a closing 0. These are
        // not the numbers 2 to 4 that rows() gave the lines.
        QCOMPARE(heard, (QList<int>{1, 2, 3, 0}));

        cDataGateway gw;
        Recordset ssp = gw.OpenRecordset(QStringLiteral("SELECT KODEPASAL, KD_JENIS_PAJAK, MS_PAJAK, TH_PAJAK,"
                                                        " KD_PEMBETULAN_KE, KdMAP, KdJnsStr, TglSSP, NTPP, JmlByr,"
                                                        " TableKey FROM DATSSP WHERE NPWP = ? ORDER BY TableKey"),
                                         {Npwp});
        QCOMPARE(ssp.RecordCount(), 2);
        QCOMPARE(ssp.text("KD_JENIS_PAJAK"), QStringLiteral("111"));
        QCOMPARE(ssp.text("NTPP"), QStringLiteral("1234567890123456"));
        QCOMPARE(ssp.text("TglSSP"), QStringLiteral("2007-05-15"));
        QCOMPARE(ssp.text("KdJnsStr"), QStringLiteral("100"));
        // The dots in 1.500.000 are read as grouping, so the stored amount is a plain 1500000.
        QCOMPARE(ssp.value("JmlByr").toLongLong(), 1500000);
        QCOMPARE(ssp.value("TableKey").toLongLong(), 0);
        ssp.MoveNext();
        QCOMPARE(ssp.text("NTPP"), QStringLiteral("0000000000000000"));
        QCOMPARE(ssp.text("KdJnsStr"), QString());
        // The month came in as " 5 " and is stored as a number without its blanks.
        QCOMPARE(ssp.value("MS_PAJAK").toInt(), 5);
        QCOMPARE(ssp.value("JmlByr").toLongLong(), 0);
        // The nil payment follows the 0 of the first payment with 1, and the one stored at the end
        // of this slot gets 2, which keeps equal nil NTPPs apart.
        QCOMPARE(ssp.value("TableKey").toLongLong(), 1);

        Recordset pbk = gw.OpenRecordset(QStringLiteral("SELECT * FROM DATPBK WHERE NPWP_WP = ?"), {Npwp});
        QCOMPARE(pbk.RecordCount(), 1);
        QCOMPARE(pbk.text("NoBuktiPBK"), QStringLiteral("PBK-001/2007"));
        QCOMPARE(pbk.value("JumlahPBK").toLongLong(), 250000);
        QCOMPARE(pbk.text("KodeJnsPjkTertuju"), QStringLiteral("0111"));
        QCOMPARE(pbk.text("KodeJnsSetoranTertuju"), QStringLiteral("100"));
        QCOMPARE(pbk.text("KD_JENIS_PAJAK"), QStringLiteral("111"));
        // The line has a single date, which fills all three columns; only the first ten characters
        // are compared, so a time part would not matter.
        for (const char *d : {"TanggalBerlaku", "TanggalPBK", "TanggalPembuatanPBK"})
            QCOMPARE(pbk.text(d).left(10), QStringLiteral("2007-04-20"));
        QCOMPARE(pbk.text("NamaTertuju"), QStringLiteral("PT ZUZO"));
        // The line has no field for a taxpayer, so the target is filled with the importing one.
        // NPWP itself holds "-", while NPWP_WP, by which the row was found, holds the taxpayer.
        QCOMPARE(pbk.text("NPWPTertuju"), Npwp);
        QCOMPARE(pbk.text("NPWP"), QStringLiteral("-"));
        QCOMPARE(pbk.value("optDasarPBK").toInt(), 1);

        std::unique_ptr<ReturnRecord> r = ReturnClasses::open(QStringLiteral("F113201"), Npwp, 5, 2007, 0);
        // C1 counts the payments of both kinds: two SSPs and one PBK make 3.
        QCOMPARE(r->get(QStringLiteral("C1")).toString(), QStringLiteral("3"));
        QCOMPARE(r->GetJumlahSSP(Npwp, QStringLiteral("5"), QStringLiteral("2007")), 1500000);
        QCOMPARE(r->GetJumlahPBK(Npwp, 21, 5, 2007), 250000);

        // What is stored now counts as in use; another nil NTPP takes the next key.
        SSPPBKContext ctx = cImporSSPPBK().context(Npwp, 21, 5, 2007);
        QCOMPARE(check(Ssp, ctx), QStringLiteral("NTPP Telah Dipakai; "));
        QCOMPARE(check(Pbk, ctx), QStringLiteral("Nomor Bukti PBK Telah Dipakai; "));
        // This call takes the period as one text, the month in two digits followed by the year.
        QCOMPARE(cImporSSPPBK().GetDaftarSSP(Npwp, 21, QStringLiteral("052007")).RecordCount(), 2);
        QCOMPARE(cImporSSPPBK().GetDaftarPBK(Npwp, 23, 5, 2007).RecordCount(), 0);
        cImporSSPPBK().store(Npwp, 21, 5, 2007, rows({Nihil}));
        QCOMPARE(count("SELECT MAX(TableKey) FROM DATSSP"), 2);
    }

    void aFailingLineLeavesNothingStored()
    {
        TestDb db;
        ImportDb::all();
        tickSheets();
        // The second line's key is the first's: the table refuses it.
        const QString before = returnCell(QStringLiteral("C1"));
        // The PBK and the first SSP come before the failing line, so the undo has to reach both
        // payment tables, the totals and the return.
        QVERIFY_THROWS_EXCEPTION(LibraryError, cImporSSPPBK().store(Npwp, 21, 5, 2007, rows({Pbk, Ssp, Ssp})));
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM DATPBK"), 0);
        // SUM over no rows is null; COALESCE makes it 0, so an empty totals table and one with
        // zero counts both pass.
        QCOMPARE(count("SELECT COALESCE(SUM(N), 0) FROM DATSSP_TOTAL"), 0);
        QCOMPARE(returnCell(QStringLiteral("C1")), before);
        // An object dropped before its update keeps nothing either.
        {
            cImporSSPPBK lib;
            lib.ImporBaris(Ssp.split(QLatin1Char(';')), Npwp, 5, 2007);
        }
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP"), 0);
        cImporSSPPBK lib;
        lib.ImporBaris(Ssp.split(QLatin1Char(';')), Npwp, 5, 2007);
        // This step makes the lines taken by ImporBaris lasting and brings the return's count up
        // to date; without it they are lost with the object, as in the block above.
        lib.UpdDaftarSPT21(Npwp, 5, 2007);
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP"), 1);
        QCOMPARE(returnCell(QStringLiteral("C1")), QStringLiteral("1"));
    }

    // The period's SSPs, and its PBKs, add up to fifteen digits at most: a
    // file that passes them stores nothing and says why.
    void sumsPastFifteenDigitsAreRefused_data()
    {
        QTest::addColumn<QString>("stored"); // a line stored before, or none
        QTest::addColumn<QString>("file");   // the line imported
        QTest::addColumn<QString>("reason"); // empty: stored
        const QString max = QStringLiteral("999999999999999");
        // 999999999999000 + 999 = 999999999999999, the largest sum that still fits.
        QTest::newRow("SSPs at the edge") << with(Ssp, 5, "999999999999000") << with(Nihil, 5, "999") << QString();
        // 999999999999999 + 1000 = 1000000000000999, sixteen digits. The stored payment counts
        // towards the sum, although the imported line is small.
        QTest::newRow("SSPs one past") << with(Ssp, 5, max) << with(Nihil, 5, "1.000")
                                       << "Jumlah SSP masa pajak 05/2007 (1.000.000.000.000.999) melebihi 15 digit";
        // The slot splits this text at "|". Nothing is stored beforehand, so the sum must also
        // cover lines of the same file.
        QTest::newRow("two lines of one file") << QString() << with(Ssp, 5, max) + "|" + with(Nihil, 5, "1")
                                               << "Jumlah SSP masa pajak 05/2007 (1.000.000.000.000.000)";
        QTest::newRow("PBKs one past") << with(Pbk, 5, max) << with(with(Pbk, 3, "PBK-2"), 5, "1")
                                       << "Jumlah PBK masa pajak 05/2007 (1.000.000.000.000.000) melebihi 15 digit";
        // Each kind reaches the limit by itself. Added together they would need sixteen digits, so
        // this row proves that the two sums are kept apart.
        QTest::newRow("SSP and PBK apart") << with(Ssp, 5, max) << with(Pbk, 5, max) << QString();
    }
    void sumsPastFifteenDigitsAreRefused()
    {
        QFETCH(QString, stored);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        TestDb db;
        ImportDb::all();
        if (!stored.isEmpty())
            cImporSSPPBK().store(Npwp, 21, 5, 2007, rows({stored}));
        // Taken after the first store, so it includes the line stored beforehand and the checks
        // below measure the second import alone.
        const qint64 before = count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK");
        const QStringList lines = file.split(QLatin1Char('|'));
        SSPPBKContext ctx = cImporSSPPBK().context(Npwp, 21, 5, 2007);
        for (const QString &l : lines)
            QCOMPARE(check(l, ctx), QString()); // each line alone is valid
        try {
            cImporSSPPBK().store(Npwp, 21, 5, 2007, rows(lines));
            // Reaching this line means the store succeeded, which is right only for rows without a
            // reason.
            QVERIFY2(reason.isEmpty(), "stored past fifteen digits");
            QCOMPARE(count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK"),
                     before + lines.size());
        } catch (const LibraryError &e) {
            QVERIFY2(!reason.isEmpty() && e.description().contains(reason), qPrintable(e.description()));
            QCOMPARE(count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK"), before);
        }
        // Checked after success and after refusal alike: the totals are kept in tables of their
        // own and must not keep a sum past the limit when the payments are undone.
        QVERIFY(count("SELECT COALESCE(MAX(JmlByr), 0) FROM DATSSP_TOTAL") <= 999999999999999LL);
        QVERIFY(count("SELECT COALESCE(MAX(JumlahPBK), 0) FROM DATPBK_TOTAL") <= 999999999999999LL);
    }

    // So many payments that the period's running total stops at its guard:
    // nothing stored, the sum named with its period.
    void aGuardedTotalNamesItsSum_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        // The expected text stops at the bracket because the sum shown there is not pinned; the
        // slot checks the ending of the message separately.
        QTest::newRow("SSP") << with(Nihil, 5, "999999999999999") << "Jumlah SSP masa pajak 05/2007 (";
        QTest::newRow("PBK") << with(Pbk, 5, "999999999999999") << "Jumlah PBK masa pajak 05/2007 (";
    }
    void aGuardedTotalNamesItsSum()
    {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        TestDb db;
        ImportDb::all();
        const qint64 before = count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK");
        QStringList lines;
        // 1001 times 999999999999999 is 1000999999999998999, far past fifteen digits yet still
        // within a signed 64-bit integer. PBKs get a number each, since equal ones would clash
        // before the sum matters; nil SSPs may repeat as they are.
        for (int i = 0; i < 1001; ++i)
            lines << (line.startsWith(QLatin1String("PBK")) ? with(line, 3, QStringLiteral("PBK-%1").arg(i)) : line);
        try {
            cImporSSPPBK().store(Npwp, 21, 5, 2007, rows(lines));
            QFAIL("stored past what a total holds");
        } catch (const LibraryError &e) {
            QVERIFY2(e.description().contains(reason) && e.description().contains(QStringLiteral("melebihi 15 digit")),
                     qPrintable(e.description()));
        }
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK"), before);
    }

    void theCurrentRevisionHoldsThePayments()
    {
        TestDb db;
        ImportDb::all();
        ImportDb::returns(1); // the period's revision 1
        // The store is given no revision, so it has to find the current one itself; both payments
        // must land on revision 1 and not on 0.
        cImporSSPPBK().store(Npwp, 21, 5, 2007, rows({Ssp, Pbk}));
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP WHERE KD_PEMBETULAN_KE = 1"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM DATPBK WHERE KD_PEMBETULAN_KE = 1"), 1);
        QCOMPARE(cImporSSPPBK().CekSPT(Npwp, QStringLiteral("F113201"), 5, 2007), 1);
    }
};
ZZ_TEST(SSPImportTest)

#include "sspimport_test.moc"
