// The printed self-paid lists and trade-office return, their places in the
// print list, and their lines in the report files.
#include "tests/selfpaid/SelfPaidFixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"
#include "library/selfpaid/SelfPaidReportLines.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace SelfPaidFixture;

namespace {
// Builds the path from this source file's own location, so the golden files are found in the
// source tree and not beside the test program.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

// Asks the print list for one return family in May 2007 and flattens each row to "form number",
// such as "DWklDagang -", where "-" stands in the number's place for a whole list. No result and
// no rows both come back as an empty list.
QStringList listed(const QString &family)
{
    cCetakPPh q(Npwp);
    const auto rows = q.aListMasaPajak(family, true, false, QStringLiteral("05/2007"), true, false, QStringLiteral("0"),
                                       QString(), false, QString(), QString());
    QStringList out;
    if (rows)
        for (const PrintedRow &r : *rows)
            out << r.kdForm + QLatin1Char(' ') + r.noBukti;
    return out;
}
} // namespace

class SelfPaidReportTest : public QObject
{
    Q_OBJECT
private slots:
    // The trade office's return is laid out twice because its signer alters the page. An empty
    // remark is the official, Kuasa the proxy.
    void layouts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("remark");
        QTest::newRow("rent") << "DSewaTnhBgn" << QString();
        QTest::newRow("construction") << "DJasaKonstruksi" << QString();
        QTest::newRow("shipping") << "DImblnPelPenLN" << QString();
        QTest::newRow("trade office, official") << "DWklDagang" << QString();
        QTest::newRow("trade office, proxy") << "DWklDagang"
                                             << "Kuasa";
    }
    void layouts()
    {
        QFETCH(QString, form);
        QFETCH(QString, remark);
        TestDb db;
        payments();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = form;
        r.masa = Month;
        r.tahun = Year;
        r.pembetulan = Revision;
        r.keterangan = remark;
        // The remark becomes part of the name so that the two signers have separate golden files:
        // DWklDagang and DWklDagang_Kuasa. The PDF goes into the test database's folder.
        const QString name = form + (remark.isEmpty() ? QString() : QStringLiteral("_") + remark);
        checkReport(r, goldenFile(name), QDir(db.dir()).filePath(name + QStringLiteral(".pdf")));
    }

    // Each list once, for a period with a stored payment; the trade office's
    // return also with only its header row; payments never.
    void printList()
    {
        TestDb db;
        profile();
        // With a profile but no payments the rent list must be absent, which shows that the entry
        // further down comes from the payments.
        QVERIFY(!listed(QStringLiteral("F113204")).contains(QStringLiteral("DSewaTnhBgn -")));
        payments();
        const QStringList four = listed(QStringLiteral("F113204"));
        // Counted, not just looked for: rent has two payments in the period, and one entry per
        // payment would give 2.
        QCOMPARE(four.count(QStringLiteral("DSewaTnhBgn -")), 1);
        QCOMPARE(four.count(QStringLiteral("DJasaKonstruksi -")), 1);
        const QStringList fifteen = listed(QStringLiteral("F113205"));
        QCOMPARE(fifteen.count(QStringLiteral("DImblnPelPenLN -")), 1);
        QCOMPARE(fifteen.count(QStringLiteral("DWklDagang -")), 1);
        // Codes of single payments begin with F too, such as FSewaTnhBgn. Among the F entries just
        // those beginning with F1132 may therefore appear.
        for (const QString &l : four + fifteen)
            QVERIFY2(!l.startsWith(QLatin1Char('F')) || l.startsWith(QLatin1String("F1132")), qPrintable(l));

        // This removes the shipping and the trade office payments alike. The saved record then
        // puts back a header row alone, and the exact comparison shows that the trade office's
        // return is listed again while shipping stays away.
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE KD_JENIS_PAJAK = '118'"));
        QVERIFY(!listed(QStringLiteral("F113205")).contains(QStringLiteral("DWklDagang -")));
        cDWklDagang w;
        w.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        w.SaveRecord();
        QCOMPARE(listed(QStringLiteral("F113205")), QStringList{QStringLiteral("DWklDagang -")});
    }

    void reportLines()
    {
        TestDb db;
        setUpReturn4();
        payments();
        // Pasal 4 ayat (2): rent then construction, by date, NTPP, sequence.
        const QList<QStringList> four = SelfPaidReportLines::records4(Npwp, Month, Year, Revision);
        QCOMPARE(four.size(), 3);
        // The first 15 of 59 fields. The location is stored as "GUDANG; SISI UTARA", but the
        // semicolon separates fields in the report file, so it comes out as a comma.
        QStringList rent = {
            "FSewaTnhBgn",        "05", "2007", "0",        "",  "",       "", "1000000000000002", "12/05/2007",
            "GUDANG, SISI UTARA", "0",  "0",    "30000000", "0", "3000000"};
        // Fills fields 15 to 58, each either empty or "0". The two are different in the file, so
        // the positions count exactly. Field 47 gets a "0" here and is then overwritten with
        // LUNAS.
        for (int i = 15; i < 59; ++i)
            rent << (i == 15 || i == 20 || i == 25 || i == 30 || i == 35 || i == 42 || (i >= 48 && i <= 50) || i >= 53
                         ? QString()
                         : QStringLiteral("0"));
        rent[47] = QStringLiteral("LUNAS");
        QCOMPARE(four[1], rent);
        QCOMPARE(four[2][0], QStringLiteral("FJasaKonstruksi"));
        // Field 9 holds the location for rent and stays empty for construction.
        QCOMPARE(four[2][9], QString());
        // In the report file after the certificates.
        const QString path = QDir(db.dir()).filePath(QStringLiteral("lapor4.csv"));
        cLaporExporter().TulisLapor4(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 0, Npwp, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        QByteArray lines;
        // The same lines are made again on their own, and the file must hold them byte for byte as
        // one block. Coming after "#BP;" puts them inside that section, not before it.
        QCOMPARE(SelfPaidReportLines::append4(lines, Npwp, Month, Year, Revision), 3);
        QVERIFY(file.contains(lines));
        QVERIFY(file.indexOf(lines) > file.indexOf("#BP;"));

        // Pasal 15: the shipping lines, the trade office's return and payments.
        const QList<QStringList> fifteen = SelfPaidReportLines::records15(Npwp, Month, Year, Revision, 20, {9, 10});
        QCOMPARE(fifteen.size(), 2);
        // Just the first 15 fields are compared. Field 10 is empty in this call, while the line in
        // the exported file further down has "0" there.
        QCOMPARE(fifteen[0].mid(0, 15),
                 (QStringList{"FImblnPelPenLN", "05", "2007", "0", "", "", "", "1111222233334444", "15/05/2007", "", "",
                              "500000000", "0", "13200000", "LUNAS"}));
        QCOMPARE(fifteen[1][7], Nil);
        QCOMPARE(SelfPaidReportLines::tradeOffice(Npwp, Month, Year, Revision),
                 (QList<QStringList>{{"DWklDagang", "05", "2007", "0", Npwp, QStringLiteral("PT ZUZO, CABANG"),
                                      "JL. MERDEKA 1 <BLOK A>", "-", "01/05/2007", "01/06/2007", "14545455", "64000",
                                      "64000"}}));
        const QList<QStringList> trade = SelfPaidReportLines::tradeOfficePayments(Npwp, Month, Year, Revision);
        QCOMPARE(trade.size(), 2);
        QCOMPARE(trade[1], (QStringList{"FWklDagang", "05", "2007", "0", Importer, "PT IMPOR JAYA", "JL. PELABUHAN 9",
                                        "3000000000000002", "09/05/2007", "", "0", "10000000", "0", "44000", "LUNAS"}));
        // In the Pasal 15 report file: the shipping lines in "#BP", the trade
        // office's return and payments in their own sections.
        setUpReturn15();
        const QString path15 = QDir(db.dir()).filePath(QStringLiteral("lapor15.csv"));
        cLaporExporter().TulisLapor15(QStringLiteral("05"), QStringLiteral("2007"), 0, path15, 0, Npwp, 0);
        QFile f15(path15);
        QVERIFY(f15.open(QIODevice::ReadOnly));
        const QStringList file15 = QString::fromUtf8(f15.readAll()).split(QStringLiteral("\r\n"));
        // Index of the first line beginning with the given text, or -1 if there is none.
        const auto at = [&](const QString &start) {
            for (int i = 0; i < file15.size(); ++i)
                if (file15[i].startsWith(start))
                    return i;
            return -1;
        };
        const int bp = at(QStringLiteral("#BP;")), ssp = at(QStringLiteral("#SSPPBK;")),
                  wkl = at(QStringLiteral("#WKLDAGANG;")), bpWkl = at(QStringLiteral("#BPWKLDAGANG;"));
        // The chain also covers a missing section: its -1 would break one of the comparisons. The
        // first one needs at least one line above "#BP;".
        QVERIFY(bp > 0 && ssp > bp && wkl > ssp && bpWkl > wkl);
        const int shipping =
            at(QStringLiteral("FImblnPelPenLN;05;2007;0;;;;1111222233334444;15/05/2007;;0;500000000;0;13200000;LUNAS"));
        QVERIFY2(shipping > bp && shipping < ssp, qPrintable(file15.join(QLatin1Char('\n'))));
        QCOMPARE(file15[wkl + 1].section(QLatin1Char(';'), 0, 0), QStringLiteral("DWklDagang"));
        QCOMPARE(file15[wkl + 1].section(QLatin1Char(';'), -1), QStringLiteral("64000"));
        QCOMPARE(file15[bpWkl + 1].section(QLatin1Char(';'), 0, 0), QStringLiteral("FWklDagang"));
        // Field 7 is the NTPP. The second line below the heading must be the second payment, and
        // "#AKHIR;" right after it shows that there are no more than two.
        QCOMPARE(file15[bpWkl + 2].section(QLatin1Char(';'), 7, 7), QStringLiteral("3000000000000002"));
        QVERIFY(file15[bpWkl + 3].startsWith(QStringLiteral("#AKHIR;")));

        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FWklDagang'"));
        // Without its payments the return gives no line at all, rather than one filled with zeros.
        QVERIFY(SelfPaidReportLines::tradeOffice(Npwp, Month, Year, Revision).isEmpty());
    }
};

// The test class is declared in a .cpp file, so the .moc include after this line has to stay: it
// brings in the code Q_OBJECT needs.
ZZ_TEST(SelfPaidReportTest)
#include "report_test.moc"
