// The oil-and-gas payments in the report file's certificate lines and in the
// print list.
#include "tests/pph22/MigasFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph22/MigasReportLines.h"
#include "library/printing/ReportRequest.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"
#include "library/printing/cReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

using namespace MigasFixture;

class MigasReportTest : public QObject
{
    Q_OBJECT
private slots:
    // Final first, by date, NTPP and sequence; the draft left out.
    void certificateLines()
    {
        TestDb db;
        payments();
        const QList<QStringList> lines = MigasReportLines::records(Npwp, Month, Year, Revision);
        QStringList order;
        for (const QStringList &l : lines) {
            QCOMPARE(l.size(), MigasReportLines::Width);
            // Fields 0, 7 and 9 are the kind, the NTPP and the commodity, enough to tell the five
            // lines apart.
            order << l[0] + QLatin1Char(' ') + l[7] + QLatin1Char(' ') + l[9];
        }
        // The nil NTPP would come first if the NTPP led; it stands third among the final ones
        // because the date is compared before it.
        QCOMPARE(order,
                 QStringList({"PPh22MigasFinal 1111111111111111 PREMIUM", "PPh22MigasFinal 3333333333333333 SOLAR",
                              "PPh22MigasFinal 0000000000000000 PREMIUM", "PPh22MigasTdkFinal 2222222222222222 PREMIUM",
                              "PPh22MigasTdkFinal 0000000000000000 SOLAR"}));
        // Fields 0 to 15 are written out. The tax of 19135 is 0,25 % of 7654321, which is
        // 19135,80, without its fraction.
        QStringList expected = {
            "PPh22MigasFinal", "05", "2007", "0", "000000000000000", "TOKO MAJU", "JL. KENANGA 3", Nil, "22/05/2007",
            "PREMIUM",         "0",  "",     "0", "7654321",         "0,25",      "19135"};
        // Fields 16 to 36 have nothing to carry for this payment: they are "0", except 25, 29 and
        // 33, which are empty. The size is the index of the field about to be added.
        while (expected.size() < 37)
            expected << (expected.size() == 25 || expected.size() == 29 || expected.size() == 33 ? QString()
                                                                                                 : QStringLiteral("0"));
        // Fields 37 and 38, the tax once more and the remark, close the line at 39 fields.
        expected << QStringLiteral("19135") << QStringLiteral("SPBU 44.501");
        QCOMPARE(lines[2], expected);
        QCOMPARE(lines[4][14], QStringLiteral("0,30"));

        QByteArray out;
        QCOMPARE(MigasReportLines::append(out, Npwp, Month, Year, Revision), 5);
        QCOMPARE(out.count("\r\n"), 5);
        // The report file carries them after the certificates, counted in its #BP section.
        const QString path = QDir(db.dir()).filePath(QStringLiteral("lapor.csv"));
        cLaporExporter().TulisLapor22(QStringLiteral("05"), QStringLiteral("2007"), 0, path,
                                      QStringLiteral("Bukan Pemungut"), 0, Npwp, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray file = f.readAll();
        // The bytes made by append serve as the expected text, so the exporter has to write the
        // same lines in one unbroken block.
        QVERIFY(file.contains(out));
        QVERIFY(file.indexOf(out) > file.indexOf("#BP;"));
    }

    // Two commodities are two printable lists, each printed with its own rows.
    void printList()
    {
        TestDb db;
        payments();
        cCetakPPh q(Npwp);
        const auto rows =
            q.aListMasaPajak(QStringLiteral("F113202"), true, false, QStringLiteral("05/2007"), true, false,
                             QStringLiteral("0"), QStringLiteral("Pemungut"), false, QString(), QString());
        QVERIFY(rows);
        QStringList lists;
        const PrintSource *source = PrintSources::find(QStringLiteral("112"), QStringLiteral("D113202"));
        // A missing source or description function stops the test here, before the loop calls
        // through it.
        QVERIFY(source && source->headerDescription);
        for (const PrintedRow &r : *rows) {
            if (r.kdForm != QLatin1String("D113202"))
                continue;
            // Both lists have the same kdForm, so the description is what tells them apart; passed
            // on as keterangan, it selects the commodity to print.
            const QString description = source->headerDescription(Npwp, r);
            lists << description;
            ReportRequest req;
            req.npwp = Npwp;
            req.kdForm = r.kdForm;
            req.masa = Month;
            req.tahun = Year;
            req.noBukti = r.noBukti;
            req.pembetulan = Revision;
            req.keterangan = description;
            const QString text = cReportPrinter::document(req)->toPlainText();
            const bool premium = description == QLatin1String("PREMIUM");
            // Each NTPP belongs to one commodity, 1111111111111111 to PREMIUM and 3333333333333333
            // to SOLAR, so it must be in its own list and missing from the other.
            QCOMPARE(text.contains(QStringLiteral("1111111111111111")), premium);
            QCOMPARE(text.contains(QStringLiteral("3333333333333333")), !premium);
        }
        // Also fails when the loop met no D113202 row and so checked nothing.
        QCOMPARE(lists, QStringList({"PREMIUM", "SOLAR"}));
    }
};

ZZ_TEST(MigasReportTest)
#include "migas_report_test.moc"
