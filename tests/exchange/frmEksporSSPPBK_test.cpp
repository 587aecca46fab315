// The SSP and PBK export window, driven by keys and clicks.
#include "tests/exchange/ExportFixture.h"
#include "tests/exchange/PaymentsDb.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "common/AppState.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "exchange/SSPListModel.h"
#include "exchange/frmEksporSSPPBK.h"
#include "library/core/Clock.h"
#include "library/core/cDataGateway.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {
// Drives the SSP and PBK export window through real keys and clicks against a test database, with
// the date held at 20 May 2007. Each test builds a Window, which seeds the tables and opens the
// form, then acts through Drive and compares the two list models, the focus or the bytes of the
// written file. Message boxes and file dialogs are answered from scripts, so an answer has to be
// queued before the click that raises its box. Each test ends by checking that neither script
// recorded a failure.
const QString Ask = QStringLiteral("Apakah Data Tersebut Akan Diekspor?");
const QString Caption = QStringLiteral("Tentukan Lokasi Dan Nama File Yang Akan Diekspor");

struct Window
{
    TestDb db;
    FakeHost host;
    QTemporaryDir dir;
    Drive::Boxes boxes;
    FileDialogScript files;
    // A QPointer turns null by itself when the window is deleted, so the destructor can tell
    // whether there is still something to close.
    QPointer<frmEksporSSPPBK> w;

    explicit Window(bool payments = true)
    {
        // The date is set before the window is built, because the opening month "05" and the
        // latest selectable day 20/05/2007 both come from it.
        Clock::set(QDateTime(QDate(2007, 5, 20), QTime(9, 0)));
        ImportDb::all();
        // With false the tables hold no payments, so a test can insert its own rows or check the
        // empty case.
        if (payments)
            PaymentsDb::all();
        // The application state is shared with the window and the payments are stored per NPWP, so
        // this is set before the form reads its lists.
        App().strNPWP = ImportDb::Npwp;
        w = new frmEksporSSPPBK;
        w->showChild();
        Drive::show(w);
    }
    ~Window()
    {
        // The window is closed here, while the database, the host and the scripts still exist;
        // members are destroyed only after this body has run.
        if (w)
            w->closeWindow();
        Clock::reset();
    }
    // Asks the model by index, as a view does, so a row far down can be read without scrolling to
    // it.
    QString ssp(int row, int column) const { return w->sspModel()->index(row, column).data().toString(); }
    QString pbk(int row, int column) const { return w->pbkModel()->row(row).at(column); }
    int ssps() const { return w->sspModel()->rowCount(); }
    int pbks() const { return w->pbkModel()->rowCount(); }
    void exportClick() { Drive::click(Drive::find(w, "cmdEkspor")); }
    // Joins the complaints of the box script and the file dialog script; an empty text means
    // neither had one.
    QString failures() const { return (boxes.failures() + files.failures()).join(QLatin1Char('|')); }
};
} // namespace

