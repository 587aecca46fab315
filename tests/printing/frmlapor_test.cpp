// The report window under real keys and clicks: its list, the amounts of the
// ticked row, the report checks in order and the save dialog.
#include "tests/printing/ReportFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReturnReporting.h"
#include "printing/Register.h"
#include "printing/frmLaporData.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// The taxpayer the dialog's path test stores its returns under. These fifteen digits, leading zero
// included, open the report name expected there, so the number has to stay text.
const QString Other = QStringLiteral("010203040506000");

// Lets posted work finish before a test looks at the window. processEvents leaves objects handed
// to deleteLater alone when no event loop is running, so the deferred deletes are sent by hand,
// and the last pass handles what those deletions posted in turn.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// What the fake family computes and what its writer was asked.
struct Fake
{
    // taxDue() answers d, ssp() answers s and pbk() answers p. The defaults describe a nil return:
    // no tax, no payments and no line with an amount.
    qint64 d = 0, s = 0, p = 0;
    bool nil = true;
    // Makes FakeBranch::open throw, which stands for a return that cannot be computed.
    bool fail = false;
    QList<LaporRequest> written;
};
// One static instance shared by the branches, the report writer and the tests, since the window
// makes its branches through a factory and a test never holds one. init() overwrites it before
// each test, so amounts and recorded requests don't carry over.
Fake &fake()
{
    static Fake f;
    return f;
}

// Reads the shared state at the moment of the call, not when it is made. A test can therefore
// change the amounts or set the failure while the window is already open, and the next row ticked
// sees it. The arguments are ignored, so the returns of a test all have the same amounts.
class FakeBranch : public ReturnAmountsBranch
{
public:
    void open(const QString &, int, int, int) override
    {
        // The text matters: aFailedComputationForbidsTheReport expects it unchanged in the message
        // box.
        if (fake().fail)
            throw LibraryError(QStringLiteral("SPT tidak dapat dibuka"));
    }
    qint64 taxDue() override { return fake().d; }
    bool nilLines() override { return fake().nil; }
    qint64 ssp(const QString &, const QString &, const QString &) override { return fake().s; }
    qint64 pbk(const QString &, int, int) override { return fake().p; }
};

// Puts the fake in place of the family registered for kdForm, for amounts and for writing alike.
// The registration is global, so cleanup() has to empty it again; a form code beyond the two
// listed there would have to be added to that list.
void useFake(const QString &kdForm)
{
    ReturnReporting r;
    r.kdForm = kdForm;
    r.amounts = [] { return std::make_unique<FakeBranch>(); };
    // Keeps a copy of the request for the test to inspect, then sends one fixed line to the
    // output. Finding "laporan" in a file thus proves that the writer ran and its bytes arrived.
    r.reportFile = [](const LaporRequest &q, const ReportBytes &out) {
        fake().written << q;
        out("laporan\r\n");
    };
    ReturnReporting::replace(kdForm, r);
}

// Stores a bare return header for month 5 of 2007, the period in which init() sets the clock, so
// the window's starting period finds it. The values follow the column list, where the revision
// comes before the tax kind, the reverse of this function's parameters.
void storeHeader(const QString &npwp, const QString &kdForm, const QString &kdJenisPajak, int revision)
{
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, ?, '01', 5, 2007, ?, '-', ?)"),
        {npwp, kdForm, revision, kdJenisPajak});
}

// Opens the window through the registry, as a child window. The callers create their FakeHost and
// set App().strNPWP first. The result is null if the registry gives a window of another class.
frmLaporData *open()
{
    auto *w = WindowRegistry::create(QStringLiteral("frmLaporData"));
    w->showChild();
    settle();
    return qobject_cast<frmLaporData *>(w);
}

// Stops the whole run when the control is missing, so callers may use the pointer unchecked and a
// renamed control is reported by name and not as a crash.
template <class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QString amount(QWidget *w, const char *name)
{
    return child<QLineEdit>(w, name)->text();
}

