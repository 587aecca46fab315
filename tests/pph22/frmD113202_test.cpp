// The oil-and-gas payment list on the May 2007 fixture, driven by keys and
// clicks.
#include "tests/pph22/MigasFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "library/printing/cReportPrinter.h"
#include "pph22/frmD113202.h"
#include "pph22/frmPPh22Migas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

using namespace MigasFixture;

namespace {
// The question a list asks on closing when something typed differs from what is stored. A test
// queues an answer to it only where such a change is expected, so an unexpected question shows up
// among the box failures.
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
// Opens the list as a session of the given taxpayer type would see it. The fixture must have
// filled the database first, because the UPDATE changes a PROFILE row that is already there and
// adds none. The result is a QPointer because closing may delete the window; callers therefore
// test `!w || w->isClosed()` instead of using the pointer straight away.
QPointer<frmD113202> open(const QString &jnsWP = QStringLiteral("Pemungut"), bool editable = true)
{
    registerAllWindows();
    // The type is written to the table and, below, to App(), so that both sources agree whichever
    // of them the window reads. This comes before the window is created.
    cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"), {jnsWP});
    windowPeriod(cD113202::KdForm, editable);
    App().strJnsWP = jnsWP;
    App().strNamaWP = Nama;
    App().strAlamatWP = Alamat;
    App().dtTglSetting = Setting;
    auto *w = qobject_cast<frmD113202 *>(WindowRegistry::create(QStringLiteral("frmD113202")));
    Drive::show(w);
    return w;
}

// On the list, 1 is the rate, 2 and 3 the gross and tax of the final section, 4 and 5 those of the
// non-final one, and 7 the collector's name. The payment window numbers its boxes differently:
// there 4 holds the gross.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}
// Section 0 is the final list; another value means the non-final one. The helpers below take the
// same numbering.
QTableView *view(QWidget *w, int section)
{
    return Drive::find<QTableView>(w, section == 0 ? QStringLiteral("lvFinal") : QStringLiteral("lvtdFinal"));
}
// Reads the model and not the screen, so a hidden column, such as the sequence in column 7, can be
// checked too.
QString cell(QWidget *w, int section, int row, int column)
{
    return view(w, section)->model()->index(row, column).data().toString();
}
// An unregistered collector typed into the NPWP box and added by the quick
// add; the focus then goes on to the commodity.
void newCollector(Drive::Boxes &boxes)
{
    // Taken before the quick add opens: from then on the active window would be the dialog, while
    // the name filled in at the end has to be read from the list.
    QWidget *w = Drive::activeWindow();
    // The answer and the dialog's keystrokes are both prepared before Enter is pressed, since the
    // message and the dialog come up while that key is being handled and the next line already
    // expects their result.
    boxes.answer(MsgResult::Ok, QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar"));
    Drive::whenShown(QStringLiteral("frmInputDataWP"), [](QWidget *) {
        Drive::type(QStringLiteral("pt pertamina"));
        Drive::tab();
        Drive::type(QStringLiteral("jl. merdeka 1"));
        Drive::tab();
        Drive::alt('O');
    });
    Drive::typeIn(Drive::find(w, "mskNPWP"), QStringLiteral("013121660091000"));
    Drive::enter();
    // Typed in lower case, kept in upper case. A failing QCOMPARE in a helper leaves just the
    // helper: the calling test is marked as failed but runs on.
    QCOMPARE(box(w, 7)->text(), QStringLiteral("PT PERTAMINA"));
    Drive::enter(); // registered now
    QCOMPARE(Drive::focusName(), QStringLiteral("Combo1"));
}

// The tick is the check state of column 0, which is separate from the view's own selection.
bool ticked(QWidget *w, int section, int row)
{
    return view(w, section)->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}
// Clicks in the name column. visualRect() is in viewport coordinates, hence the click on the
// viewport; the row has to be scrolled into view, or the point lies outside it.
void clickRow(QWidget *w, int section, int row)
{
    QTableView *v = view(w, section);
    Drive::click(v->viewport(), v->visualRect(v->model()->index(row, 2)).center());
}
// Aims at the middle of the section: one that starts at 100 and is 80 wide is clicked at 140. The
// viewport position takes scrolling into account, but it is undefined for a hidden column, so
// don't pass one.
void clickHeader(QWidget *w, int section, int column)
{
    QHeaderView *h = view(w, section)->horizontalHeader();
    Drive::click(h->viewport(),
                 QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
}

// The window of the client area that is active now.
template <class T> T *active(FakeHost &host)
{
    // Null when no window is active or the active one is of another type, which is why callers
    // check the result before using it.
    QMdiSubWindow *sub = host.mdiArea()->activeSubWindow();
    return sub ? qobject_cast<T *>(sub->widget()) : nullptr;
}

// The header of a commodity as stored.
Recordset header(const QString &penjualan)
{
    // One header row per commodity, found by form code and commodity alone, without period or
    // taxpayer; that is enough while the fixture holds a single return. A list that was not saved
    // yet gives zero records.
    return cDataGateway().OpenRecordset(
        QStringLiteral("SELECT NPWP_PMG, NAMA_PMG, TARIF FROM DAT_SSP_PPh22 WHERE KD_FORM = "
                       "'D113202' AND PENJUALAN = ?"),
        {penjualan});
}

// `n` final payments of PREMIUM, buyers numbered in the name.
void manyPayments(int n)
{
    // The rows are inserted in one transaction and count only once the commit at the end is
    // reached.
    TransactionGuard tx;
    cDataGateway gw;
    // The number is padded with sevens to 16 digits, so 1 and 71 both become 7777777777777771. The
    // document number alone is therefore not unique here; the sequence, 101 against 171, keeps the
    // two rows apart.
    for (int i = 1; i <= n; ++i)
        gw.ExecSQL(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                           " TGL_PUNGUT, JMLBRUTO, PPH) VALUES (?, 'PPh22MigasFinal', '05', 5, 2007, 0, ?, '112',"
                           " 'PREMIUM', ?, '000000000000000', ?, 'JL. A', '2007-05-10', 1000, 3)"),
            {Npwp, QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('7')), 100 + i,
             QStringLiteral("PEMBELI %1").arg(i, 3, 10, QLatin1Char('0'))});
    tx.commit();
}

// A sink keeping the text of what was printed.
struct TextSink : ReportSink
{
    // One entry per document. The text is copied out at once, so a test can read it after the
    // document itself is gone.
    QStringList printed;
    void print(QTextDocument &d, const QString &) override { printed << d.toPlainText(); }
    void preview(QTextDocument &d, const QString &) override
    {
        // The prefix lets a test tell a preview from a direct print, which is recorded without
        // one.
        printed << QStringLiteral("preview ") + d.toPlainText();
    }
};

// An NPWP whose check digit is wrong.
QString badCheckDigit()
{
    // Tries the digits at index 8, the ninth digit, until Cek_NPWP refuses the number. Asking the
    // checker itself saves fixing a wrong digit by hand, and leaves the length and the office code
    // 091 valid, so that no other check can refuse first.
    for (char d = '0'; d <= '9'; ++d) {
        QString n = QStringLiteral("013121660091000");
        n[8] = QLatin1Char(d);
        if (!Cek_NPWP(n))
            return n;
    }
    // Reached if the checker accepted all ten digits. The empty text would then draw the "Harus
    // Diisi" message instead of the expected one, so the check digit row would fail and not pass
    // unnoticed.
    return QString();
}
} // namespace

