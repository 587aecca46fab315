// The Pasal 22 family in printing and reporting on the May 2007 fixture: the
// print list, the return's amounts against its payments, the report file.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Clock.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/ReturnReporting.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Pph22Fixture;

namespace {
// The same path serves for comparing and for rewriting the reference, so the two cannot drift
// apart.
const QString Golden = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/lapor22.txt"));

// SSP22 22,000,000 paid on 10/06/2007 and PBK22 300,000 effective 12/06/2007.
void payments()
{
    // The payment date given here is the first of the two dates in the report header; the
    // transfer's effective date is the second.
    cSSP().AddSSP(22, Npwp, QStringLiteral("052007"), QStringLiteral("0112"), QStringLiteral("1111222233334444"),
                  22000000, QStringLiteral("100"), QStringLiteral("10/06/2007"), 0);
    cPBK p;
    // The transfer starts as a draft under "-" and is opened, filled and saved under that key; its
    // own number is just one of the fields.
    p.AddNew(22, QStringLiteral("-"), Month, Year);
    p.OpenRecord(Npwp, 22, QStringLiteral("-"), Month, Year);
    p.LetNoBuktiPBK(QStringLiteral("PBK22-01"));
    p.LetJumlahPBK(QStringLiteral("300000"));
    p.LetTanggalBerlaku(QDate(Year, 6, 12));
    p.LetKodeJnsPjkTertuju(QStringLiteral("0112"));
    p.LetKodeJnsSetoranTertuju(QStringLiteral("100"));
    p.SaveRecord(Npwp, 22, Month, Year, QStringLiteral("-"));
}

// Finds the family by the return's form code and lets it create the branch that compute reads
// from. The period is passed both as numbers and as text.
ReturnAmounts amounts()
{
    const ReturnReporting *family = ReturnReporting::find(QStringLiteral("F113202"));
    // An unknown form, or a family without amounts, gives a default result instead of a call
    // through a null pointer.
    if (!family || !family->amounts)
        return {};
    auto branch = family->amounts();
    return ReturnAmounts::compute(*branch, Npwp, Month, Year, Revision, QStringLiteral("05"), QStringLiteral("2007"));
}

// Flattens the print list to "form number" strings that compare easily. The flags do not keep
// their order: here bukti comes before daftar, while aListMasaPajak takes daftar first. The range
// always runs from 1 to 3 and counts only when range is true.
QStringList printed(const QString &jenisWP, bool induk, bool bukti, bool daftar, bool range = false)
{
    cCetakPPh q(Npwp);
    const auto r = q.aListMasaPajak(QStringLiteral("F113202"), false, induk, QStringLiteral("05/2007"), daftar, bukti,
                                    QStringLiteral("0"), jenisWP, range, QStringLiteral("1"), QStringLiteral("3"));
    QStringList out;
    // A null result is shown as "(none)", so it cannot be mistaken for an empty list.
    if (!r)
        return {QStringLiteral("(none)")};
    for (const PrintedRow &d : *r)
        out << d.kdForm + QLatin1Char(' ') + d.noBukti;
    return out;
}

// Writes the report and reads it back as raw bytes, so line ends and encoding are compared too. A
// file that cannot be opened gives an empty array, and the caller's checks then fail.
QByteArray report(const QString &jenisWP, quint8 status, qint64 amount, const QString &path)
{
    cLaporExporter().TulisLapor22(QStringLiteral("05"), QStringLiteral("2007"), 0, path, jenisWP, status, Npwp, amount);
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class Pph22ReportingTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test. The report header prints the current time, so without a fixed clock
    // the file could not match its reference.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 15), QTime(10, 0, 0))); }
    // Gives the clock back once the class is done, so the fixed time does not carry over into
    // later tests.
    void cleanupTestCase() { Clock::reset(); }

    // A collector's print list: the list while a certificate is stored, the
    // return, each certificate by form; never the draft. Kinds go by form
    // code; the range takes the Pasal 22 suffix.
    void printList()
    {
        TestDb db;
        all();
        // The order matters, because the lists are compared element by element: certificates go by
        // form code first, which puts 3 and 4 before 1 and 2.
        const QStringList every = {"D113204 -",
                                   "F113202 -",
                                   "F113303 " + number(3),
                                   "F113303 " + number(4),
                                   "F113304 " + number(1),
                                   "F113304 " + number(2),
                                   "F113305 " + number(5)};
        QCOMPARE(printed(QStringLiteral("Pemungut"), true, true, true), every);
        // With only daftar set, the list comes alone; the next check does the same for the return.
        QCOMPARE(printed(QStringLiteral("Pemungut"), false, false, true), QStringList{"D113204 -"});
        QCOMPARE(printed(QStringLiteral("Pemungut"), true, false, false), QStringList{"F113202 -"});
        // The range includes both ends and applies across the forms: 1 and 3 are kept, 4 and 5
        // drop out.
        QCOMPARE(printed(QStringLiteral("Pemungut"), false, true, false, true),
                 QStringList({"F113303 " + number(3), "F113304 " + number(1), "F113304 " + number(2)}));
    }

    // With only a draft behind it, the list is not printable.
    void noListWithoutAStoredCertificate()
    {
        TestDb db;
        profile();
        setUpReturn();
        cF113304 draft;
        newDraft(draft);
        // The draft has an amount and a computed tax, so only its missing number can keep the list
        // from being printed.
        draft.LetB13(qint64(999000000));
        draft.Recalc(1);
        QCOMPARE(printed(QStringLiteral("Pemungut"), true, true, true), QStringList{"F113202 -"});
    }

    void returnAmountsAgainstPayments()
    {
        TestDb db;
        all();
        payments();
        const ReturnAmounts a = amounts();
        QCOMPARE(a.taxDue, 22272501LL);
        QCOMPARE(a.ssp, 22000000LL);
        QCOMPARE(a.pbk, 300000LL);
        // 22,272,501 - 22,000,000 - 300,000 = -27,499. Payments are subtracted from the tax due,
        // so a negative total means more was paid than owed; status is still 1 and the return can
        // be reported.
        QCOMPARE(a.total, -27499LL);
        QCOMPARE(a.status, quint8(1));
        QVERIFY(a.reportable);
    }

    // With no certificates and no payments the status is 0, against 1 for the return above that
    // has tax due.
    void anEmptyReturnIsNil()
    {
        TestDb db;
        profile();
        setUpReturn();
        const ReturnAmounts a = amounts();
        QCOMPARE(a.taxDue, 0LL);
        QCOMPARE(a.status, quint8(0));
    }

    // The collector's file equals the reference byte for byte; its header and
    // the cigarette line say what the return and the certificate hold.
    void collectorFile()
    {
        TestDb db;
        all();
        payments();
        const QByteArray bytes = report(QStringLiteral("Pemungut"), 1, 22272501, QDir(db.dir()).filePath("lapor.csv"));
        QList<QByteArray> lines = bytes.split('\n');
        // The file ends with a line feed, so the split leaves an empty last piece. takeLast also
        // removes it, which the later lookups rely on. The other lines keep their carriage return.
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.first(),
                 QByteArray("SPT;1;F113202;112;010203040506000;PT BAJA & SEMEN;JL. INDUSTRI 7 <KAV. 2>;05;"
                            "2007;0;1;22272501;Pemungut;10/06/2007;12/06/2007;BUDI SANTOSO;DIREKTUR;"
                            "22000000;300000;15/06/2007 10:00:00\r"));
        // The cigarette rate is written as a percentage, 0,15, although the certificate holds it
        // as 1.50 per thousand. The tax is 1,500,000 either way.
        QVERIFY(lines.contains("F113305;05;2007;0;013121660091000;CV SUMBER REJEKI;JL. PASAR BARU 5 KUDUS;000005/PPH22;"
                               "21/05/2007;;0;;0;1000000000;0,15;1500000;0;0;0;0;0;0;0;0;0;;0;0;0;;0;0;0;;0;0;0;"
                               "1500000;INV-0501\r"));
        // Index of the tag line right after the header; the return's own data is on the line below
        // it.
        const int spt = int(lines.indexOf(lines.at(1)));
        QVERIFY(lines.at(spt).startsWith("#SPT;"));
        QCOMPARE(lines.at(spt).count(';'), 44);     // the tag and 44 names
        QCOMPARE(lines.at(spt + 1).count(';'), 43); // 44 fields
        QVERIFY(lines.at(spt + 1).startsWith("F113202;05;2007;0;010203040506000;PT BAJA & SEMEN;"));
        QVERIFY(lines.at(spt + 1).contains(";50000000;1,50;750000;"));
        QVERIFY(lines.at(spt + 1).contains(";22272501;"));
        // Setting the variable replaces the reference with the current output, after which the
        // comparison below is bound to match. The field checks above come first, so output that
        // fails them is never written.
        if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
            QFile g(Golden);
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(bytes);
        }
        QFile golden(Golden);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, golden.readAll());
    }

    // A non-collector reports its article-22 payments: no return, status and
    // tax due 0, whatever was passed.
    void nonCollectorFile()
    {
        // No return is set up, only the profile and the payments.
        TestDb db;
        profile();
        payments();
        // Status 1 and 5,000 are passed on purpose: the header must show 0 for both.
        const QByteArray bytes =
            report(QStringLiteral("Bukan Pemungut"), 1, 5000, QDir(db.dir()).filePath(QStringLiteral("lapor.txt")));
        const QList<QByteArray> lines = bytes.split('\n');
        // Both date fields stay empty for a non-collector, although the payments have dates, while
        // the sums of slips and transfers are still reported.
        QVERIFY(lines.first().startsWith("SPT;1;F113202;112;010203040506000;PT BAJA & SEMEN;JL. INDUSTRI 7 <KAV. 2>;05;"
                                         "2007;0;0;0;Bukan Pemungut;;;BUDI SANTOSO;DIREKTUR;22000000;300000;"));
        QVERIFY(lines.at(1).startsWith("#SPT;"));
        QVERIFY(lines.at(2).startsWith("#BP;Kode Form;Zuzo Pajak;Tahun Pajak;Pembetulan;NPWP WP Pemungut;"));
        QVERIFY(lines.at(3).startsWith("#SSPPBK;"));
        QVERIFY(lines.contains("#AKHIR;7;0;0;2\r"));
    }
};

ZZ_TEST(Pph22ReportingTest)
#include "reporting_test.moc"
