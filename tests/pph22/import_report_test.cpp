// The import payments in printing and reporting: the two printed lists, the
// print list's entries by collector kind, and their report-file lines.
#include "tests/pph22/ImportFixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph22/ImportReportLines.h"
#include "library/printing/cCetakPPh.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace ImportFixture;

namespace {
// Built from __FILE__, so the files are looked up in the golden folder beside this source; the
// source tree must still be in place when the test runs.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

// Only kdForm tells the two printed lists apart here; the taxpayer, period, revision and noBukti
// are the fixture's.
ReportRequest request(const char *kdForm)
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = QString::fromLatin1(kdForm);
    r.masa = Month;
    r.tahun = Year;
    r.noBukti = Draft;
    r.pembetulan = Revision;
    return r;
}

// The print list's lists (daftar) of the period.
QStringList lists(const QString &jenisWP)
{
    cCetakPPh q(Npwp);
    const auto rows = q.aListMasaPajak(QStringLiteral("F113202"), false, false, QStringLiteral("05/2007"), true, false,
                                       QStringLiteral("0"), jenisWP, false, QString(), QString());
    // A result that holds nothing gives "(none)" rather than an empty list, so a failed comparison
    // shows which of the two came back.
    if (!rows)
        return {QStringLiteral("(none)")};
    QStringList out;
    for (const PrintedRow &r : *rows)
        out << r.kdForm + QLatin1Char(' ') + r.jenisDokumen + QLatin1Char(' ') + r.noBukti;
    return out;
}

// Each record ends in a newline, the last one too, so a golden file has to end in one as well.
QString lines(const QList<QStringList> &records)
{
    QString out;
    for (const QStringList &l : records)
        out += l.join(QLatin1Char(';')) + QLatin1Char('\n');
    return out;
}

// With ZZ_WRITE_GOLDEN set, even to nothing, the file is first rewritten from text and then read
// back, so such a run compares the text with itself. A failed QVERIFY leaves this helper only, not
// the test that called it.
void compareGolden(const QString &text, const QString &file)
{
    QFile golden(file);
    if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(text.toUtf8());
        // Closed because a QFile that is already open cannot be opened again for reading.
        golden.close();
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(file));
    QCOMPARE(text, QString::fromUtf8(golden.readAll()));
}
} // namespace

class ImportReportTest : public QObject
{
    Q_OBJECT
private slots:
    // A collector: its list printed with its header and rows, listed once;
    // a self-paid header stored all the same is never its to print.
    void collector()
    {
        TestDb db;
        collected();
        checkReport(request("D113203"), goldenFile(QStringLiteral("D113203")), QDir(db.dir()).filePath("D113203.pdf"));
        cDImporDbyrSdr::post(Npwp, Month, Year, Revision);
        QCOMPARE(lists(QStringLiteral("Pemungut")), QStringList{QStringLiteral("D113203 08 -")});
        // Payments by form, date, NTPP and sequence: the party entered is the importer.
        compareGolden(lines(ImportReportLines::records(Npwp, Month, Year, Revision)),
                      goldenFile(QStringLiteral("import_bp")));
    }

    // Anyone else: both lists; the self-paid lines carry no party and the PIB.
    void nonCollector()
    {
        TestDb db;
        selfPaid();
        checkReport(request("DImporDbyrSdr"), goldenFile(QStringLiteral("DImporDbyrSdr")),
                    QDir(db.dir()).filePath("DImporDbyrSdr.pdf"));
        // Read before a D113203 header or payment is stored, so just the self-paid list is there;
        // the same call further down gives both lists.
        QCOMPARE(lists(NotCollector), QStringList{QStringLiteral("DImporDbyrSdr 09 -")});
        cD113203 h;
        h.OpenHeader(Npwp, Month, QString::number(Year), QString::number(Revision));
        h.LetNPWP(QStringLiteral("013121660091000"));
        h.LetNMWP(QStringLiteral("BANK DEVISA"));
        h.LetALM(QStringLiteral("JL. THAMRIN 1"));
        h.SaveList();
        cPPh22Impor r;
        newDraft(r, NotCollector);
        r.LetNPWP(QStringLiteral("013121660091000"));
        r.LetNMWP(QStringLiteral("BANK DEVISA"));
        r.LetALM(QStringLiteral("JL. THAMRIN 1"));
        r.LetNTPP(QStringLiteral("6666666666666666"));
        r.LetTanggal(QDate(Year, Month, 30));
        r.LetJMLBRUTO(1000000);
        r.LetPPH(25000);
        save(r, "D113203");
        QCOMPARE(lists(NotCollector), QStringList({"D113203 08 -", "DImporDbyrSdr 09 -"}));
        const QList<QStringList> l = ImportReportLines::records(Npwp, Month, Year, Revision);
        // One collected payment and two self-paid ones. The collected one of 30 May comes before
        // the self-paid one of 21 May, so the form outranks the date.
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).mid(0, 9), QStringList({"PPh22Impor", "05", "2007", "0", "013121660091000", "BANK DEVISA",
                                                 "JL. THAMRIN 1", "6666666666666666", "30/05/2007"}));
        QCOMPARE(l.at(1).mid(0, 9),
                 QStringList({"PPh22ImporDbyrSdr", "05", "2007", "0", "", "", "", "5555555555555555", "21/05/2007"}));
        // Fields count from 0: 13 holds the value, 37 the tax and 38 the PIB. The tax of 1250000
        // is 2,5 % of 50000000.
        QCOMPARE(l.at(1).at(13), QStringLiteral("50000000"));
        QCOMPARE(l.at(1).at(14), QStringLiteral("0"));
        QCOMPARE(l.at(1).at(37), QStringLiteral("1250000"));
        QCOMPARE(l.at(1).at(38), QStringLiteral("PIB-000123"));
        QCOMPARE(l.at(2).at(7), Nil);
    }
};

ZZ_TEST(ImportReportTest)
#include "import_report_test.moc"
