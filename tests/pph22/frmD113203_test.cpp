// The import payment lists on the May 2007 fixture, driven by keys and clicks.
#include "tests/pph22/ImportFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/PaymentWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "pph22/ImportLists.h"
#include "tests/counterparties/PartnerFixtures.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace ImportFixture;

namespace {
// Asked when a list is closed while its collector block is empty. Ya closes without a collector,
// Tidak goes back to the NPWP box.
const QString Incomplete = QStringLiteral("Informasi Pemungut Pajak Belum Lengkap. Tutup Tanpa Menyimpan?");

// W and the name have to belong together: the cast gives null when the registry creates a window
// of another class. The fixture must have run before, since the UPDATE changes a PROFILE row that
// already exists.
template <class W>
QPointer<W> open(const QString &name, const QString &jnsWP = QStringLiteral("Pemungut"), bool editable = true)
{
    registerAllWindows();
    cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"), {jnsWP});
    // A name other than frmD113203 gets the form code of the self-paid list, so a third list would
    // need a case of its own.
    windowPeriod(name == QLatin1String("frmD113203") ? cD113203::KdForm : cDImporDbyrSdr::KdForm, editable);
    App().strJnsWP = jnsWP;
    App().strNamaWP = Nama;
    App().strAlamatWP = Alamat;
    App().dtTglSetting = Setting;
    auto *w = qobject_cast<W *>(WindowRegistry::create(name));
    Drive::show(w);
    return w;
}
// The collected list can be opened as either type of taxpayer, which decides whether the collector
// is filled in or has to be named.
QPointer<frmD113203> collectedList(const QString &jnsWP = QStringLiteral("Pemungut"), bool editable = true)
{
    return open<frmD113203>(QStringLiteral("frmD113203"), jnsWP, editable);
}
// Opened as a non-collector throughout, since these are payments the taxpayer made for itself.
QPointer<frmDPPh22DbyrSdr> selfPaidList(bool editable = true)
{
    return open<frmDPPh22DbyrSdr>(QStringLiteral("frmDPPh22DbyrSdr"), NotCollector, editable);
}

// The numbers mean different things on the two lists. Collected: 1 is the tax total, 4 the
// collector's address, 7 its name. Self-paid: 0 is the taxpayer's NPWP, 1 the gross total, 5 the
// tax total.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}
// Both import lists have a single section, and its view goes by the name lvFinal.
QTableView *view(QWidget *w)
{
    return Drive::find<QTableView>(w, QStringLiteral("lvFinal"));
}
QString cell(QWidget *w, int row, int column)
{
    return view(w)->model()->index(row, column).data().toString();
}
// Asks the model, so the hidden sequence column is in the result as well.
QStringList headers(QWidget *w)
{
    QStringList out;
    for (int c = 0; c < view(w)->model()->columnCount(); ++c)
        out << view(w)->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}
QStringList criteria(QWidget *w)
{
    auto *c = Drive::find<QComboBox>(w, "cmbCariLvFinal");
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}
// Clicks in column 2, away from the check box in column 0, so a tick that appears shows that the
// row as a whole reacts. The row must be in view.
void clickRow(QWidget *w, int row)
{
    QTableView *v = view(w);
    Drive::click(v->viewport(), v->visualRect(v->model()->index(row, 2)).center());
}
// The middle of the header section in viewport coordinates. Not for hidden columns, whose position
// is undefined.
void clickHeader(QWidget *w, int column)
{
    QHeaderView *h = view(w)->horizontalHeader();
    Drive::click(h->viewport(),
                 QPoint(h->sectionViewportPosition(column) + h->sectionSize(column) / 2, h->height() / 2));
}
// The texts of one column from top to bottom, in the order shown. It covers the current page, not
// the whole table.
QStringList column(QWidget *w, int c)
{
    QStringList out;
    for (int r = 0; r < view(w)->model()->rowCount(); ++r)
        out << cell(w, r, c);
    return out;
}

// Null if no window is active or it has another type. PaymentWindow may be asked for as the base
// type of an entry window.
template <class T> T *active(FakeHost &host)
{
    QMdiSubWindow *sub = host.mdiArea()->activeSubWindow();
    return sub ? qobject_cast<T *>(sub->widget()) : nullptr;
}

// `n` collected payments, importers numbered in the name.
void manyPayments(int n)
{
    // Committed together at the end, after the last insert.
    TransactionGuard tx;
    cDataGateway gw;
    // Padding with sevens makes 1 and 71 the same NTPP, 7777777777777771, so the sequence is what
    // keeps these rows distinct. The names are padded with zeros, so that IMPORTIR 002 sorts
    // before IMPORTIR 010.
    for (int i = 1; i <= n; ++i)
        gw.ExecSQL(QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                  " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                                  " TGL_PUNGUT, JMLBRUTO, PPH) VALUES (?, 'PPh22Impor', '10', 5, 2007, 0, ?, '112',"
                                  " '', ?, '000000000000000', ?, 'JL. A', '2007-05-10', 1000, 25)"),
                   {Npwp, QStringLiteral("%1").arg(i, 16, 10, QLatin1Char('7')), i,
                    QStringLiteral("IMPORTIR %1").arg(i, 3, 10, QLatin1Char('0'))});
    tx.commit();
}

