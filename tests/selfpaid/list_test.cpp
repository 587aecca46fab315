// The self-paid payment lists and the trade office's return, driven by keys
// and clicks: pages, sorting, search, row range, Ubah's lookup, Hapus,
// Cetak with its signer, and the return's dates.
#include "tests/selfpaid/SelfPaidWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/ListWindow.h"
#include "common/PaymentWindow.h"

#include "library/core/LibraryCallLog.h"
#include "library/documents/PaymentRecord.h"
#include "selfpaid/Register.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace SelfPaidWindows;

namespace {
// `n` stored shipping payments dated 1..28 May, NTPP 5000000000000001 on.
void shippingRows(int n)
{
    profile();
    // The CTE makes the numbers 1 to n, but its seed row 1 is there even when n is 0, so the final
    // i <= ? is what leaves the table empty then. That is why n is bound twice, first and last,
    // with the taxpayer's number between. 7 divides 28, so the days run 8, 15, 22, 1 and round
    // again: row 4 falls on 1 May, row 30 on 1 + 210 % 28 = 15 May. Many rows therefore share a
    // date, while each NTPP is different.
    cDataGateway().ExecSQL(
        QStringLiteral(
            "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ?)"
            " INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI,"
            " KD_JENIS_PAJAK, PENJUALAN, SEQ, TGL_PUNGUT, JMLBRUTO, PPH, NPWP_PMG)"
            " SELECT ?, 'FImblnPelPenLN', '08', 5, 2007, 0, printf('5%015d', i), '118', '', i,"
            " printf('2007-05-%02d', 1 + (i * 7) % 28), 1000 * i, 10 * i, ? FROM k WHERE i <= ?"),
        {n, Npwp, Npwp, n});
}

// Opens the list the way a test needs it: windows registered, period set, form code set, then
// created by name and shown. The period and form code go in before create(), so the window finds
// them when it loads. The result is a QPointer, which turns null if closing deletes the window.
QPointer<ListWindow> openList(Kind kind, bool editable = true)
{
    registerAllWindows();
    registerSelfPaidWindows(); // the real lists again, whatever another test put in their place
    windowPeriod(kind, editable);
    // The list's form code is the payment's with its first letter replaced by D, so FImblnPelPenLN
    // becomes DImblnPelPenLN.
    App().strKdForm = QStringLiteral("D") + SelfPaidPayment::formOf(kind).kdForm.mid(1);
    // Indexed by int(kind) below, so the names must stand in the order of Kind's values. A new
    // kind needs its name here too, or the index runs past the end.
    const char *names[] = {"frmDSewaTanahBangunan", "frmDJasaKonstruksi", "frmDImbalanPelPenLN", "frmDWklDagang"};
    auto *w = qobject_cast<ListWindow *>(WindowRegistry::create(QString::fromLatin1(names[int(kind)])));
    Drive::show(w);
    return w;
}

QTableView *view(ListWindow *w)
{
    return Drive::find<QTableView>(w, "lvFinal");
}
QString pageText(ListWindow *w)
{
    return Drive::find<QLabel>(w, "txtPageFinal")->text();
}

QString cellText(ListWindow *w, int row, int column)
{
    return view(w)->model()->index(row, column).data().toString();
}

// Gives the checked rows counted from 1, so the result compares directly with the numbers typed
// into the range boxes. It sees just the rows the model holds now, which is the current page.
QList<int> checkedRows(ListWindow *w)
{
    QList<int> out;
    for (int r = 0; r < view(w)->model()->rowCount(); ++r)
        if (view(w)->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << r + 1;
    return out;
}

void clickHeader(ListWindow *w, int column)
{
    // The header takes mouse events on its viewport, and sectionViewportPosition allows for
    // horizontal scrolling. Half the section's width is added to hit its middle, away from the
    // edges where a press would start a resize.
    QHeaderView *header = view(w)->horizontalHeader();
    Drive::click(header->viewport(), QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                            header->height() / 2));
}

void clickRow(ListWindow *w, int row)
{
    const QModelIndex at = view(w)->model()->index(row, 2);
    // Scrolling has to come first: visualRect is in viewport coordinates, and for a row out of
    // view its centre would lie outside the area that can be clicked.
    view(w)->scrollTo(at);
    Drive::click(view(w)->viewport(), view(w)->visualRect(at).center());
}

// The boxes act on their text when focus leaves them, so the Tab is part of the entry and not just
// a move to the next control.
void typeAndLeave(QWidget *box, const QString &text)
{
    Drive::typeIn(box, text);
    Drive::tab();
}
} // namespace