// Gives the list's rows as text without their first column, the title of the family, which the
// tests compare separately through row(0).value(0). A row reads month, year, revision and form
// code, such as "5 2007 2 F113201".
QStringList rows(frmLaporData *w)
{
    QStringList out;
    for (const QStringList &r : w->model()->rows())
        out << r.mid(1).join(QLatin1Char(' '));
    return out;
}

// Clicks the middle of the row's second cell in viewport coordinates, which is what visualRect
// gives. A click toggles the tick: a second one on the same row clears it. Amounts are computed on
// the way, so a message box expected from that must be scripted before the call.
void clickRow(frmLaporData *w, int row)
{
    auto *view = child<QTableView>(w, "lvData");
    const QRect cell = view->visualRect(w->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

// The button's slot runs inside mouseClick, with its message boxes and file dialog, so the scripts
// that answer them must exist before this is called.
void clickButton(QWidget *w, const char *name)
{
    QPushButton *b = child<QPushButton>(w, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    settle();
}

void key(QWidget *target, int k)
{
    QTest::keyClick(target, Qt::Key(k));
    settle();
}

// The fixture's taxpayer with one return of 05/2007, written by the fake family.
void storeFakeReturn()
{
    ReturnFixture::profile();
    storeHeader(ReturnFixture::Npwp, "F113201", "111", 0);
    App().strNPWP = ReturnFixture::Npwp;
    useFake("F113201");
}

// The return's row ticked in the window, and an earlier report ("lama")
// under the name of its report file; gives that name.
QString earlierReport(const TestDb &db, frmLaporData *w)
{
    // The tick is needed for the export that follows; without one the window asks for a row and
    // stops.
    clickRow(w, 0);
    // The file lies in the test database's folder and carries the proposed name, because the
    // window refuses a path whose file name differs from it.
    const QString path = QDir(db.dir()).filePath(w->reportName(0) + ".csv");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("lama\r\n");
    return path;
}

// A file that can't be opened reads as an empty string, so a comparison with the expected contents
// also fails when the file is gone.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}
} // namespace

// Each test stores returns, sets the taxpayer, opens the window under a FakeHost and drives it by
// mouse and keys. Message boxes and the save dialog are answered from scripts, whose failures and
// pending answers are checked afterwards. Apart from theReturnOfTheFixture, the tests that tick a
// row take their amounts from the fake family, so the figures can be chosen freely.
class LaporWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPrintingWindows(); }
    void cleanupTestCase()
    {
        // The registry and the clock are global; both are put back so that test classes run later
        // in the same program don't inherit them.
        WindowRegistry::add(QStringLiteral("frmLaporData"), nullptr);
        Clock::reset();
    }
    void init()
    {
        // The fixed date decides the starting period, month 05 of 2007, and the latest date the
        // year box accepts. The stored headers belong to the same month.
        Clock::set(QDateTime(QDate(2007, 5, 20), QTime(10, 0)));
        fake() = Fake();
    }
    void cleanup()
    {
        // Pending events and deletions are worked off while the fake families are still
        // registered; only then are they removed.
        settle();
        for (const char *f : {"F113201", "F113202"})
            ReturnReporting::replace(QString::fromLatin1(f), {});
    }

    void revisionsNewestFirstAndActivationStartsAfresh()
    {
        TestDb db;
        ReturnFixture::profile();
        for (int r = 0; r <= 2; ++r)
            storeHeader(ReturnFixture::Npwp, "F113201", "111", r);
        // A return of another family in the same month. It must stay out of the first list and
        // appear once its family is chosen.
        storeHeader(ReturnFixture::Npwp, "F113203", "114", 0);
        App().strNPWP = ReturnFixture::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        useFake("F113201");
        FakeHost host;
        // A QPointer turns null when the window is deleted, so a test can't go on using a window
        // that is gone.
        QPointer<frmLaporData> w = open();
        QVERIFY(host.menusLocked());
        QCOMPARE(child<QComboBox>(w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
        QCOMPARE(child<QDateEdit>(w, "DtThPajak")->maximumDate(), QDate(2007, 5, 20));
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w, "cmbSPT"));
        QCOMPARE(rows(w), QStringList({"5 2007 2 F113201", "5 2007 1 F113201", "5 2007 0 F113201"}));
        QCOMPARE(w->model()->row(0).value(0), QStringLiteral("SPT RAr Ivad Pasal 21/26"));

        // Enter on the family box reads the list and moves on to the month.
        auto *spt = child<QComboBox>(w, "cmbSPT");
        // Two steps down pass Pasal 22 and reach the family of F113203. The list already follows
        // the selection, before Enter is pressed.
        key(spt, Qt::Key_Down);
        key(spt, Qt::Key_Down);
        QCOMPARE(rows(w), QStringList({"5 2007 0 F113203"}));
        key(spt, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w, "cmbMsPajak"));
        // One step down goes from month 05 to 06, for which no return is stored, so the list
        // empties.
        key(child<QComboBox>(w, "cmbMsPajak"), Qt::Key_Down);
        QCOMPARE(rows(w), QStringList());
        key(child<QComboBox>(w, "cmbMsPajak"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QDateEdit>(w, "DtThPajak"));

        // Away to another window and back: Pasal 21/26, the current month, nothing ticked.
        QPointer<ChildWindow> other = WindowRegistry::create(QStringLiteral("frmSomethingElse"));
        other->showChild();
        settle();
        // Bringing the window back to the front resets it: family and month had been changed
        // above, and the three revisions of the first list must return.
        host.mdiArea()->setActiveSubWindow(w->subWindow());
        settle();
        QCOMPARE(spt->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
        QCOMPARE(rows(w).size(), 3);
        QVERIFY(w->model()->checkedRows().isEmpty());
        // Both windows are closed and their deletion settled before the menus are checked.
        other->closeWindow();
        w->closeWindow();
        settle();
        QVERIFY(host.menusUnlocked());
    }

    // The total is d - s - p, and a negative one is shown in brackets. Underpaid: 1,500,000 -
    // 1,000,000 - 400,000 leaves 100,000, which forbids the report. Overpaid: with 600,000 as p it
    // is -100,000, shown as (100.000), and the report is allowed. Status 0 needs both no tax and
    // nil lines; one line with an amount is enough for 1.
    void amountsOfTheTickedRow_data()
    {
        QTest::addColumn<qint64>("d");
        QTest::addColumn<qint64>("s");
        QTest::addColumn<qint64>("p");
        QTest::addColumn<bool>("nil");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("reportable");
        QTest::addColumn<int>("status");
        QTest::newRow("underpaid") << qint64(1500000) << qint64(1000000) << qint64(400000) << true
                                   << QStringList({"1.500.000", "1.000.000", "400.000", "100.000"}) << false << 1;
        QTest::newRow("overpaid") << qint64(1500000) << qint64(1000000) << qint64(600000) << true
                                  << QStringList({"1.500.000", "1.000.000", "600.000", "(100.000)"}) << true << 1;
        QTest::newRow("nil return") << qint64(0) << qint64(0) << qint64(0) << true << QStringList({"0", "0", "0", "0"})
                                    << true << 0;
        QTest::newRow("no tax, a line with an amount")
            << qint64(0) << qint64(0) << qint64(0) << false << QStringList({"0", "0", "0", "0"}) << true << 1;
        QTest::newRow("tax due below zero") << qint64(-25000) << qint64(0) << qint64(0) << true
                                            << QStringList({"-25.000", "0", "0", "(25.000)"}) << true << 1;
    }
    void amountsOfTheTickedRow()
    {
        QFETCH(qint64, d);
        QFETCH(qint64, s);
        QFETCH(qint64, p);
        QFETCH(bool, nil);
        QFETCH(QStringList, shown);
        QFETCH(bool, reportable);
        QFETCH(int, status);
        TestDb db;
        ReturnFixture::profile();
        storeHeader(ReturnFixture::Npwp, "F113201", "111", 0);
        App().strNPWP = ReturnFixture::Npwp;
        useFake("F113201");
        fake().d = d;
        fake().s = s;
        fake().p = p;
        fake().nil = nil;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        clickRow(w, 0);
        QCOMPARE(QStringList({amount(w, "txtSPT"), amount(w, "txtSSP"), amount(w, "txtPBK"), amount(w, "txtTotal")}),
                 shown);
        QCOMPARE(w->bBolehLapor(), reportable);
        QCOMPARE(int(w->byStatusLapor()), status);
        // The window keeps the tax due without its sign: -25,000 is shown as -25.000 but held as
        // 25,000.
        QCOMPARE(w->dJmlPPhTerutang(), d < 0 ? -d : d);
        MsgBoxScript script;
        FileDialogScript files;
        // A reportable row gets as far as the save dialog, which is cancelled here; any other is
        // stopped earlier by a message box. Neither way may reach the writer, as the check on
        // written confirms.
        if (!reportable)
            script.answer(MsgResult::Ok,
                          QStringLiteral("* (Jumlah PPh Terutang) Masih Lebih Besar Dari (Jumlah SSP + "
                                         "Jumlah PBK) Yang Dibayarkan\r\n* Status Pelaporan Data : SPT "
                                         "Kurang Bayar\r\n\r\nProses Pelaporan Data SPT Tidak Dapat Dilakukan"));
        else
            files.answer(QString()); // Cancel: silent
        clickButton(w, "cmdEkspor");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(files.pending(), 0);
        QVERIFY(fake().written.isEmpty());
        w->closeWindow();
    }

    // Ticking a row unticks the one before, and clicking the ticked row again leaves none. The
    // amounts shown and the permission to report go with the tick, while the status and the tax
    // due keep their last values; the permission therefore can't be derived from those two.
    void oneRowTickedAtATime()
    {
        TestDb db;
        ReturnFixture::profile();
        for (int r = 0; r <= 1; ++r)
            storeHeader(ReturnFixture::Npwp, "F113201", "111", r);
        App().strNPWP = ReturnFixture::Npwp;
        useFake("F113201");
        fake().d = 700000;
        fake().s = 700000;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        clickRow(w, 0);
        clickRow(w, 1);
        QCOMPARE(w->model()->checkedRows(), QList<int>({1}));
        QCOMPARE(amount(w, "txtSPT"), QStringLiteral("700.000"));
        clickRow(w, 1);
        QVERIFY(w->model()->checkedRows().isEmpty());
        QVERIFY(amount(w, "txtSPT").isEmpty());
        QVERIFY(!w->bBolehLapor());
        QCOMPARE(int(w->byStatusLapor()), 1); // kept from the last computation
        QCOMPARE(w->dJmlPPhTerutang(), qint64(700000));
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data SPT RAr Ivad Yang Akan Dilaporkan Ke KPP"));
        clickButton(w, "cmdEkspor");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().constFirst().title, QStringLiteral("INFORMASI"));
        w->closeWindow();
    }

    void aFailedComputationForbidsTheReport()
    {
        TestDb db;
        ReturnFixture::profile();
        storeHeader(ReturnFixture::Npwp, "F113201", "111", 0);
        storeHeader(ReturnFixture::Npwp, "F113201", "111", 1);
        App().strNPWP = ReturnFixture::Npwp;
        useFake("F113201");
        FakeHost host;
        QPointer<frmLaporData> w = open();
        clickRow(w, 0); // a nil return: reportable
        QVERIFY(w->bBolehLapor());
        fake().fail = true;
        // The script stands before the click because the box appears while the row is being
        // ticked.
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("SPT tidak dapat dibuka"));
        clickRow(w, 1);
        // The row stays ticked although its computation failed. What blocks the report is the
        // permission, which must not survive from the nil return ticked just before.
        QCOMPARE(w->model()->checkedRows(), QList<int>({1}));
        QVERIFY(!w->bBolehLapor());
        QVERIFY(amount(w, "txtSPT").isEmpty() && amount(w, "txtTotal").isEmpty());
        // Shorter than the refusal of an underpaid return: with no amounts computed, the lines
        // about the amounts and the status are left out.
        script.answer(MsgResult::Ok, QStringLiteral("Proses Pelaporan Data SPT Tidak Dapat Dilakukan"));
        clickButton(w, "cmdEkspor");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        QCOMPARE(script.pending(), 0);
        w->closeWindow();
    }

    // Runs without the fake, so the registered family computes the amounts from stored data. The
    // copies made from revision 0 give the list its second row, and both rows must show the same
    // figures: 20,824,833 - 20,800,000 - 24,833 = 0. Fully paid tax is reportable but still has
    // status 1, as it isn't a nil return.
    void theReturnOfTheFixture()
    {
        TestDb db;
        ReportFixture::all();
        cF113201 copy;
        copy.CopyPembetulan(ReturnFixture::Npwp, QStringLiteral("111"), 5, 2007, 0);
        copy.CopyPembetulan2(ReturnFixture::Npwp, QStringLiteral("111"), 5, 2007, 0);
        App().strNPWP = ReturnFixture::Npwp;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        QCOMPARE(rows(w).size(), 2);
        // Row 1 is the older revision, since the list runs newest first; it is computed before its
        // copy in row 0.
        for (int row : {1, 0}) {
            clickRow(w, row);
            QCOMPARE(
                QStringList({amount(w, "txtSPT"), amount(w, "txtSSP"), amount(w, "txtPBK"), amount(w, "txtTotal")}),
                QStringList({"20.824.833", "20.800.000", "24.833", "0"}));
            QVERIFY(w->bBolehLapor());
            QCOMPARE(int(w->byStatusLapor()), 1);
        }
        w->closeWindow();
    }

    // Type 0 is the csv filter and type 1 the text filter. The file name must equal the proposed
    // one, letter case included, with the extension of the chosen type; the extension is added if
    // it's missing. The folder is free, even the root. An empty message means that no box may
    // appear.
    void reportChecksTheDialogsPath_data()
    {
        QTest::addColumn<QString>("answer"); // %H the home folder, %N the proposed name
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancel") << "" << 0 << "";
        QTest::newRow("no file name") << "%H/" << 0 << "Nama File Masih Kosong";
        QTest::newRow("csv typed under the text type") << "%H/%N.csv" << 1 << "Nama File Pelaporan Data Tidak Valid";
        QTest::newRow("other letter case") << "%H/%N.CSV" << 0 << "Nama File Pelaporan Data Tidak Valid";
        QTest::newRow("another name") << "%H/laporan.csv" << 0 << "Nama File Pelaporan Data Tidak Valid";
        // The name proposed, taken as it stands: the chosen type's extension is added.
        QTest::newRow("the proposal") << "%H/%N" << 0 << "Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?";
        QTest::newRow("the proposal, text type") << "%H/%N" << 1 << "Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?";
        QTest::newRow("the root as folder") << "/%N.csv" << 0 << "Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?";
        QTest::newRow("another folder, text type")
            << "%H/sub/%N.txt" << 1 << "Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?";
    }
    // Runs one dialog answer through the checks. A valid path leads to the final question, which
    // is answered No, so no case writes into the home folder or the root.
    void reportChecksTheDialogsPath()
    {
        QFETCH(QString, answer);
        QFETCH(int, type);
        QFETCH(QString, message);
        TestDb db;
        ReturnFixture::profile();
        storeHeader(Other, "F113201", "111", 0);
        storeHeader(Other, "F113201", "111", 1);
        App().strNPWP = Other;
        useFake("F113201");
        // Equal amounts leave a total of 0, so the row is reportable and the export gets to the
        // dialog.
        fake().d = 100;
        fake().s = 100;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        clickRow(w, 0);
        // Taxpayer number, two-digit month, year, revision and form code in a row:
        // 010203040506000, 05, 2007, 1, F113201. The revision is 1 because row 0 holds the newest.
        const QString name = QStringLiteral("0102030405060000520071F113201");
        QCOMPARE(w->reportName(0), name);
        MsgBoxScript script;
        FileDialogScript files;
        files.answer(QString(answer).replace("%H", QDir::homePath()).replace("%N", name), type);
        if (!message.isEmpty())
            script.answer(message.startsWith("Apakah") ? MsgResult::No : MsgResult::Ok, message);
        clickButton(w, "cmdEkspor");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(files.shown(), QStringList{"Tentukan Lokasi Dan Nama File Data SPT Yang Akan Dilaporkan Ke KPP"});
        // The dialog opens with the proposed name in the home folder, still without an extension.
        QCOMPARE(files.shownDirs(), QStringList{QDir::homePath() + "/" + name});
        if (!message.isEmpty())
            QCOMPARE(script.shown().constFirst().title,
                     message.startsWith("Apakah") ? QStringLiteral("KONFIRMASI") : QStringLiteral("INFORMASI"));
        QVERIFY(fake().written.isEmpty());
        w->closeWindow();
    }

    // An existing file brings up the overwrite question in place of the usual one about reporting.
    // No comes first in the loop, so the earlier file is still there to be asked about when the
    // answer is Yes.
    void anExistingFileIsOverwrittenOnlyAfterYes()
    {
        TestDb db;
        storeFakeReturn();
        FakeHost host;
        QPointer<frmLaporData> w = open();
        const QString path = earlierReport(db, w);
        const QString question = "File [" + path + "] Telah Ada, \r\nApakah File Tersebut Akan Di OverWrite?";
        for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            MsgBoxScript script;
            FileDialogScript files;
            files.answer(path, 0);
            script.answer(answer, question);
            clickButton(w, "cmdEkspor");
            QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
            // The scripts also accept part of a text, as the next test does with "Telah Ada", so
            // the whole question is compared here.
            QCOMPARE(script.shown().constFirst().text, question);
            QCOMPARE(readAll(path),
                     answer == MsgResult::No ? QStringLiteral("lama\r\n") : QStringLiteral("laporan\r\n"));
        }
        // One request from two exports: after No the writer isn't called at all. Its status is 0
        // because the fake's defaults describe a nil return.
        QCOMPARE(fake().written.size(), 1);
        QCOMPARE(int(fake().written.constFirst().status), 0);
        QCOMPARE(fake().written.constFirst().masa, QStringLiteral("05"));
        QCOMPARE(fake().written.constFirst().tahun, QStringLiteral("2007"));
        w->closeWindow();
    }

    // A write that fails on the way (a full disk) says why and names the
    // file; the earlier file stays as it was and nothing else is said.
    void aFailedWriteIsReportedAndTheEarlierFileKept()
    {
        TestDb db;
        storeFakeReturn();
        FakeHost host;
        QPointer<frmLaporData> w = open();
        const QString path = earlierReport(db, w);
        MsgBoxScript script;
        FileDialogScript files;
        files.answer(path, 0);
        script.answer(MsgResult::Yes, QStringLiteral("Telah Ada"))
            .answer(MsgResult::Ok, QStringLiteral("Ruang Disk Tidak Cukup Untuk File ") + path);
        {
            // The fault covers the click alone; it ends with the block, before the files are read
            // back.
            WriteFault fault(SafeWrite::Step::Write);
            clickButton(w, "cmdEkspor");
        }
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(readAll(path), QStringLiteral("lama\r\n"));
        // The hidden temporary file of the failed write must be gone as well.
        QCOMPARE(QDir(db.dir()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
        w->closeWindow();
    }

    // For a taxpayer who is "Bukan Pemungut", Pasal 22 is reported as payment data: the amount
    // fields are hidden, nothing is computed and the messages speak of SSP. The request must then
    // carry status 0 and amount 0, whatever was computed before.
    void nonCollectorsPasal22()
    {
        TestDb db;
        ReturnFixture::profile();
        storeHeader(ReturnFixture::Npwp, "F113201", "111", 0);
        storeHeader(ReturnFixture::Npwp, "F113202", "112", 0);
        App().strNPWP = ReturnFixture::Npwp;
        App().strJnsWP = QStringLiteral("Bukan Pemungut");
        useFake("F113201");
        useFake("F113202");
        fake().d = 300000;
        fake().s = 300000;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        // Leaves 300,000 behind as the tax due, so that the zero amount in the later request shows
        // that it isn't taken over from this row.
        clickRow(w, 0); // a Pasal 21/26 return computed first
        QCOMPARE(w->dJmlPPhTerutang(), qint64(300000));
        auto *spt = child<QComboBox>(w, "cmbSPT");
        key(spt, Qt::Key_Down);
        QCOMPARE(w->model()->row(0).value(0), QStringLiteral("Data SSP RAr Ivad Pasal 22"));
        for (const char *n : {"txtSPT", "txtSSP", "txtPBK", "txtTotal", "Label2(0)", "Label2(3)", "Line1"})
            QVERIFY2(!child<QWidget>(w, n)->isVisible(), n);
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok,
                          QStringLiteral("Pilih Data SSP PPh Pasal 22 Zuzo Yang Akan Dilaporkan Ke KPP"));
            clickButton(w, "cmdEkspor");
            QVERIFY(script.failures().isEmpty());
        }
        // An amount that would show up as 999 if ticking a Pasal 22 row still computed anything.
        fake().d = 999;
        clickRow(w, 0);
        QCOMPARE(w->model()->checkedRows(), QList<int>({0}));
        QVERIFY(amount(w, "txtSPT").isEmpty());
        // No file of this name exists yet, so the export asks the usual question and not the one
        // about overwriting.
        const QString path = QDir(db.dir()).filePath(w->reportName(0) + ".txt");
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("0925429434070000520070F113202.txt"));
        MsgBoxScript script;
        FileDialogScript files;
        files.answer(path, 1);
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?"));
        clickButton(w, "cmdEkspor");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        QCOMPARE(fake().written.size(), 1);
        const LaporRequest &q = fake().written.constFirst();
        QCOMPARE(int(q.status), 0);
        QCOMPARE(q.amount, qint64(0));
        QCOMPARE(q.jenisWP, QStringLiteral("Bukan Pemungut"));
        QVERIFY(QFile::exists(path));

        // No stored return: the SSP wording.
        key(child<QComboBox>(w, "cmbMsPajak"), Qt::Key_Down);
        MsgBoxScript none;
        none.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data SSP RAr Ivad Pasal 22 Yang Dapat Dilaporkan Ke KPP"));
        clickButton(w, "cmdEkspor");
        QVERIFY(none.failures().isEmpty());
        w->closeWindow();
    }

    // An empty list has its own message, different from the one for a list in which no row is
    // ticked. No row is computed, so no fake family is needed.
    void noReturnInThePeriod()
    {
        TestDb db;
        ReturnFixture::profile();
        App().strNPWP = ReturnFixture::Npwp;
        FakeHost host;
        QPointer<frmLaporData> w = open();
        QVERIFY(rows(w).isEmpty());
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data SPT RAr Ivad Yang Dapat Dilaporkan Ke KPP"));
        clickButton(w, "cmdEkspor");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.pending(), 0);
        w->closeWindow();
    }
};

ZZ_TEST(LaporWindowTest)
#include "frmlapor_test.moc"