// Each test builds its own database and host, fills the fixture and then opens the list. Expected
// message boxes are queued by text before the action that raises them, and the failures are looked
// at afterwards. The functions ending in _data feed the test of the same name, one run per row.
class FrmD113202Test : public QObject
{
    Q_OBJECT
private slots:
    // A collector: its own NPWP, no picker, Cetak; a commodity chosen by key
    // shows its rows, totals and rate; closing saves the rate alone; printing
    // prints the chosen commodity's list.
    void collectorList()
    {
        // The database comes first because the fixture writes into it, and the host before the
        // window that is shown in it. Being locals, they are destroyed in reverse order.
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open();
        Drive::Boxes boxes;
        QCOMPARE(Drive::focusName(), QStringLiteral("Combo1"));
        QVERIFY(!Drive::find(w, "mskNPWP")->isEnabled());
        QVERIFY(Drive::find(w, "cmdWP")->isHidden());
        QVERIFY(!Drive::find(w, "cmdCetak")->isHidden());
        QCOMPARE(box(w, 7)->text(), Nama);
        // Shown with a decimal comma, whereas the table holds 0.25 with a point.
        QCOMPARE(box(w, 1)->text(), QStringLiteral("0,25"));
        // The two final payments: 7.654.321 + 10.000.000.
        QCOMPARE(box(w, 2)->text(), QStringLiteral("17.654.321"));
        // 0,25 % of 17.654.321 is 44.135,80; the total expected has the fraction dropped, not
        // rounded up to 44.136.
        QCOMPARE(box(w, 3)->text(), QStringLiteral("44.135"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("12.000.000"));
        // The non-final tax does not follow the rate box: 0,25 % of 12.000.000 would be 30.000,
        // while 36.000 is 0,30 %.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("36.000"));
        QCOMPARE(view(w, 0)->model()->rowCount(), 2);                       // the draft is not listed
        QCOMPARE(cell(w, 0, 0, 1), QStringLiteral("00.000.000.0-000.000")); // by NPWP
        QCOMPARE(cell(w, 0, 0, 6), Nil);
        // The sequence, hidden from the user but needed in the model: payments under the nil NTPP
        // share their number, and this is what tells them apart.
        QCOMPARE(cell(w, 0, 0, 7), QStringLiteral("2"));
        QVERIFY(view(w, 0)->isColumnHidden(7));

        // The focus is on the commodity box from opening, so Down picks the next commodity and
        // reloads rate, totals and rows without a click.
        Drive::key(Qt::Key_Down);
        QCOMPARE(Drive::find<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("SOLAR"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("0,30"));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("5.000.000"));
        // 0,30 % of 3.333.333, the amount looked for in the printout below, is 9.999,999. The
        // expected 9.999 again shows the fraction cut off; rounding would give 10.000.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("9.999"));
        QCOMPARE(cell(w, 0, 0, 6), QStringLiteral("3333333333333333"));

        // The sink is set on the printer class, not on this window, so it is taken off again once
        // the printout has been checked.
        auto sink = std::make_shared<TextSink>();
        cReportPrinter::setSink(sink);
        // Tidak to the preview question sends the list straight to print, so the recorded text has
        // no "preview " prefix.
        boxes.answer(MsgResult::No, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The size is checked before first() is used, which must not be called on an empty list.
        QCOMPARE(sink->printed.size(), 1);
        QVERIFY(sink->printed.first().contains(QStringLiteral("SOLAR")));
        QVERIFY(sink->printed.first().contains(QStringLiteral("3.333.333")));
        // 7.654.321 belongs to PREMIUM. Its absence shows that the printout is limited to the
        // commodity chosen.
        QVERIFY(!sink->printed.first().contains(QStringLiteral("7.654.321")));
        cReportPrinter::setSink(nullptr);

        Drive::typeIn(box(w, 1), QStringLiteral("0,35"));
        boxes.answer(MsgResult::Yes, Asked);
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Closing may or may not have deleted the window by now; the QPointer is null in the first
        // case, so it is tested before the call.
        QVERIFY(!w || w->isClosed());
        Recordset h = header(QStringLiteral("SOLAR"));
        QCOMPARE(h.text(QStringLiteral("TARIF")), QStringLiteral("0.35"));
        // Only the rate was typed, so the collector in the header must still be the taxpayer
        // itself.
        QCOMPARE(h.text(QStringLiteral("NPWP_PMG")), Npwp);
    }

    // An empty refusal means that the rate is accepted. The accepted range runs from 0,01 to
    // 99,99, and both of its ends are rows here.
    void rates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString over = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        const QString zero = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");
        QTest::newRow("100") << "100" << over;
        QTest::newRow("0") << "0" << zero;
        // Above zero, yet refused as zero: at the two decimals the box shows, it comes to 0,00.
        QTest::newRow("0,004") << "0,004" << zero;
        QTest::newRow("empty") << "" << zero;
        QTest::newRow("99,99") << "99,99"
                               << "";
        QTest::newRow("0,01") << "0,01"
                              << "";
        // The full stop is not a decimal sign here. Dropping it turns 1.5 into 15, which is within
        // the range and so raises no message.
        QTest::newRow("full stop dropped") << "1.5"
                                           << ""; // 15
    }
    // Each rate is judged twice, on leaving the box and again on closing with Ya, and both must
    // reach the same verdict.
    void rates()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open();
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        // For the empty row a Backspace follows, so that the box is blank when Enter has it
        // checked.
        Drive::typeIn(box(w, 1), typed);
        if (typed.isEmpty())
            Drive::key(Qt::Key_Backspace);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Compares two truth values: the focus stays in the rate box exactly when a refusal is
        // expected. With a good rate it must have moved on.
        QCOMPARE(Drive::focusName() == QStringLiteral("txtFld(1)"), !refusal.isEmpty());
        // Typed: closing asks; Ya checks the rate as Simpan would.
        boxes.answer(MsgResult::Yes, Asked);
        // Queued behind the closing question because it comes second: Ya first, then the check of
        // the rate that Ya sets off.
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        Drive::click(Drive::find(w, "cmdTutup"));
        QCOMPARE(!w || w->isClosed(), refusal.isEmpty());
        // After a refusal the window is still open. Typing the stored 0,25 again leaves nothing
        // changed, so Tutup closes without a question, and for that reason no answer is queued.
        if (w && !w->isClosed()) {
            Drive::typeIn(box(w, 1), QStringLiteral("0,25")); // the stored rate again: nothing typed
            Drive::click(Drive::find(w, "cmdTutup"));
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // A non-collector's rate box is followed by the collector picker, which
    // does not check what it is reached from when it is clicked: Enter or Tab
    // onto it still checks the rate, and the refusal is said once.
    void aNonCollectorsRateIsCheckedBeforeThePicker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("leave");
        // Two rates by two keys make four rows, named for instance "'0,004' Tab". Both rates are
        // refused with the same message.
        for (const char *typed : {"0,004", ""})
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab})
                QTest::addRow("'%s' %s", typed, k == Qt::Key_Tab ? "Tab" : "Enter") << QString::fromLatin1(typed) << k;
    }
    void aNonCollectorsRateIsCheckedBeforeThePicker()
    {
        QFETCH(QString, typed);
        QFETCH(Qt::Key, leave);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open(QStringLiteral("Bukan Pemungut"));
        Drive::Boxes boxes;
        // A non-collector starts in the NPWP box. A collector has to be named first, or the NPWP
        // checks would come up instead of the rate's.
        newCollector(boxes);
        Drive::typeIn(box(w, 1), typed);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Naming the collector has already shown a box, so the count is taken here; one more
        // afterwards means that the refusal was not repeated.
        const qsizetype before = boxes.shown().size();
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
        Drive::key(leave);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), before + 1);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
        Drive::typeIn(box(w, 1), QStringLiteral("0,25"));
        // The same key with a good rate now does reach the picker, which shows that it was the
        // check that held the focus before.
        Drive::key(leave);
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdWP"));
        boxes.answer(MsgResult::Yes, Asked); // the collector typed is a change: kept
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY(!w || w->isClosed());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // The rows follow the checks that an NPWP goes through. Each expects one message, even where
    // the number breaks more than one rule.
    void collectorNpwpChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // Twelve zeros are too short as well as nil; the nil message has to win.
        QTest::newRow("nil before the rest") << "000000000000"
                                             << "Data NPWP Pemungut Tidak Boleh Nihil";
        QTest::newRow("empty") << ""
                               << "Data NPWP Pemungut Harus Diisi";
        QTest::newRow("short") << "01312166009"
                               << "Data NPWP Pemungut Harus 15 Karakter";
        // Nine digits, then the office code 000 in the tenth to twelfth place. The length is
        // right, so the office is what gets refused.
        QTest::newRow("office 000") << "013121660000000"
                                    << "Kode KPP Tidak Valid";
        QTest::newRow("check digit") << badCheckDigit() << "NPWP Pemungut Tersebut Tidak Valid";
    }
    void collectorNpwpChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open(QStringLiteral("Bukan Pemungut"));
        Drive::Boxes boxes;
        // Unlike a collector, this taxpayer has to name one, so the focus starts there and the
        // printing controls are not shown.
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        QVERIFY(Drive::find(w, "cmdCetak")->isHidden());
        QVERIFY(!Drive::find(w, "optPrintLvFinal")->isVisible());
        boxes.answer(MsgResult::Ok, refusal);
        Drive::typeIn(Drive::find(w, "mskNPWP"), typed);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        // Ya to closing with an NPWP refused is refused too: nothing wrong is stored.
        boxes.answer(MsgResult::Yes, Asked).answer(MsgResult::Ok, refusal);
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(w && !w->isClosed());
        // Still the collector the fixture stored, not the number just refused.
        QCOMPARE(header(QStringLiteral("PREMIUM")).text(QStringLiteral("NPWP_PMG")), Npwp);
        // The window declined to close, and a QPointer does not own it, so it is deleted here,
        // before the host and the database go out of scope.
        delete w.data();
    }

    // A list never saved has no collector: closing offers to close without
    // one; Tidak keeps the window with the menus locked.
    void noCollectorYet()
    {
        TestDb db;
        FakeHost host;
        // Set up piece by piece instead of with payments(), which would also store a header with a
        // collector.
        profile();
        setUpReturn();
        commodities();
        QPointer<frmD113202> w = open(QStringLiteral("Bukan Pemungut"));
        Drive::Boxes boxes;
        // Without a saved header there is no stored rate to show, so the box starts with the rate
        // of the commodity.
        QCOMPARE(box(w, 1)->text(), QStringLiteral("0,25")); // the commodity's rate
        boxes.answer(MsgResult::No, QStringLiteral("Informasi Pemungut Pajak Belum Lengkap. Tutup Tanpa Menyimpan?"));
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(w && !w->isClosed());
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh")));
        // Answering Tidak must not leave a half-filled header behind.
        QCOMPARE(header(QStringLiteral("PREMIUM")).RecordCount(), 0);
        delete w.data();
    }

    // No commodity at all: said once, Baru off, nothing saved at closing.
    void noCommodity()
    {
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
        // Declared before the window is opened, unlike in the other tests, because the message
        // already appears while the list is opening.
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Komoditi Migas Belum Ada"));
        QPointer<frmD113202> w = open();
        QVERIFY(!Drive::find(w, "cmdBaruLvFinal")->isEnabled());
        // No answer is queued: with no commodity there is no header to save, and so nothing to
        // ask.
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
    }

    // An unregistered collector is added as a collector by the quick add;
    // the header then names it and is saved at closing.
    void unregisteredCollector()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open(QStringLiteral("Bukan Pemungut"));
        Drive::Boxes boxes;
        newCollector(boxes);
        boxes.answer(MsgResult::Yes, Asked);
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Type 1 is how the partner table marks a collector; the quick add has to set it, as the
        // user is not asked for it.
        QCOMPARE(cDataGateway()
                     .OpenRecordset(QStringLiteral("SELECT JENIS_WP_PARTNER FROM PARTNER_INFO WHERE NPWP_PARTNER = "
                                                   "'013121660091000'"))
                     .value(QStringLiteral("JENIS_WP_PARTNER"))
                     .toInt(),
                 1);
        QCOMPARE(header(QStringLiteral("PREMIUM")).text(QStringLiteral("NAMA_PMG")), QStringLiteral("PT PERTAMINA"));
    }

    // A page holds 100 rows. 200 payments fill exactly two pages without an empty third, 250 leave
    // 50 on the third, and an empty list still counts as page 1 of 1.
    void paging_data()
    {
        QTest::addColumn<int>("payments");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastRows");
        QTest::newRow("none") << 0 << "Halaman 1 Dari 1 Halaman"
                              << "Halaman 1 Dari 1 Halaman" << 0;
        QTest::newRow("200") << 200 << "Halaman 1 Dari 2 Halaman"
                             << "Halaman 2 Dari 2 Halaman" << 100;
        QTest::newRow("250") << 250 << "Halaman 1 Dari 3 Halaman"
                             << "Halaman 3 Dari 3 Halaman" << 50;
    }
    void paging()
    {
        // This local hides the fixture's payments() function, so the setup below is made from the
        // separate steps. It also keeps the fixture's own payments out of the row counts.
        QFETCH(int, payments);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, lastRows);
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        commodities();
        manyPayments(payments);
        QPointer<frmD113202> w = open();
        auto *page = Drive::find<QLabel>(w, "txtPageFinal");
        QCOMPARE(page->text(), first);
        // Index 1 of this pair jumps to the last page; in the pair used below, index 1 goes one
        // page forward.
        Drive::click(Drive::find(w, "cmdFirstLastPgFinal(1)"));
        QCOMPARE(page->text(), last);
        QCOMPARE(view(w, 0)->model()->rowCount(), lastRows);
        Drive::click(Drive::find(w, "cmdPrevNextPgFinal(1)")); // past the end: stays
        QCOMPARE(page->text(), last);
        w->closeWindow();
    }

    // Header clicks sort or flip, a search is literal, a click selects one row
    // of one section.
    void sortSearchAndSelection()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open();
        Drive::Boxes boxes;
        // The list opens sorted by NPWP ascending, so the first click on that column turns it to
        // descending.
        clickHeader(w, 0, 1); // NPWP, descending
        QCOMPARE(cell(w, 0, 0, 2), QStringLiteral("CV SUMBER REJEKI"));
        clickHeader(w, 0, 4); // the gross: nothing
        QCOMPARE(cell(w, 0, 0, 2), QStringLiteral("CV SUMBER REJEKI"));
        // One direction is shared by the columns and turns with every sorting click: descending by
        // NPWP becomes ascending by name, where C comes before T. Had the click on the gross
        // turned it as well, this would be descending.
        clickHeader(w, 0, 2); // the name, the direction flipped again: ascending
        QCOMPARE(cell(w, 0, 0, 2), QStringLiteral("CV SUMBER REJEKI"));
        clickHeader(w, 0, 2);
        QCOMPARE(cell(w, 0, 0, 2), QStringLiteral("TOKO MAJU"));

        auto *criterion = Drive::find<QComboBox>(w, "cmbCariLvFinal");
        criterion->setFocus();
        Drive::key(Qt::Key_Down);
        Drive::key(Qt::Key_Down); // "Nama Pembeli"
        // A part of the name in lower case is enough to find the buyer.
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QStringLiteral("maju"));
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        QCOMPARE(view(w, 0)->model()->rowCount(), 1);
        // As a LIKE pattern, "m_ju" would match MAJU, so zero rows prove that the underscore is
        // taken literally.
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QStringLiteral("m_ju"));
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        QCOMPARE(view(w, 0)->model()->rowCount(), 0); // "_" is no wildcard
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QString());
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        QCOMPARE(view(w, 0)->model()->rowCount(), 0); // an empty name, as a rule none

        clickRow(w, 1, 0);
        QVERIFY(ticked(w, 1, 0));
        // Back to the unfiltered list, as the click that follows needs a second row.
        criterion->setFocus();
        Drive::key(Qt::Key_Up);
        Drive::key(Qt::Key_Up); // "Semua Data"
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        clickRow(w, 0, 1);
        QVERIFY(ticked(w, 0, 1));
        QVERIFY(!ticked(w, 1, 0)); // never rows of two sections
        // A second click on a ticked row takes the tick off again.
        clickRow(w, 0, 1);
        QVERIFY(!ticked(w, 0, 1));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // Baru and Ubah hand the payment over and the list goes; Hapus deletes
    // the checked payment of its section and says how many.
    void newEditDelete()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmD113202> w = open();
        Drive::Boxes boxes;
        // With nothing ticked, Ubah just says so and the list stays open.
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Diubah"));
        Drive::click(Drive::find(w, "cmdUbahLvTdFinal"));

        Drive::click(Drive::find(w, "cmdBaruLvTdFinal"));
        QVERIFY(!w || w->isClosed());
        auto *entry = active<frmPPh22Migas>(host);
        QVERIFY(entry);
        // Both sections open the same window class; the object name shows which kind of payment it
        // was opened for.
        QCOMPARE(entry->objectName(), QStringLiteral("frmPPh22MigasTdkFinal"));
        QCOMPARE(entry->strPenjualan, QStringLiteral("PREMIUM"));
        // Sequence 0 stands for a new payment; one opened from the list carries its own number, as
        // the 2 further down shows.
        QCOMPARE(entry->dSeqNumber, 0.0);
        QCOMPARE(App().strKdForm, QStringLiteral("PPh22MigasTdkFinal"));
        entry->closeWindow(); // back to a fresh list
        // Closing the entry window opens a new list. The old pointer does not follow it, so the
        // active window has to be fetched again.
        w = active<frmD113202>(host);
        QVERIFY(w);

        clickRow(w, 0, 0); // the nil NTPP, sequence 2
        Drive::click(Drive::find(w, "cmdUbahLvFinal"));
        entry = active<frmPPh22Migas>(host);
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), QStringLiteral("frmPPh22MigasFinal"));
        QCOMPARE(entry->dSeqNumber, 2.0);
        // The NTPP handed over is the nil one that another payment shares, so the sequence checked
        // above is what picks the right record.
        QCOMPARE(App().strNoBukti, Nil);
        QCOMPARE(App().intDariDaftar, qint16(1));
        QCOMPARE(box(entry, 4)->text(), QStringLiteral("7.654.321"));
        entry->closeWindow();
        w = active<frmD113202>(host);
        QVERIFY(w);

        clickRow(w, 0, 0);
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
        Drive::click(Drive::find(w, "cmdHapusLvFinal"));
        // Tidak keeps the tick as well, so Hapus can be pressed again without a new click on the
        // row.
        QVERIFY(ticked(w, 0, 0)); // nothing changed
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapusLvFinal"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(view(w, 0)->model()->rowCount(), 1);
        // 17.654.321 less the deleted 7.654.321: the totals are worked out again after a delete.
        QCOMPARE(box(w, 2)->text(), QStringLiteral("10.000.000"));
        // The other nil-NTPP payment is still there.
        QCOMPARE(cDataGateway()
                     .OpenRecordset(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = ?"), {Nil})
                     .RecordCount(),
                 1);
        w->closeWindow();
    }

    // An older revision: Baru and Hapus off, Ubah reads Lihat; nothing saved.
    void readOnlyRevision()
    {
        TestDb db;
        FakeHost host;
        payments();
        // The false makes the period one that cannot be edited.
        QPointer<frmD113202> w = open(QStringLiteral("Pemungut"), false);
        QVERIFY(!Drive::find(w, "cmdBaruLvFinal")->isEnabled());
        QVERIFY(!Drive::find(w, "cmdHapusLvTdFinal")->isEnabled());
        QCOMPARE(Drive::find<QPushButton>(w, "cmdUbahLvTdFinal")->text(), QStringLiteral("&Lihat"));
        // The rate box still takes text, but the change is not saved: the stored 0.25 is checked
        // after closing.
        Drive::typeIn(box(w, 1), QStringLiteral("0,5"));
        Drive::click(Drive::find(w, "cmdTutup"));
        QCOMPARE(header(QStringLiteral("PREMIUM")).text(QStringLiteral("TARIF")), QStringLiteral("0.25"));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it.
ZZ_TEST(FrmD113202Test)
#include "frmD113202_test.moc"
