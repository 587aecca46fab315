// A month the taxpayer paid itself, reported from the report window: the
// self-paid and trade-office payments its return takes stand among its SSPs,
// each payment once, and in the report file as the payments they are.
#include "tests/selfpaid/SelfPaidFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/payments/cSSP.h"
#include "library/printing/ReturnReporting.h"
#include "printing/Register.h"
#include "printing/frmLaporData.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace SelfPaidFixture;

namespace {
// The window on the family at `position` of its list (Pasal 4 ayat (2) 3,
// Pasal 15 4) and May of the current year, chosen with the arrow keys, its
// one return ticked with a click.
frmLaporData *openOnMay(int position)
{
    App().strNPWP = Npwp;
    App().strJnsWP = QStringLiteral("Bukan Pemungut");
    auto *w = qobject_cast<frmLaporData *>(WindowRegistry::create(QStringLiteral("frmLaporData")));
    Drive::show(w); // the focus in the family box
    for (int i = 0; i < position; ++i)
        Drive::key(Qt::Key_Down);
    Drive::key(Qt::Key_Tab);
    Drive::key(Qt::Key_Up); // May
    if (w->model()->rowCount() != 1)
        QTest::qFail("not one return of May", __FILE__, __LINE__);
    auto *view = Drive::find<QTableView>(w, QStringLiteral("lvData"));
    Drive::click(view->viewport(), view->visualRect(w->model()->index(0, 1)).center());
    return w;
}

QStringList shown(frmLaporData *w)
{
    QStringList out;
    for (const char *box : {"txtSPT", "txtSSP", "txtPBK", "txtTotal"})
        out << Drive::find<QLineEdit>(w, QString::fromLatin1(box))->text();
    return out;
}

// Reports the ticked row under its proposed name in the test's folder; gives
// the file's lines.
QStringList report(frmLaporData *w, const TestDb &db)
{
    const QString path = QDir(db.dir()).filePath(w->reportName(0) + QStringLiteral(".csv"));
    MsgBoxScript boxes;
    FileDialogScript files;
    files.answer(path, 0);
    boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?"));
    Drive::click(Drive::find(w, QStringLiteral("cmdEkspor")));
    if (!boxes.failures().isEmpty() || boxes.pending() != 0)
        QTest::qFail(qPrintable(boxes.failures().join(QLatin1Char('|'))), __FILE__, __LINE__);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// The lines of a section, its header left out.
QStringList section(const QStringList &file, const QString &tag)
{
    QStringList out;
    bool in = false;
    for (const QString &l : file) {
        if (l.startsWith(QLatin1Char('#')) || l.startsWith(QLatin1String("SPT;")))
            in = l.startsWith(tag + QLatin1Char(';'));
        else if (in && !l.isEmpty())
            out << l;
    }
    return out;
}

// The SSP sum S of the first line of the report file.
QString firstLineSsp(const QStringList &file)
{
    return file.value(0).section(QLatin1Char(';'), 17, 17);
}

void storeSsp(int pasal, const QString &ntpp, qint64 amount, const QString &kdMAP, const QString &kdJnsStr, int day)
{
    cSSP().AddSSP(pasal, Npwp, QStringLiteral("052007"), kdMAP, ntpp, amount, kdJnsStr,
                  QDate(Year, Month, day).toString(QStringLiteral("dd/MM/yyyy")), 0);
}
} // namespace

class SelfPaidReportedTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPrintingWindows(); }
    void cleanupTestCase() { Clock::reset(); }
    void init() { Clock::set(QDateTime(QDate(2007, 6, 20), QTime(10, 0))); }

    // Foreign shipping paid itself (row 4a) and a trade office's payment
    // (added to the tax due): paid in full, reported, and each payment a
    // line of "#SSPPBK" under the code it is paid under.
    void aSelfPaidPasal15Month()
    {
        TestDb db;
        profile();
        setUpReturn15();
        pay(Kind::Shipping, {QStringLiteral("1111222233334444"), 15, 100000000, 2640000});
        pay(Kind::TradeOffice, {QStringLiteral("3000000000000001"), 9, 500000000, 2200000, {}, Importer});
        FakeHost host;
        QPointer<frmLaporData> w = openOnMay(4);
        QCOMPARE(shown(w), QStringList({"4.840.000", "4.840.000", "0", "0"}));
        QVERIFY(w->bBolehLapor());
        const QStringList file = report(w, db);
        QCOMPARE(firstLineSsp(file), QStringLiteral("4840000"));
        QCOMPARE(section(file, QStringLiteral("#SSPPBK")),
                 QStringList({"SSP15;05;2007;1111222233334444;15/05/2007;2640000;0118;411",
                              "SSP15;05;2007;3000000000000001;09/05/2007;2200000;0118;"}));
        w->closeWindow();
    }

    // Rent and construction paid itself (rows 6a and 8a).
    void aSelfPaidPasal4Month()
    {
        TestDb db;
        profile();
        setUpReturn4();
        pay(Kind::Rent, {QStringLiteral("1000000000000001"), 10, 62345680, 6234568, QStringLiteral("RUKO BLOK A")});
        pay(Kind::Construction, {QStringLiteral("2000000000000001"), 20, 200000000, 4000000});
        FakeHost host;
        QPointer<frmLaporData> w = openOnMay(3);
        QCOMPARE(shown(w), QStringList({"10.234.568", "10.234.568", "0", "0"}));
        const QStringList file = report(w, db);
        QCOMPARE(firstLineSsp(file), QStringLiteral("10234568"));
        QCOMPARE(section(file, QStringLiteral("#SSPPBK")),
                 QStringList({"SSP4;05;2007;1000000000000001;10/05/2007;6234568;0118;403",
                              "SSP4;05;2007;2000000000000001;20/05/2007;4000000;0118;409"}));
        w->closeWindow();
    }

    // One payment typed into the SSP list and into its self-paid list, or
    // stored in two self-paid lists, is one payment: the SSP list's line
    // stands for it. Payments under the nil NTPP are each their own.
    void aPaymentTypedInTwoListsCountsOnce()
    {
        TestDb db;
        profile();
        setUpReturn4();
        pay(Kind::Rent, {QStringLiteral("1000000000000001"), 10, 62345680, 6234568, QStringLiteral("RUKO BLOK A")});
        pay(Kind::Construction, {QStringLiteral("1000000000000001"), 10, 200000000, 6234568});
        pay(Kind::Construction, {Nil, 20, 50000000, 1000000});
        pay(Kind::Construction, {Nil, 21, 50000000, 1000000});
        storeSsp(4, QStringLiteral("1000000000000001"), 6234568, QStringLiteral("0118"), QStringLiteral("403"), 10);
        FakeHost host;
        QPointer<frmLaporData> w = openOnMay(3);
        // Tax due 6.234.568 + 6.234.568 + 2 × 1.000.000: the construction
        // row typed twice is not paid twice.
        QCOMPARE(shown(w), QStringList({"14.469.136", "8.234.568", "0", "6.234.568"}));
        QVERIFY(!w->bBolehLapor());
        w->closeWindow();
        // The report file of the same month lists the payment once.
        QByteArray all;
        LaporRequest q;
        q.masa = QStringLiteral("05");
        q.tahun = QStringLiteral("2007");
        q.status = 1;
        q.npwp = Npwp;
        ReturnReporting::find(QStringLiteral("F113204"))->reportFile(q, [&](QByteArrayView b) { all += b; });
        const QStringList file = QString::fromLatin1(all).split(QStringLiteral("\r\n"));
        QCOMPARE(firstLineSsp(file), QStringLiteral("8234568"));
        QCOMPARE(section(file, QStringLiteral("#SSPPBK")),
                 QStringList({"SSP4;05;2007;1000000000000001;10/05/2007;6234568;0118;403",
                              "SSP4;05;2007;0000000000000000;20/05/2007;1000000;0118;409",
                              "SSP4;05;2007;0000000000000000;21/05/2007;1000000;0118;409"}));
    }
};

ZZ_TEST(SelfPaidReportedTest)
#include "reported_test.moc"
