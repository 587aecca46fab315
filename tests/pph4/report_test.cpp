// The Pasal 4 ayat (2) return in the report to the tax office and on paper:
// its amounts, the report file byte for byte, the print list's documents and
// the printed return and lists.
#include "tests/pph4/Pph4Period.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Clock.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/Pph4Reporting.h"
#include "library/printing/PrintSource.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"
#include "library/printing/cReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Pph4Period;

namespace {
// The folder is found from this source file's own path, not the working directory, so golden must
// stay beside it.
QString golden(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1").arg(name));
}

// The fixture as the clerk leaves it: rates as proposed, the dates set, every
// attachment but the power of attorney ticked with its count.
void completed()
{
    // The period's documents have to be stored first, because the sheet and certificate counts
    // below are taken from them.
    all();
    cF113204 r;
    r.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                 QStringLiteral("113"));
    r.Recalc(1);
    r.LetTglSetor(QDate(2007, 6, 10));
    r.LetTglLapor(QDate(2007, 6, 20));
    for (int box = 1; box <= 6; ++box)
        r.LetCHKC(box, box == 2 ? 0 : 1);
    // The first count adds two kinds of payment sheets, SSP and PBK. In the report file it comes
    // out as the 3 after the first tick, and the certificates' count as the 11.
    r.LetC1(r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
            r.GetJmlLembarPBK(Npwp, 4, Month, Year));
    r.LetC4(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year));
    r.SaveRecord();
}
} // namespace

// Each test makes its own TestDb and fills it before anything is computed, so no test leans on
// rows another one stored and they may run in any order.
class Pph4ReportTest : public QObject
{
    Q_OBJECT
private slots:
    // The day is fixed before each test, between the payment date (10 June) and the report date
    // (20 June), so anything that reads Clock gives the same result on every run.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 16), QTime(9, 30, 0))); }
    // The fixed time outlives this class unless it is put back here.
    void cleanupTestCase() { Clock::reset(); }

    void theReturnsAmountsLessWhatOthersWithheld()
    {
        TestDb db;
        completed();
        auto branch = Pph4Reporting::amounts();
        const ReturnAmounts a =
            ReturnAmounts::compute(*branch, Npwp, Month, Year, Revision, QStringLiteral("05"), QStringLiteral("2007"));
        // The tax due is met exactly: 60,000,000 of SSP and 3,808,000 of PBK make 63,808,000,
        // which leaves a total of 0.
        QCOMPARE(a.taxDue, 63808000);
        QCOMPARE(a.ssp, 60000000);
        QCOMPARE(a.pbk, 3808000);
        QCOMPARE(a.total, 0);
        // A total of 0 does not make a nil return: status is 1 here because tax was due and paid,
        // and 0 in the next test, where none was due.
        QCOMPARE(a.status, quint8(1));
        QVERIFY(a.reportable);
    }

    // Only what others withheld: nothing due, a nil return.
    void onlyWhatOthersWithheldIsNil()
    {
        TestDb db;
        profile();
        setUpReturn();
        cF113312 r;
        newDraft(r, 3);
        r.LetLokasi(QStringLiteral("JL. SUDIRMAN 2"));
        // The certificate has a real gross amount, so the zero tax due below does not come from an
        // empty period.
        r.LetJmlBruto(60000000);
        keep(r, 9, "099999999999000", "PT PEMOTONG SEWA");
        auto other = Pph4Reporting::amounts();
        const ReturnAmounts b =
            ReturnAmounts::compute(*other, Npwp, Month, Year, Revision, QStringLiteral("05"), QStringLiteral("2007"));
        QCOMPARE(b.taxDue, 0);
        QCOMPARE(b.status, quint8(0));
    }