class FrmEksporSSPPBKTest : public QObject
{
    Q_OBJECT
private slots:
    void theListsShowThePeriodsPayments()
    {
        Window x;
        QCOMPARE(Drive::find<QComboBox>(x.w, "cmbSPT")->currentText(), QStringLiteral("SPT PPh Pasal 21/26"));
        QCOMPARE(Drive::find<QComboBox>(x.w, "cmbMsPajak")->currentText(), QStringLiteral("05"));
        QCOMPARE(Drive::find<QDateEdit>(x.w, "DtThPajak")->maximumDate(), QDate(2007, 5, 20));
        QCOMPARE(x.ssps(), 2);
        QStringList paid;
        // Column 0 counts from 1, so model row 1 shows "2". Dates come as day/month/year and the
        // amount is grouped with dots, 1500000 as "1.500.000".
        for (int c = 0; c < 7; ++c)
            paid << x.ssp(1, c);
        QCOMPARE(paid, QStringList({"2", "15/05/2007", "01/05/2007", "0111", "100", "1.500.000", "1234567890123456"}));
        // Row 0 is the nil payment: its number is sixteen zeros and its amount shows as "0", not
        // as an empty cell.
        QCOMPARE(x.ssp(0, 6), QStringLiteral("0000000000000000"));
        QCOMPARE(x.ssp(0, 5), QStringLiteral("0"));
        QCOMPARE(x.w->pbkModel()->row(0), QStringList({"1", "PBK-001/2007", "5", "2007", "20/04/2007", "250.000"}));
        QCOMPARE(Drive::find<QTableView>(x.w, "lstSSP")->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Zuzo Pajak"));

        // A PBK without its effective date shows it empty, not today.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE DATPBK SET TanggalBerlaku = NULL, JumlahPBK = 0"));
        // The table was changed behind the open window, so the lists have to be read again. The
        // click focuses the month, Escape closes its popup and Enter leaves it with the month
        // unchanged.
        Drive::click(Drive::find(x.w, "cmbMsPajak"));
        Drive::escape();
        Drive::enter();
        QCOMPARE(x.pbk(0, 4), QString());
        QCOMPARE(x.pbk(0, 5), QStringLiteral("0"));
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // A choice refreshes at once; the year when the picker is left.
    void theChoicesRefreshTheLists()
    {
        Window x;
        auto *type = Drive::find<QComboBox>(x.w, "cmbSPT");
        // The click also opens the popup. Escape closes it, so that the Down key steps the box
        // itself and not a list still open above it.
        Drive::click(type);
        Drive::escape();
        Drive::key(Qt::Key_Down);
        QCOMPARE(type->currentText(), QStringLiteral("SPT PPh Pasal 22"));
        // Counts cannot be negative, so a sum of 0 proves both lists empty at once.
        QCOMPARE(x.ssps() + x.pbks(), 0);
        // Going back must bring the two rows again, which shows that the lists are read for the
        // new choice and not merely cleared.
        Drive::key(Qt::Key_Up);
        QCOMPARE(x.ssps(), 2);
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        Drive::key(Qt::Key_Down);
        QCOMPARE(x.ssps() + x.pbks(), 0);
        Drive::key(Qt::Key_Up);
        QCOMPARE(x.ssps(), 2);
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("DtThPajak"));
        // Down is used because the latest date is 20/05/2007: a step up to 2008 would be out of
        // range, while a step down gives 2006.
        Drive::key(Qt::Key_Down);
        QCOMPARE(Drive::find<QDateEdit>(x.w, "DtThPajak")->date().year(), 2006);
        QCOMPARE(x.ssps(), 2); // not yet
        // Enter leaves the picker, and only then are the lists read for 2006, where there are no
        // payments.
        Drive::enter();
        QCOMPARE(x.ssps() + x.pbks(), 0);
        QCOMPARE(Drive::focusName(), QStringLiteral("lstSSP"));
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // A long list shows every SSP in the list's order (day, NTPP), however far
    // down the clerk goes, though its rows are read only as they come into view.
    void aLongListShowsEverySspInOrder()
    {
        Window x(false);
        // Both parts have a fixed width, the day as yyyy-mm-dd and the NTPP as 16 digits, so
        // comparing them as text gives the order by date and then by number.
        std::vector<std::pair<QString, QString>> paid; // day, NTPP: the list's order
        for (int i = 0; i < 250; ++i) {
            // The product i * 7 modulo 28 yields only 0, 7, 14 and 21, so the 250 rows share the
            // days 01, 08, 15 and 22. With some 62 rows on a day, the NTPP has to settle the
            // order.
            const QString day = QStringLiteral("2007-05-%1").arg(1 + (i * 7) % 28, 2, 10, QLatin1Char('0'));
            // The numbers fall as i grows, so within a day the rows are inserted in the reverse of
            // the order expected. Row 1, for example, has day 08 and NTPP 8999999999999999.
            const QString ntpp = QString::number(9000000000000000LL - i);
            cDataGateway().ExecSQL(QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP,"
                                                  " KdJnsStr, TglSSP, NTPP, JmlByr, TableKey, KD_PEMBETULAN_KE,"
                                                  " KD_JENIS_PAJAK) VALUES (?, 21, 5, 2007, '0111', '100', ?, ?, ?, 0,"
                                                  " 0, '111')"),
                                   {ImportDb::Npwp, day, ntpp, 1000 + i});
            paid.emplace_back(day, ntpp);
        }
        std::sort(paid.begin(), paid.end());
        // The month chosen again reads the list anew.
        Drive::click(Drive::find(x.w, "cmbMsPajak"));
        // Escape shuts the popup first; Enter then leaves the month and triggers the reading.
        Drive::escape();
        Drive::enter();
        QCOMPARE(x.ssps(), 250);
        // Takes both ends and two neighbours in the middle; the shown numbers must be 1, 100, 101
        // and 250.
        for (int row : {0, 99, 100, 249}) {
            const QString day = paid[size_t(row)].first;
            QCOMPARE(x.ssp(row, 0), QString::number(row + 1));
            // Turns the stored form into the shown one: "2007-05-08" gives "08" from position 8
            // and "05" from position 5, so "08/05/2007".
            QCOMPARE(x.ssp(row, 1), day.mid(8, 2) + QLatin1Char('/') + day.mid(5, 2) + QStringLiteral("/2007"));
            QCOMPARE(x.ssp(row, 6), paid[size_t(row)].second);
        }
        auto *grid = Drive::find<QTableView>(x.w, "lstSSP");
        // The click gives the grid the focus and a current cell, without which the key below would
        // not reach it.
        Drive::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        // Ctrl+End must land on row 249, so the view has to know the full length even though rows
        // are read as needed.
        Drive::key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex().row(), 249);
        QCOMPARE(grid->currentIndex().siblingAtColumn(6).data().toString(), paid.back().second);
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // The check for an empty result comes before the file dialog: one message is shown and the
    // dialog's record stays empty.
    void nothingToExportAsksForNoFile()
    {
        Window x(false);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data SSP Dan PBK Yang Dapat Diekspor"));
        x.exportClick();
        QCOMPARE(x.files.shown(), QStringList());
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // Cancel is silent, No writes nothing, Yes writes at the name as given.
    void theFileIsWrittenAtTheNameGiven()
    {
        Window x;
        const QString path = x.dir.filePath(QStringLiteral("setoran"));
        // An empty name plays the cancelled dialog. No box answer is queued with it, as a cancel
        // must not raise a question.
        x.files.answer(QString());
        x.exportClick();
        x.files.answer(path);
        x.boxes.answer(MsgResult::No, Ask);
        x.exportClick();
        QVERIFY(!QFile::exists(path));
        x.files.answer(path);
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok,
                       QStringLiteral("Data Berhasil Diekspor (SSP = 2 Record Data Dan PBK = 1 Record Data)"));
        x.exportClick();
        // The name has no extension, so a window that added one would leave nothing to read at
        // this path.
        QCOMPARE(ExportFixture::read(path), PaymentsDb::File);
        // The dialog opened on each of the three clicks, so a cancel or a No does not make the
        // window remember a name.
        QCOMPARE(x.files.shown(), QStringList({Caption, Caption, Caption}));
        QCOMPARE(x.boxes.shown().last().title, QStringLiteral("INFORMASI"));
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // The folder "tidak" does not exist in the new temporary directory, so the file cannot be
    // created there. The expected text is only a part of the message.
    void aFailedWriteShowsItsDescription()
    {
        Window x;
        x.files.answer(x.dir.filePath(QStringLiteral("tidak/ada.csv")));
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("tidak dapat dibuat"));
        x.exportClick();
        // One question and one error, so no success message follows. The wait cursor must also be
        // gone after the failure.
        QCOMPARE(x.boxes.shown().size(), 2);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }

    // A write that fails (a full disk) names the file and the cause, never
    // the success; the earlier file stays as it was.
    void aFullDiskIsReportedAndTheEarlierFileKept()
    {
        Window x;
        const QString path = x.dir.filePath(QStringLiteral("setoran.csv"));
        {
            // The inner block closes the file, so its bytes are on disk before the export meets
            // it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("lama\r\n");
        }
        x.files.answer(path);
        x.boxes.answer(MsgResult::Yes, Ask);
        x.boxes.answer(MsgResult::Ok, QStringLiteral("Ruang Disk Tidak Cukup Untuk File ") + path);
        {
            // The fault lives only around the click, so the reads after it work normally.
            WriteFault fault(SafeWrite::Step::Write);
            x.exportClick();
        }
        QCOMPARE(ExportFixture::read(path), QByteArray("lama\r\n"));
        // Only the earlier file may be in the folder; a partly written temporary file left behind
        // would show up here.
        QCOMPARE(WriteFault::filesIn(x.dir.path()), QStringList{"setoran.csv"});
        QVERIFY(!x.boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Berhasil")));
        // No answer is left over, so the disk message really was shown.
        QCOMPARE(x.boxes.pending(), 0);
        QVERIFY2(x.failures().isEmpty(), qPrintable(x.failures()));
    }
};
ZZ_TEST(FrmEksporSSPPBKTest)

#include "frmEksporSSPPBK_test.moc"
