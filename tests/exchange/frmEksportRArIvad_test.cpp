// The certificate export window, driven by keys and clicks.
#include "tests/exchange/ExportFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "common/AppState.h"
#include "exchange/frmEksportRArIvad.h"
#include "library/core/Clock.h"
#include "library/core/LibraryError.h"
#include "library/printing/ReturnReporting.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {
// Drives the certificate export window, in which families of certificates are ticked in a tree and
// written one after another into a folder. Window points HOME at a temporary directory before it
// opens the form, so the files land there and can be listed. Writers wraps the registered writer
// of each family to record the order of calls and, on request, to make one of them fail. The tests
// compare three things that must agree after each click: the writers called, the ticks left and
// the files present.
const QString Ask = QStringLiteral("Apakah Data Tersebut Akan Di Ekspor ?");
// Listed in the order of the tree's nodes, which is also the order of writing that the tests
// expect: 21, 22, 23, 4, 15.
const char *const Codes[] = {"F113201", "F113202", "F113203", "F113204", "F113205"};

// Each family's writer records its turn, and the one of `failing` fails.
struct Writers
{
    // Filled by the wrapped writers as they are entered, so a family that fails is in the list
    // too.
    QList<int> calls;
    explicit Writers(int failing = 0)
    {
        for (const char *code : Codes) {
            // Works on a copy of the registered entry and changes only its certificates member;
            // the other members stay as registered.
            ReturnReporting entry = *ReturnReporting::find(QString::fromLatin1(code));
            const auto own = entry.certificates;
            // The first three families follow from the last digit of the code, so "F113202" gives
            // 20 + 2 = 22. Families 4 and 15 do not fit that rule and are named one by one.
            const int pasal = code == QLatin1String("F113204")   ? 4
                              : code == QLatin1String("F113205") ? 15
                                                                 : 20 + code[6] - '0';
            // The lambda holds a pointer to this object, so a Writers must stay where it was built
            // for as long as the entries are in place.
            entry.certificates = [this, own, pasal, failing](QByteArray &out, const QString &npwp, int m, int y,
                                                             int r) {
                calls << pasal;
                // Throws before the real writer is reached, so the failing family produces no
                // output of its own.
                if (pasal == failing)
                    throw LibraryError(QStringLiteral("Penulisan Pasal %1 Gagal").arg(pasal));
                return own(out, npwp, m, y, r);
            };
            ReturnReporting::replace(QString::fromLatin1(code), entry);
        }
    }
    // The entries are replaced again here, because the wrapped writers refer to this object and
    // must not be called once it is gone.
    ~Writers()
    {
        for (const char *code : Codes)
            ReturnReporting::replace(QString::fromLatin1(code), ReturnReporting{});
    }
};

struct Window
{
    QTemporaryDir home;
    // Initialised before the constructor body runs, so it holds the value from before HOME is
    // redirected.
    QByteArray oldHome = qgetenv("HOME");
    TestDb db;
    FakeHost host;
    Drive::Boxes boxes;
    QPointer<frmEksportRArIvad> w;

    Window()
    {
        // Comes before the window is built, since the form takes its starting folder from HOME.
        qputenv("HOME", home.path().toLocal8Bit());
        Clock::set(QDateTime(QDate(2007, 5, 20), QTime(9, 0)));
        ImportDb::all();
        // The NPWP and the kind of taxpayer are shared application state, so they are set before
        // the form is made.
        App().strNPWP = ImportDb::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        w = new frmEksportRArIvad;
        w->showChild();
        Drive::show(w);
    }
    ~Window()
    {
        if (w)
            w->closeWindow();
        Clock::reset();
        qputenv("HOME", oldHome);
    }
    QTreeWidget *tree() const { return Drive::find<QTreeWidget>(w, "TvJnsPasal"); }
    // Ticks the nodes at the positions by Space on each, as a person does.
    void tick(const QList<int> &positions)
    {
        // The click on the first node gives the tree the focus and makes that node current without
        // ticking it.
        Drive::click(tree()->viewport(), tree()->visualItemRect(tree()->topLevelItem(0)).center());
        int at = 0;
        // Moves only downwards, so the positions must be ascending. For {0, 2} it presses Space on
        // node 0, Down twice, and Space on node 2. An empty list only sets the focus.
        for (int p : positions) {
            for (; at < p; ++at)
                Drive::key(Qt::Key_Down);
            Drive::key(Qt::Key_Space);
        }
    }
    // One character for each node in tree order, so "10100" means the first and the third are
    // ticked.
    QString ticks() const
    {
        QString s;
        for (int i = 0; i < 5; ++i)
            s += tree()->topLevelItem(i)->checkState(0) == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    // QDir returns the names sorted, so expected lists have to be in name order and not in writing
    // order.
    QStringList files() const { return QDir(home.path()).entryList(QDir::Files); }
    void exportClick() { Drive::click(Drive::find(w, "cmdEkspor")); }
};
} // namespace

class FrmEksportRArIvadTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnTheCurrentPeriodAndTheHomeFolder()
    {
        Window x;
        QCOMPARE(x.tree()->topLevelItemCount(), 5);
        QCOMPARE(x.tree()->topLevelItem(4)->text(0), QStringLiteral("RAr Ivad Pasal 15"));
        // Besides its caption, a node carries a key under the user role; the second node has
        // "Psl22".
        QCOMPARE(x.tree()->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("Psl22"));
        QCOMPARE(x.ticks(), QStringLiteral("00000"));
        QCOMPARE(Drive::find<QComboBox>(x.w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
        QCOMPARE(Drive::find<QDateEdit>(x.w, "DtThPajak")->date().year(), 2007);
        QCOMPARE(Drive::find<QLineEdit>(x.w, "TxtPembetulan")->text(), QStringLiteral("0"));
        QCOMPARE(x.w->exportFolder(), x.home.path());
    }

    // Enter moves through the fields; the revision box takes digits only and
    // an emptied box becomes "0" when it is left.
    void theKeysMoveOnAndKeepTheRevisionWhole()
    {
        Window x;
        // Ticks nothing; it only puts the focus in the tree, where the walk with Enter starts.
        x.tick({});
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        // A typed digit must not pick a month: with "1" typed the box still shows "05".
        Drive::type(QStringLiteral("1"));
        QCOMPARE(Drive::find<QComboBox>(x.w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DtThPajak"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("TxtPembetulan"));
        auto *revision = Drive::find<QLineEdit>(x.w, "TxtPembetulan");
        // The sign and the letters are dropped one by one as they are typed, so "-a1x2" leaves
        // "12".
        Drive::typeIn(revision, QStringLiteral("-a1x2"));
        QCOMPARE(revision->text(), QStringLiteral("12"));
        // Two Backspaces remove the two digits; the "0" appears only when Tab leaves the empty
        // box.
        Drive::key(Qt::Key_Backspace);
        Drive::key(Qt::Key_Backspace);
        Drive::tab();
        QCOMPARE(revision->text(), QStringLiteral("0"));
        QCOMPARE(Drive::focusName(), QStringLiteral("DrvLokasi"));
        // A letter key in the drive box moves on to the folder box, just as Enter does elsewhere.
        Drive::key(Qt::Key_A);
        QCOMPARE(Drive::focusName(), QStringLiteral("DrctyLokasi"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdEkspor"));
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }

    void nothingTickedOrNoWritesNothing()
    {
        Window x;
        Writers writers;
        // The first click is made with nothing ticked, so it must stop at this message without
        // asking the export question.
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Pasal Yang Akan Di Ekspor"));
        x.exportClick();
        x.tick({0, 2});
        x.boxes.answer(MsgResult::No, Ask);
        x.exportClick();
        QCOMPARE(x.boxes.texts(), QStringList({QStringLiteral("Pilih Pasal Yang Akan Di Ekspor"), Ask}));
        // A No keeps the ticks, so the choice does not have to be made again.
        QCOMPARE(x.ticks(), QStringLiteral("10100"));
        QCOMPARE(writers.calls, QList<int>());
        QCOMPARE(x.files(), QStringList());
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }

    void allFiveAreWrittenInOrderAndUnticked()
    {
        Window x;
        Writers writers;
        // Stores one certificate of family 21, so that its file has a data row to compare. Field
        // 7, counted from 0, is the certificate number.
        ExportFixture::import(21, ExportFixture::lines({ImportFixtures::line("F113302", {{7, "BP21-1"}})}));
        x.tick({0, 1, 2, 3, 4});
        QCOMPARE(x.ticks(), QStringLiteral("11111"));
        x.boxes.answer(MsgResult::Yes, Ask);
        x.exportClick();
        QCOMPARE(writers.calls, QList<int>({21, 22, 23, 4, 15}));
        QCOMPARE(x.ticks(), QStringLiteral("00000"));
        QStringList expected;
        // The part before "BP" ends in 0520070: the month 05, the year 2007 and the revision 0
        // that the window opened with. The family number follows "BP".
        for (const char *f : {"21", "22", "23", "4", "15"})
            expected << QStringLiteral("0925429434070000520070BP%1.csv").arg(QLatin1String(f));
        // Sorting as text gives 15, 21, 22, 23, 4, so the file of family 21 is at index 1.
        expected.sort();
        QCOMPARE(x.files(), expected);
        const QByteArray f21 = ExportFixture::read(QDir(x.home.path()).filePath(expected.at(1)));
        // The row is looked for with the line break in front of it, so it must start a line and
        // cannot be the first one.
        QVERIFY(f21.contains("\r\nF113302;05;2007;0;013121660091000;ANDI WIJAYA;JL. MELATI 1 BANDUNG;BP21-1;"));
        QCOMPARE(x.boxes.texts(), QStringList({Ask})); // no message on success
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }

    // The revision is checked after the Yes but before any writer runs. No family is called, no
    // file appears and both ticks stay.
    void aRevisionOutOfRangeStopsBeforeTheFirstFamily()
    {
        Window x;
        Writers writers;
        x.tick({0, 1});
        Drive::typeIn(Drive::find(x.w, "TxtPembetulan"), QStringLiteral("40000"));
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Kode Pembetulan Tidak Valid"));
        x.exportClick();
        QCOMPARE(writers.calls, QList<int>());
        QCOMPARE(x.ticks(), QStringLiteral("11000"));
        QCOMPARE(x.files(), QStringList());
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }

    void aFailingFamilyStopsTheRest()
    {
        Window x;
        Writers writers(22);
        x.tick({0, 1, 2, 3, 4});
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Penulisan Pasal 22 Gagal"));
        x.exportClick();
        // Family 21 succeeds and 22 throws, so 23, 4 and 15 must not be called.
        QCOMPARE(writers.calls, QList<int>({21, 22}));
        // A tick is removed only when its family is written: 21 has lost its tick, while 22 and
        // those after it keep theirs and can be exported by another click.
        QCOMPARE(x.ticks(), QStringLiteral("01111"));
        QCOMPARE(x.files(), QStringList({QStringLiteral("0925429434070000520070BP21.csv")}));
        QCOMPARE(x.boxes.shown().last().title, QString::fromLatin1(AppTitle));
        // The wait cursor must be taken back on the failing path too.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }

    // A full disk at the first family's file: the window names the file and
    // the cause, the earlier file stays, and the families after it wait.
    void aFullDiskKeepsTheEarlierFile()
    {
        Window x;
        const QString name = QStringLiteral("0925429434070000520070BP21.csv");
        const QString path = QDir(x.home.path()).filePath(name);
        {
            // Opened in a block of its own, so the file is closed and flushed before the export
            // tries to replace it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("lama\r\n");
        }
        x.tick({0, 1});
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Ruang Disk Tidak Cukup Untuk File ") + path);
        {
            // This fault strikes at the Sync step, and it is removed at the end of the block,
            // before the results are read.
            WriteFault fault(SafeWrite::Step::Sync);
            x.exportClick();
        }
        QCOMPARE(ExportFixture::read(path), QByteArray("lama\r\n"));
        // Not even the first family was finished, so neither tick is removed.
        QCOMPARE(x.ticks(), QStringLiteral("11000"));
        // The folder holds just the earlier file: no temporary one is left and family 22 was not
        // begun.
        QCOMPARE(WriteFault::filesIn(x.home.path()), QStringList{name});
        QCOMPARE(x.boxes.pending(), 0);
        QVERIFY2(x.boxes.failures().isEmpty(), qPrintable(x.boxes.failureText()));
    }
};
ZZ_TEST(FrmEksportRArIvadTest)

#include "frmEksportRArIvad_test.moc"