    void theReportFileOfTheFixture()
    {
        TestDb db;
        completed();
        // The name is fifteen digits of taxpayer number, then 05 for the month, 2007 for the year,
        // 0 for the revision, and the form.
        const QString path = QDir(db.dir()).filePath(QStringLiteral("0925429434070000520070F113204.csv"));
        cLaporExporter().TulisLapor4(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 63808000);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QList<QByteArray> lines = bytes.split('\n');
        // The file ends with a line break, so the split leaves one empty piece at the end. Taking
        // it off makes last() the closing line; the carriage returns stay on the lines and are
        // part of what is compared.
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.last(), QByteArray("#AKHIR;20;1;11;3\r"));
        // The return's line carries 70,808,000, not the 63,808,000 handed to the exporter. Behind
        // it come the six ticks, the first and fourth followed by their counts: 1;3, 0, 1, 1;11,
        // 1, 1.
        QVERIFY2(lines.at(2).endsWith(";70808000;1;3;0;1;1;11;1;1\r"), lines.at(2).constData());
        QCOMPARE(lines.at(2).count(';'), 57);
        // The second group is 20% of 50,000,000, but 20% of 130,000,000 would be 26,000,000, not
        // the 20,000,000 expected. A tax worked out again from gross and rate would therefore fail
        // here.
        QVERIFY(lines.at(2).contains(";130000000;20,00;20000000;50000000;20,00;10000000;"));
        QVERIFY(lines.at(2).contains(";200000000;0,50;1000000;"));
        for (int i = 4; i < 15; ++i)
            QVERIFY2(lines.at(i).count(';') == 58, lines.at(i).constData());
        // Form order, then date, then number; the draft never.
        QVERIFY(lines.at(4).startsWith("F113309;05;2007;0;011111111111000;ANDI;"));
        QVERIFY(
            lines.at(7).startsWith("F113311;05;2007;0;044444444444000;PT PIALANG;JL. MAWAR 4;000004/PPH4;15/05/2007;"
                                   "BURSA SATU;0;0;200000000;0,50;1000000;"));
        QVERIFY(!bytes.contains("999000000"));
        // With the variable set, the golden file is rewritten from this run and the comparison
        // below can only agree. A failed check above returns first, so such output is never
        // written. The block also closes the file before it is opened again for reading.
        if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
            QFile g(golden(QStringLiteral("F113204.csv")));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(bytes);
        }
        QFile g(golden(QStringLiteral("F113204.csv")));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, g.readAll());
    }

    void thePrintListHoldsTheFamilysDocuments()
    {
        TestDb db;
        completed();
        QStringList listed;
        for (const PrintSource *s : PrintSources::ofFamily(QStringLiteral("113")))
            listed << s->kdForm;
        // Only presence is checked; further forms in the family do not fail the test. D113207 is
        // left to the next test.
        for (const char *form :
             {"F113204", "F113309", "F113310", "F113311", "F113312", "F113316", "F113317", "D113206", "D113208"})
            QVERIFY2(listed.contains(QString::fromLatin1(form)), form);
    }

    // The daily list is listed once per exchange the period's share sales
    // name, each printing its own exchange's days; a draft's exchange never.
    void theDailyListIsListedOncePerExchange()
    {
        TestDb db;
        completed();
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO F113311 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                              " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, BURSA) VALUES (?, 'F113311',"
                                              " '04', ?, ?, ?, ?, '113', 'BURSA DRAF')"),
                               {Npwp, Month, Year, Revision, Draft});
        // Rows are kept as kind and number, "09 BURSA SATU" for example, and sorted, so their
        // order does not matter but an exchange listed twice would show.
        const auto listed = [](bool induk, bool lists, bool certificates, bool range) {
            cCetakPPh q(Npwp);
            const auto rows = q.aListMasaPajak(QStringLiteral("F113204"), true, induk, QStringLiteral("05/2007"), lists,
                                               certificates, QStringLiteral("0"), QStringLiteral("Bukan Pemungut"),
                                               range, QStringLiteral("1"), QStringLiteral("999999"));
            QStringList out;
            for (const PrintedRow &r : rows.value())
                if (r.kdForm == QLatin1String("D113207"))
                    out << r.jenisDokumen + ' ' + r.noBukti;
            out.sort();
            return out;
        };
        const QStringList both = {"09 BURSA DUA", "09 BURSA SATU"};
        QCOMPARE(listed(false, true, false, false), both);
        // Asking for the return and the certificates as well must not add a second row for an
        // exchange.
        QCOMPARE(listed(true, true, true, false), both);
        QCOMPARE(listed(true, false, true, false), QStringList());
        QCOMPARE(listed(false, true, true, true), QStringList()); // a number range picks certificates only

        const PrintSource *source = PrintSources::find(QStringLiteral("113"), QStringLiteral("D113207"));
        // The description function may be unset for a source, so it is checked before the loop
        // calls it.
        QVERIFY(source && source->headerDescription);
        cCetakPPh q(Npwp);
        const auto rows =
            q.aListMasaPajak(QStringLiteral("F113204"), true, false, QStringLiteral("05/2007"), true, false,
                             QStringLiteral("0"), QStringLiteral("Bukan Pemungut"), false, QString(), QString());
        QVERIFY(rows);
        // The first listing above, with the same switches, has already shown that both exchanges
        // are there, so this loop does not pass for want of rows.
        for (const PrintedRow &r : *rows) {
            if (r.kdForm != QLatin1String("D113207"))
                continue;
            ReportRequest req;
            req.npwp = Npwp;
            req.kdForm = r.kdForm;
            req.masa = Month;
            req.tahun = Year;
            req.pembetulan = Revision;
            req.noBukti = r.noBukti;
            req.keterangan = source->headerDescription(Npwp, r);
            // For this list the number field holds the exchange's name, and the same name must
            // reach the document as its remark.
            QCOMPARE(req.keterangan, r.noBukti);
            const QString text = cReportPrinter::document(req)->toPlainText();
            QVERIFY(text.contains(QStringLiteral("Bursa : ") + r.noBukti));
            // BURSA SATU's day 15 holds 1,700,000,000; BURSA DUA's day 21 300,000,000.
            QCOMPARE(text.contains(QStringLiteral("1.700.000.000")), r.noBukti == QLatin1String("BURSA SATU"));
        }
    }

    void thePrintedReturnAndLists_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("remark");
        QTest::newRow("F113204") << "F113204" << QString();
        QTest::newRow("D113206") << "D113206" << QString();
        // Only this list needs a remark: it names the exchange whose days are printed.
        QTest::newRow("D113207") << "D113207"
                                 << "BURSA SATU";
        QTest::newRow("D113208") << "D113208" << QString();
    }
    void thePrintedReturnAndLists()
    {
        QFETCH(QString, form);
        QFETCH(QString, remark);
        TestDb db;
        completed();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = form;
        r.masa = Month;
        r.tahun = Year;
        r.pembetulan = Revision;
        r.keterangan = remark;
        // The PDF goes into the test database's folder, while the expected text is read from the
        // golden folder under the form's name.
        checkReport(r, golden(form + QStringLiteral(".txt")), QDir(db.dir()).filePath(form + QStringLiteral(".pdf")));
    }
};

ZZ_TEST(Pph4ReportTest)
#include "report_test.moc"