Recordset header()
{
    // The list's header lives in the same table as the payments and is recognised by the form code
    // D113203 and the document number '-'.
    return cDataGateway().OpenRecordset(QStringLiteral(
        "SELECT NPWP_PMG, NAMA_PMG, ALAMAT_PMG FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113203' AND NOBUKTI = '-'"));
}

// The collector stored in the list's header; empty when none is.
QString storedCollector()
{
    // A missing header row and a header without an NPWP both come back as empty text, so tests can
    // ask one question for "no collector". The record count is looked at first, as there is no
    // field to read without a row.
    const Recordset h = header();
    return h.isEmpty() ? QString() : h.text(QStringLiteral("NPWP_PMG"));
}
} // namespace

// Covers both import lists. A test makes the database and the host, then the fixture, then the
// window; answers to message boxes are queued by text in the order they will be asked, and a box
// nobody announced counts as a failure.
class FrmD113203Test : public QObject
{
    Q_OBJECT
private slots:
    // A collector: its own header, no picker, Cetak of the whole list;
    // columns, criteria and the header clicks; closing asks nothing.
    void collectorList()
    {
        TestDb db;
        FakeHost host;
        collected();
        QPointer<frmD113203> w = collectedList();
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan "
                                                  "Bendaharawan/Badan Tertentu yang ditunjuk)"));
        QCOMPARE(headers(w), QStringList({"No.", "NPWP / Alamat WP", "Nama Wajib pajak", "NTPP",
                                          "PPh yang dipungut (Rp.)", "Keterangan", "Sequence"}));
        QVERIFY(view(w)->isColumnHidden(6));
        QCOMPARE(criteria(w), QStringList({"Semua Data", "N P W P", "Nama WP", "Alamat WP", "NTPP"}));
        // A collector has nothing to type on this list, so the focus starts on the closing button
        // and not on the disabled NPWP box.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        QVERIFY(!Drive::find(w, "mskNPWP")->isEnabled());
        QVERIFY(Drive::find(w, "cmdWP")->isHidden());
        QVERIFY(Drive::find(w, "cmdCetak")->isVisible());
        QVERIFY(Drive::find(w, "Opt(5)")->isVisible());
        QCOMPARE(box(w, 7)->text(), Nama);
        // The total of the tax in column 4, not of the gross amounts, for which this list has no
        // column.
        QCOMPARE(box(w, 1)->text(), QStringLiteral("6.425.925"));
        QCOMPARE(cell(w, 0, 1), QStringLiteral("00.000.000.0-000.000 / JL. PASAR BARU 5 KUDUS"));
        // Sorted by NPWP, the nil one first. That the number ending in 46 stands before the one
        // ending in 45 shows that the NTPP plays no part in the opening order.
        QCOMPARE(column(w, 3), QStringList({Nil, "4444444444444444", "4444444444444446", "4444444444444445"}));
        QCOMPARE(cell(w, 1, 4), QStringLiteral("2.500.000"));
        QCOMPARE(cell(w, 1, 5), QStringLiteral("PIB 0042"));

        // Nama: descending, then ascending; No., PPh and Keterangan change nothing.
        clickHeader(w, 2);
        QCOMPARE(column(w, 2), QStringList({"TOKO MAJU", "PT ANGKUTAN JAYA", "CV SUMBER REJEKI", "CV SUMBER REJEKI"}));
        // Besides leaving the rows alone, these columns must not turn the direction. If each did,
        // three turns and the next click on the name would end in descending order, and the name
        // expected on top below would be last.
        for (int c : {0, 4, 5}) {
            clickHeader(w, c);
            QCOMPARE(cell(w, 0, 2), QStringLiteral("TOKO MAJU"));
        }
        clickHeader(w, 2);
        QCOMPARE(cell(w, 0, 2), QStringLiteral("CV SUMBER REJEKI"));

        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        boxes.answer(MsgResult::Yes, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        // Taken off right after the click and before the comparison, so that a mismatch cannot
        // leave this sink in place for later tests.
        cReportPrinter::setSink(nullptr);
        QCOMPARE(sink->calls, QStringList{QStringLiteral("preview D.1.1.32.03 05/2007")});
        // No answer is queued because nothing was typed. The header is stored all the same, as the
        // last check shows.
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
        QCOMPARE(header().text(QStringLiteral("NPWP_PMG")), Npwp);
    }

    // The numbers have 15 digits except in the last row, so in the first two it is not the length
    // that is refused.
    void collectorNpwpChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // Nine zeros followed by other digits: being nil is judged by the first nine, and what
        // follows does not rescue the number.
        QTest::newRow("nil before the rest") << "000000000123456"
                                             << "Data NPWP Pemungut Tidak Boleh Nihil";
        // The office code is the tenth to twelfth digit, 000 here.
        QTest::newRow("office 000") << "012345678000123"
                                    << "Kode KPP Tidak Valid";
        QTest::newRow("short") << "01312166009"
                               << "Data NPWP Pemungut Harus 15 Karakter";
    }
    void collectorNpwpChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        collected();
        QPointer<frmD113203> w = collectedList(NotCollector);
        Drive::Boxes boxes;
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        QVERIFY(Drive::find(w, "cmdCetak")->isHidden());
        QVERIFY(Drive::find(w, "cmdWP")->isVisible());
        boxes.answer(MsgResult::Ok, refusal);
        Drive::typeIn(Drive::find(w, "mskNPWP"), typed);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        // The refused number would stop a normal close, so the window is deleted directly while
        // host and database still exist.
        delete w.data();
    }

    // No collector yet: closing offers to close without one, and Tidak keeps
    // the window with its menus locked; an unregistered one is added as a
    // collector by the quick add, found, and stored when the list closes.
    void namingTheCollector()
    {
        TestDb db;
        FakeHost host;
        // No payments and no header are set up, so the list starts without a collector.
        profile();
        setUpReturn();
        QPointer<frmD113203> w = collectedList(NotCollector);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::No, Incomplete);
        // The click takes the focus out of the empty NPWP box, yet that must not raise the "Harus
        // Diisi" kind of message: the one box expected is the closing question.
        Drive::click(Drive::find(w, "cmdTutup")); // no check of the box left: the closing check
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(w && !w->isClosed());
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWP"));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh")));

        // The message answer and the dialog's keystrokes are in place before Enter, because both
        // come up while that key is handled.
        boxes.answer(MsgResult::Ok, QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar"));
        Drive::whenShown(QStringLiteral("frmInputDataWP"), [](QWidget *) {
            Drive::type(QStringLiteral("bank devisa"));
            Drive::tab();
            Drive::type(QStringLiteral("jl. thamrin 1"));
            Drive::tab();
            Drive::alt('O');
        });
        Drive::typeIn(Drive::find(w, "mskNPWP"), QStringLiteral("013121660091000"));
        Drive::enter();
        QCOMPARE(box(w, 7)->text(), QStringLiteral("BANK DEVISA"));
        // The first Enter ended in the quick add and filled in the name. The second finds the
        // partner that was just stored and lets the focus go on.
        Drive::enter(); // registered now: on to the list
        QCOMPARE(Drive::focusName(), QStringLiteral("lvFinal"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
        // 1 marks the partner as a collector, which is set by the quick add and not typed.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral(
                         "SELECT JENIS_WP_PARTNER FROM PARTNER_INFO WHERE NPWP_PARTNER = '013121660091000'"))
                     .toInt(),
                 1);
        // The header is read back from the database, so this shows what closing stored and not
        // just what the window displayed.
        QCOMPARE(header().text(QStringLiteral("NPWP_PMG")), QStringLiteral("013121660091000"));
        QCOMPARE(header().text(QStringLiteral("ALAMAT_PMG")), QStringLiteral("JL. THAMRIN 1"));
    }

    // An empty collector block never keeps the window: every way of closing
    // offers to close without it; Ya closes, unlocks the menus and stores no
    // collector.
    void emptyCollectorBlockCanBeLeft_data()
    {
        // The number selects the case in the switch of the test below; both have to be extended
        // together.
        QTest::addColumn<int>("way");
        QTest::newRow("Tutup clicked") << 0;
        QTest::newRow("Alt+T") << 1;
        QTest::newRow("close box") << 2;
        QTest::newRow("Escape") << 3;
    }
    void emptyCollectorBlockCanBeLeft()
    {
        QFETCH(int, way);
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        QPointer<frmD113203> w = collectedList(NotCollector);
        Drive::Boxes boxes;
        // Checked first, so that the unlocked menus at the end are known to be the result of
        // closing.
        QVERIFY(host.menusLocked());
        boxes.answer(MsgResult::Yes, Incomplete);
        switch (way) {
        case 0:
            Drive::click(Drive::find(w, "cmdTutup"));
            break;
        case 1:
            Drive::alt('T');
            break;
        case 2:
            // Closes the frame in the client area, as its close box does, without going through
            // the Tutup button.
            w->subWindow()->close();
            break;
        case 3:
            Drive::escape();
            break;
        }
        // Some ways of closing finish only when pending events have run, so the checks wait for
        // that.
        Drive::settle();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The queued answer was used up, so the question really was asked. A window that closed
        // silently would be caught here.
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(!w || w->isClosed());
        QVERIFY(host.menusUnlocked());
        QVERIFY(storedCollector().isEmpty());
    }

    // Tab out of the collector's NPWP fills its name and address as Enter does.
    void tabFillsTheCollector()
    {
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        const Partner p =
            partner(QStringLiteral("013121660091000"), QStringLiteral("BANK DEVISA"), QStringLiteral("JL. THAMRIN 1"));
        // The partner is registered beforehand, so leaving the box finds it and neither the
        // message nor the quick add comes up.
        cPartnerInfo().insert(p);
        QPointer<frmD113203> w = collectedList(NotCollector);
        Drive::Boxes boxes;
        Drive::typeIn(Drive::find(w, "mskNPWP"), p.npwp);
        Drive::tab();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(w, 7)->text(), p.nama);
        QCOMPARE(box(w, 4)->text(), p.alamat);
        QCOMPARE(Drive::focusName(), QStringLiteral("lvFinal"));
        // The typed collector counts as a change, so closing asks; Tidak closes as well but drops
        // it.
        boxes.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
        QVERIFY(storedCollector().isEmpty()); // Tidak: not stored
    }

    // With 100 rows to a page, 200 payments end on a full second page, 250 on a third with 50
    // rows, and none at all still gives one page.
    void paging_data()
    {
        QTest::addColumn<int>("payments");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastRows");
        QTest::newRow("none") << 0 << "Halaman 1 Dari 1 Halaman" << 0;
        QTest::newRow("200") << 200 << "Halaman 2 Dari 2 Halaman" << 100;
        QTest::newRow("250") << 250 << "Halaman 3 Dari 3 Halaman" << 50;
    }
    void paging()
    {
        // Hides nothing of the import fixture's setup but fixes how many rows there are: the
        // collected() payments are left out, so that the counts are exactly those of the row.
        QFETCH(int, payments);
        QFETCH(QString, last);
        QFETCH(int, lastRows);
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        manyPayments(payments);
        QPointer<frmD113203> w = collectedList();
        auto *page = Drive::find<QLabel>(w, "txtPageFinal");
        Drive::click(Drive::find(w, "cmdFirstLastPgFinal(1)"));
        QCOMPARE(page->text(), last);
        QCOMPARE(view(w)->model()->rowCount(), lastRows);
        // The No. column starts again on each page: with 250 payments the last row reads 50, not
        // 250. The empty case is skipped because row -1 does not exist.
        if (lastRows > 0)
            QCOMPARE(cell(w, lastRows - 1, 0), QString::number(lastRows));
        w->closeWindow();
    }

    // Two payments under the nil NTPP: Ubah opens the ticked one by its
    // sequence, Hapus deletes the ticked one alone.
    void nilNtppReachedBySequence()
    {
        TestDb db;
        FakeHost host;
        collected();
        // A second payment with the nil NTPP and nil NPWP. It is the fifth, so it gets sequence 5,
        // next to sequence 3 of the fixture.
        collect(Nil, 5000, 125, QStringLiteral("000000000000000"), QStringLiteral("TOKO BARU"));
        QPointer<frmD113203> w = collectedList();
        Drive::Boxes boxes;
        // Its NPWP ties with that of the first row, and it comes directly after it.
        QCOMPARE(cell(w, 1, 2), QStringLiteral("TOKO BARU"));
        clickRow(w, 1);
        Drive::click(Drive::find(w, "cmdUbahLvFinal"));
        auto *e = active<PaymentWindow>(host);
        QVERIFY(e);
        QCOMPARE(e->objectName(), QStringLiteral("frmPPh22Impor"));
        // The NTPP would fit two records; the sequence shows that the ticked one was opened.
        QCOMPARE(e->dSeqNumber, 5.0);
        QCOMPARE(box(e, 2)->text(), QStringLiteral("TOKO BARU"));
        Drive::click(Drive::find(e, "cmdTutup"));
        // Closing the entry window brings up the list again, so it is fetched anew instead of
        // using the earlier pointer.
        auto *l = active<frmD113203>(host);
        QVERIFY(l);
        clickRow(l, 0); // TOKO MAJU, sequence 3
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(l, "cmdHapusLvFinal"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // GROUP_CONCAT joins the sequences left under the nil NTPP. "5" means that 3 alone is
        // gone; a delete by NTPP would have removed both.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT GROUP_CONCAT(SEQ) FROM DAT_SSP_PPh22 WHERE NOBUKTI = ?"), {Nil})
                     .toString(),
                 QStringLiteral("5"));
        // 6.425.925 + 125 for the added payment - 833.333 for the deleted one = 5.592.717.
        QCOMPARE(box(l, 1)->text(), QStringLiteral("5.592.717"));
        l->closeWindow();
    }

    // An older revision: Baru and Hapus off, Lihat opens the payment, which cannot be saved.
    void readOnlyRevision()
    {
        TestDb db;
        FakeHost host;
        collected();
        // The false makes the period one that cannot be edited.
        QPointer<frmD113203> w = collectedList(QStringLiteral("Pemungut"), false);
        QVERIFY(!Drive::find(w, "cmdBaruLvFinal")->isEnabled());
        QVERIFY(!Drive::find(w, "cmdHapusLvFinal")->isEnabled());
        auto *edit = Drive::find<QPushButton>(w, "cmdUbahLvFinal");
        QCOMPARE(edit->text(), QStringLiteral("&Lihat"));
        clickRow(w, 1);
        Drive::click(edit);
        auto *e = active<PaymentWindow>(host);
        QVERIFY(e);
        // Lihat opens the same entry window as Ubah, so what protects the payment there is that
        // Simpan is disabled.
        QVERIFY(!Drive::find(e, "cmdSimpan")->isEnabled());
        QCOMPARE(box(e, 0)->text(), QStringLiteral("4444444444444444"));
        Drive::click(Drive::find(e, "cmdTutup"));
        // Viewing must not leave an empty payment behind, that is, one with the document number
        // '-' and sequence 0.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '-' AND SEQ = 0 AND"
                                            " KD_FORM = 'PPh22Impor'"))
                     .toInt(),
                 0);
        active<frmD113203>(host)->closeWindow();
    }

    // The self-paid list: its columns, criteria, clicks, header and Cetak.
    void selfPaidList()
    {
        TestDb db;
        FakeHost host;
        selfPaid();
        // Adds gross 1.000 and tax 10, dated the 28th. They are the odd 1.000 and 10 at the end of
        // the totals checked below, and the date makes the order by date differ from the order by
        // NTPP.
        paySelf(QStringLiteral("5555555555555554"), 1000, 10, QStringLiteral("PIB-1"), 28);
        // The leading :: is needed: inside this method the plain name would find the method itself
        // and not the helper that opens the window.
        QPointer<frmDPPh22DbyrSdr> w = ::selfPaidList();
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)"));
        QCOMPARE(headers(w), QStringList({"No.", "NTPP", "Jumlah Penghasilan (Rp.)", "Jumlah PPh (Rp.)", "Tanggal SSP",
                                          "Nomor PIB", "Sequence"}));
        QCOMPARE(criteria(w), QStringList({"Semua Data", "NTTP"}));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        QCOMPARE(box(w, 0)->text(), QStringLiteral("01.020.304.0-506.000"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("58.001.000"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("1.850.010"));
        // The taxpayer paid this itself, so the window has no collector block at all, not just a
        // hidden one.
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("mskNPWP")));
        QCOMPARE(column(w, 1), QStringList({Nil, "5555555555555554", "5555555555555555"}));
        QCOMPARE(cell(w, 2, 5), QStringLiteral("PIB-000123"));
        QVERIFY(view(w)->isColumnHidden(6));
        // Opens ascending by NTPP, with the nil one first, so this click turns the order round.
        clickHeader(w, 1); // NTPP descending
        QCOMPARE(column(w, 1), QStringList({"5555555555555555", "5555555555555554", Nil}));
        clickHeader(w, 4); // the date, flipped: ascending
        QCOMPARE(column(w, 4), QStringList({"21/05/2007", "25/05/2007", "28/05/2007"}));
        for (int c : {3, 5}) { // neither sorts nor turns the direction
            clickHeader(w, c);
            QCOMPARE(cell(w, 0, 4), QStringLiteral("21/05/2007"));
        }
        // Descending now, which proves that the clicks on 3 and 5 left the direction alone. The
        // nil NTPP, dated the 25th, stays in the middle row and is the one deleted below.
        clickHeader(w, 4);
        QCOMPARE(cell(w, 0, 4), QStringLiteral("28/05/2007"));

        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        // Tidak to the preview gives a call recorded as "print", where Ya gives "preview".
        boxes.answer(MsgResult::No, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        cReportPrinter::setSink(nullptr);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(sink->calls, QStringList{QStringLiteral(
                                  "print DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri) 05/2007")});
        // Hapus of the nil-NTPP row, then closing asks nothing.
        QCOMPARE(cell(w, 1, 1), Nil);
        clickRow(w, 1);
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapusLvFinal"));
        // 1.850.010 less the 600.000 of the deleted row.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("1.250.010"));
        // A delete is stored at once and does not count as an unsaved change, so no answer is
        // queued for closing.
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
    }
};

// The moc output has to follow the class, as Q_OBJECT is used in a .cpp file.
ZZ_TEST(FrmD113203Test)
#include "frmD113203_test.moc"