class SelfPaidListTest : public QObject
{
    Q_OBJECT
private slots:
    // The page size is 100. 250 rows give three pages with 50 on the last. 200 is an exact
    // multiple and must not add an empty third page, while 201 must open one for a single row. An
    // empty list still counts as page 1 of 1.
    void paging_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<int>("lastRows");
        QTest::newRow("250") << 250 << "Halaman 1 Dari 3 Halaman" << 50;
        QTest::newRow("200") << 200 << "Halaman 1 Dari 2 Halaman" << 100;
        QTest::newRow("201") << 201 << "Halaman 1 Dari 3 Halaman" << 1;
        QTest::newRow("none") << 0 << "Halaman 1 Dari 1 Halaman" << 0;
    }
    void paging()
    {
        QFETCH(int, rows);
        QFETCH(QString, firstPage);
        QFETCH(int, lastRows);
        TestDb db;
        FakeHost host;
        shippingRows(rows);
        QPointer<ListWindow> w = openList(Kind::Shipping);
        Drive::Boxes boxes;
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        QCOMPARE(pageText(w), firstPage);
        QCOMPARE(view(w)->model()->rowCount(), qMin(rows, 100));
        QVERIFY(view(w)->isColumnHidden(5)); // "Sequence"
        Drive::click(Drive::find(w, "cmdFirstLastPgFinal(1)"));
        QCOMPARE(view(w)->model()->rowCount(), lastRows);
        // Row numbers start again on each page: with 250 rows the last page is numbered 1 to 50,
        // not 201 to 250. With no rows there is no cell to read, hence the guard.
        if (lastRows > 0) {
            QCOMPARE(cellText(w, 0, 0), QStringLiteral("1"));
            QCOMPARE(cellText(w, lastRows - 1, 0), QString::number(lastRows));
        }
        // An empty page size and a zero are both refused: the message comes, the old 100 returns
        // and focus goes back to the box. The answer is queued before the Tab because the message
        // appears while the Tab is being handled.
        for (const QString &refused : {QString(), QStringLiteral("0")}) {
            boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
            typeAndLeave(Drive::find(w, "txtDataFinal"), refused);
            QCOMPARE(Drive::find<QLineEdit>(w, "txtDataFinal")->text(), QStringLiteral("100"));
            QCOMPARE(Drive::focusName(), QStringLiteral("txtDataFinal"));
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // Only "Tanggal SSP" and "NTPP" sort, the direction turning at every such
    // click; the search on NTPP, "Semua Data" emptying the keyword.
    void sortAndSearch()
    {
        TestDb db;
        FakeHost host;
        shippingRows(30);
        QPointer<ListWindow> w = openList(Kind::Shipping);
        QCOMPARE(cellText(w, 0, 4), QStringLiteral("5000000000000001"));
        // Takes NTPP and date of the first row together. Several rows share a date, so the date
        // alone could hide a change of order.
        const auto order = [&] { return cellText(w, 0, 4) + QLatin1Char(' ') + cellText(w, 0, 3); };
        // The list opens ascending and one direction serves both columns. This click turns it to
        // descending, so row 30 leads. The next click, on the date, turns it back to ascending and
        // gives 01/05, and the one after gives 22/05, the latest day shippingRows makes.
        clickHeader(w, 4);
        QCOMPARE(order(), QStringLiteral("5000000000000030 15/05/2007"));
        clickHeader(w, 3);
        QCOMPARE(cellText(w, 0, 3), QStringLiteral("01/05/2007"));
        clickHeader(w, 3);
        QCOMPARE(cellText(w, 0, 3), QStringLiteral("22/05/2007"));
        const QString before = order();
        for (int c : {0, 1, 2}) {
            clickHeader(w, c);
            QCOMPARE(order(), before);
        }

        auto *criterion = Drive::find<QComboBox>(w, "cmbCariLvFinal");
        QCOMPARE(criterion->itemText(1), QStringLiteral("NTTP"));
        criterion->setCurrentIndex(1);
        // Thirteen digits of a sixteen-digit number: the search matches part of an NTPP. Among the
        // 30 rows just 5000000000000012 contains them.
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QStringLiteral("0000000000012"));
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        QCOMPARE(view(w)->model()->rowCount(), 1);
        QCOMPARE(cellText(w, 0, 4), QStringLiteral("5000000000000012"));
        // The keyword is still in its box here. Searching with the first criterion has to clear it
        // and bring back all 30 rows, not filter by what was left there.
        criterion->setCurrentIndex(0);
        Drive::click(Drive::find(w, "cmdCariLvFinal"));
        QCOMPARE(Drive::find<QLineEdit>(w, "txtCariLvFinal")->text(), QString());
        QCOMPARE(view(w)->model()->rowCount(), 30);
        w->closeWindow();
    }

    // Ten rows are listed. The ends may come in either order, 0 and an empty box count as 1, and
    // an end past the list stops at its last row, so 12 becomes 10. "5 and empty" is thus 5 and 1,
    // which put in order marks rows 1 to 5.
    void rowRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("3-7") << "3"
                             << "7" << 3 << 7;
        QTest::newRow("7-3") << "7"
                             << "3" << 3 << 7;
        QTest::newRow("4-4") << "4"
                             << "4" << 4 << 4;
        QTest::newRow("0 is 1") << "0"
                                << "2" << 1 << 2;
        QTest::newRow("empty and 12") << ""
                                      << "12" << 1 << 10;
        QTest::newRow("5 and empty") << "5"
                                     << "" << 1 << 5;
    }
    void rowRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, first);
        QFETCH(int, last);
        TestDb db;
        FakeHost host;
        shippingRows(10);
        QPointer<ListWindow> w = openList(Kind::Shipping);
        // Ticking the box puts focus in Text6, so the typing that follows needs no target. The
        // first Tab leads on to the second box, and the second Tab leaves that one, after which
        // the range is marked.
        Drive::click(Drive::find(w, "Check3"));
        QCOMPARE(Drive::focusName(), QStringLiteral("Text6"));
        Drive::type(from);
        Drive::tab();
        Drive::type(to);
        Drive::tab();
        QList<int> expected;
        for (int i = first; i <= last; ++i)
            expected << i;
        QCOMPARE(checkedRows(w), expected);
        w->closeWindow();
    }

    // A range marked, then a search that finds nothing: "Baris :" goes off
    // and its boxes close empty, out of reach of the keys.
    void aSearchFindingNothingClosesTheRange()
    {
        TestDb db;
        FakeHost host;
        shippingRows(10);
        QPointer<ListWindow> w = openList(Kind::Shipping);
        Drive::click(Drive::find(w, "Check3"));
        Drive::type(QStringLiteral("2"));
        Drive::tab();
        Drive::type(QStringLiteral("4"));
        Drive::tab();
        QCOMPARE(checkedRows(w), (QList<int>{2, 3, 4}));
        Drive::click(Drive::find(w, "cmbCariLvFinal"));
        if (Drive::focused() != Drive::find(w, "cmbCariLvFinal"))
            Drive::escape();      // the list opened by the click
        Drive::key(Qt::Key_Down); // "NTTP"
        // The stored numbers end in 1 to 10 after a run of zeros, so 999 occurs in none of them.
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QStringLiteral("999"));
        Drive::enter();
        Drive::enter(); // to the search button
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdCariLvFinal"));
        Drive::key(Qt::Key_Space);
        QCOMPARE(pageText(w), QStringLiteral("Halaman 1 Dari 1 Halaman"));
        QVERIFY(!Drive::find<QCheckBox>(w, "Check3")->isChecked());
        // A disabled box cannot take focus, so no key can reach it. The text must be gone as well,
        // or the old 2 and 4 would show for a list without rows.
        for (const char *name : {"Text6", "Text7"}) {
            auto *box = Drive::find<QLineEdit>(w, QString::fromLatin1(name));
            QVERIFY2(!box->isEnabled() && box->text().isEmpty(), name);
        }
        w->closeWindow();
    }

    // Ubah finds each listed payment once, by its cells (the rent's location
    // too), and hands its sequence over; a vanished one reopens the list.
    void ubahFindsTheRowsPayment()
    {
        TestDb db;
        FakeHost host;
        payments();
        // Each row gets a list of its own, since opening an entry and closing it again changes
        // which windows are up.
        for (int row : {0, 1}) {
            QPointer<ListWindow> w = openList(Kind::Rent);
            QCOMPARE(cellText(w, row, 1),
                     row == 0 ? QStringLiteral("RUKO BLOK A (120 M2)") : QStringLiteral("GUDANG; SISI UTARA"));
            clickRow(w, row);
            Drive::click(Drive::find(w, "cmdUbahLvFinal"));
            PaymentWindow *entry = nullptr;
            // The click returns no window, so the entry is looked for among the application's
            // widgets. Hidden ones are passed over, because an earlier entry may still exist.
            for (QWidget *x : QApplication::allWidgets())
                if (auto *p = qobject_cast<PaymentWindow *>(x); p && p->isVisible())
                    entry = p;
            QVERIFY(entry);
            QCOMPARE(entry->objectName(), QStringLiteral("frmFSewaTanahBangunan"));
            // Rows count from 0 and sequences from 1. The number handed over and the one in the
            // loaded record are checked separately, as the entry could receive the right sequence
            // and still load another payment.
            QCOMPARE(entry->dSeqNumber, double(row + 1));
            if (row == 0)
                QCOMPARE(box(entry, 1)->text(), QStringLiteral("RUKO BLOK A (120 M2)"));
            QCOMPARE(entry->record()->seq(), row + 1);
            entry->closeWindow(); // shows the list again
            Drive::settle();
            // The list that came back has to go as well, or the next round would begin with two of
            // them open.
            QVERIFY(ChildWindow::closeAll());
            Drive::settle();
        }
        // The list is opened before the UPDATE on purpose: its cells keep the old location while
        // the table already holds LAIN, so a lookup by those cells finds nothing.
        QPointer<ListWindow> w = openList(Kind::Rent);
        cDataGateway().ExecSQL(
            QStringLiteral("UPDATE DAT_SSP_PPh22 SET LOKASI = 'LAIN' WHERE NOBUKTI = '1000000000000001'"));
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        clickRow(w, 0);
        Drive::click(Drive::find(w, "cmdUbahLvFinal"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The new location in the cell shows that the list was read again after the message, not
        // merely left standing.
        QCOMPARE(cellText(w, 0, 1), QStringLiteral("LAIN"));
        QCOMPARE(App().intBaru, qint16(1));
        w->closeWindow();
    }

    // Hapus deletes exactly the checked payments and says how many.
    void hapus()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<ListWindow> w = openList(Kind::Shipping);
        Drive::Boxes boxes;
        Drive::click(Drive::find(w, "Check1"));
        // Refusing the question must leave both payments in place.
        boxes.answer(MsgResult::No, QStringLiteral("Akan Dihapus"));
        Drive::click(Drive::find(w, "cmdHapusLvFinal"));
        QCOMPARE(view(w)->model()->rowCount(), 2);
        clickRow(w, 0); // the nil NTPP, sequence 2
        // Two messages follow one click, the question and then the count, so the answers are
        // queued in the order they appear.
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Dihapus"))
            .answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapusLvFinal"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(view(w)->model()->rowCount(), 1);
        QCOMPARE(cellText(w, 0, 4), QStringLiteral("1111222233334444"));
        // The total follows the deletion: what is left is the tax of the one remaining payment.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("13.200.000"));
        w->closeWindow();
    }

    // The read-only revision: Baru and Hapus off, Lihat; the return's pickers off.
    void readOnlyRevision()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<ListWindow> w = openList(Kind::TradeOffice, false);
        QVERIFY(!Drive::find(w, "cmdBaruLvFinal")->isEnabled());
        QVERIFY(!Drive::find(w, "cmdHapusLvFinal")->isEnabled());
        QCOMPARE(Drive::find<QPushButton>(w, "cmdUbahLvFinal")->text(), QStringLiteral("&Lihat"));
        QVERIFY(!Drive::find(w, "dtTglSetor")->isEnabled());
        QVERIFY(!Drive::find(w, "dtTglLapor")->isEnabled());
        w->closeWindow();
        // Opening and closing a read-only return must not write its header row as a side effect,
        // so the table is counted after the window has closed.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DWklDagang'")), 0);
    }

    // Leaving either picker stores both dates; the signer goes back to
    // "Pejabat" at every activation and reaches the print either way.
    void tradeOfficeReturn()
    {
        TestDb db;
        FakeHost host;
        payments();
        // The sink takes the place of real output and counts what reaches it. It is set on the
        // class, not on an object, so it outlives this function unless it is taken out at the end.
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<ListWindow> w = openList(Kind::TradeOffice);
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("14.545.455"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("64.000"));
        QCOMPARE(cellText(w, 1, 1), QStringLiteral("PT IMPOR JAYA / JL. PELABUHAN 9"));
        auto *setor = Drive::find<QDateEdit>(w, "dtTglSetor");
        auto *lapor = Drive::find<QDateEdit>(w, "dtTglLapor");
        QCOMPARE(setor->date(), QDate(2007, 5, 1));
        QCOMPARE(lapor->date(), QDate(2007, 6, 1));
        Drive::typeDate(setor, QDate(2007, 6, 12));
        Drive::tab(); // leaving the picker stores both dates
        // A second record is read from the database, because the window's own fields would show
        // the new date whether it was stored or not. The reporting date, not touched, must come
        // through unchanged.
        cDWklDagang stored;
        stored.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(stored.GetTglSetor(), QDate(2007, 6, 12));
        QCOMPARE(stored.GetTglLapor(), QDate(2007, 6, 1));

        Drive::click(Drive::find(w, "optTTd(1)"));
        QVERIFY(Drive::find<QRadioButton>(w, "optTTd(1)")->isChecked());
        LibraryCallLog log;
        // The same button does both: Ya previews and Tidak prints.
        boxes.answer(MsgResult::Yes, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        boxes.answer(MsgResult::No, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Month, year, "-" and revision identify the return. The signer follows as a remark, Kuasa
        // for the second option, and the preview also gets a flag that is false for it. With the
        // first option the remark is empty and the flag true, as the later call shows.
        QCOMPARE(log.calls(),
                 (QStringList{
                     QStringLiteral("cReportPrinter.PreviewReport(%1, DWklDagang, 5, 2007, -, 0, Kuasa, false, 1)")
                         .arg(Npwp),
                     QStringLiteral("cReportPrinter.PrintReport(%1, DWklDagang, 5, 2007, -, 0, Kuasa)").arg(Npwp)}));
        QCOMPARE(sink->calls.size(), 2);
        // Another activation: "Pejabat" again, the dates read anew.
        w->closeWindow();
        w = openList(Kind::TradeOffice);
        QVERIFY(Drive::find<QRadioButton>(w, "optTTd(0)")->isChecked());
        // The date comes from storage and so survives the reopening, while the signer's choice
        // does not.
        QCOMPARE(Drive::find<QDateEdit>(w, "dtTglSetor")->date(), QDate(2007, 6, 12));
        log.clear();
        boxes.answer(MsgResult::Yes, QStringLiteral("Di Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        // value(0) gives an empty string when nothing was logged, so a missing preview shows as a
        // failed comparison and not as an index out of range.
        QCOMPARE(log.calls().value(0),
                 QStringLiteral("cReportPrinter.PreviewReport(%1, DWklDagang, 5, 2007, -, 0, , true, 1)").arg(Npwp));
        w->closeWindow();
        cReportPrinter::setSink(nullptr);
    }

    // A date typed and its picker not left: closing asks. Ya stores both
    // dates, Tidak keeps the stored ones, Batal stays in the picker.
    void tradeOfficeDatesTypedAndClosed_data()
    {
        // The answer travels as an int, a type QTest can hold without further registration, and is
        // cast back where it is used.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QDate>("stored");
        QTest::newRow("Ya") << int(MsgResult::Yes) << QDate(2007, 6, 12);
        QTest::newRow("Tidak") << int(MsgResult::No) << QDate(2007, 5, 1);
        QTest::newRow("Batal") << int(MsgResult::Cancel) << QDate(2007, 5, 1);
    }
    void tradeOfficeDatesTypedAndClosed()
    {
        QFETCH(int, answer);
        QFETCH(QDate, stored);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<ListWindow> w = openList(Kind::TradeOffice);
        Drive::Boxes boxes;
        auto *setor = Drive::find<QDateEdit>(w, "dtTglSetor");
        Drive::typeDate(setor, QDate(2007, 6, 12));
        const QString asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
        boxes.answer(MsgResult(answer), asked);
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // No answer left over proves that the question was really asked. A clean failure list
        // alone would not tell a silent close from an answered one.
        QCOMPARE(boxes.pending(), 0);
        if (answer == int(MsgResult::Cancel)) {
            QVERIFY(w && !w->isClosed());
            QCOMPARE(Drive::focusName(), QStringLiteral("dtTglSetor"));
            // No answer is queued for the second close, so a question asked again would be
            // reported as a failure. The expected date changes to 12 June, since leaving the
            // picker has stored it.
            Drive::tab(); // left now: stored, nothing more to ask
            stored = QDate(2007, 6, 12);
            Drive::click(Drive::find(w, "cmdTutup"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        // Closing may delete the window, which empties the QPointer, or just mark it closed.
        // Either will do.
        QVERIFY(!w || w->isClosed());
        QVERIFY(host.menusUnlocked());
        cDWklDagang r;
        r.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(r.GetTglSetor(), stored);
        QCOMPARE(r.GetTglLapor(), QDate(2007, 6, 1));
    }
};

ZZ_TEST(SelfPaidListTest)
#include "list_test.moc"
