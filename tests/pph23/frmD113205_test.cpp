// The Pasal 23/26 certificate list on the May 2007 fixture, driven by clicks.
#include "tests/pph23/Pph23Period.h"
#include "tests/pph23/Pph23Window.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/ListPageModel.h"
#include "common/ListSection.h"
#include "common/WindowRegistry.h"
#include "library/pph23/cD113205.h"
#include "library/printing/cReportPrinter.h"
#include "pph23/Register.h"
#include "pph23/frmD113205.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

using namespace Pph23Period;

namespace {
// Registers the windows on each call, so the list can be created by name whatever ran before. The
// QPointer turns null by itself when the window is deleted, which a plain pointer would not.
QPointer<frmD113205> openList()
{
    registerPph23Windows();
    auto *w = qobject_cast<frmD113205 *>(WindowRegistry::create(QStringLiteral("frmD113205")));
    Drive::show(w);
    return w;
}

// Looks a window up by object name among the host's subwindows. One that is closed but still in
// the list is passed over, so null means that no such window is open.
ChildWindow *shown(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList()) {
        auto *w = qobject_cast<ChildWindow *>(sub->widget());
        if (w && w->objectName() == name && !w->isClosed())
            return w;
    }
    return nullptr;
}

// Section 0 is the upper list, which holds the final certificate beside the Pasal 23 ones; any
// other value gives the Pasal 26 list.
QTableView *view(QWidget *w, int section)
{
    return Drive::find<QTableView>(w, section == 0 ? "lvPasal23" : "lvPasal26");
}

void clickRow(QWidget *w, int section, int row)
{
    QTableView *v = view(w, section);
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the view. The row is the one shown at that place now: sorting or deleting moves certificates
    // to other rows.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 1)).center());
    Drive::settle();
}

void clickHeader(QWidget *w, int section, int column)
{
    QHeaderView *h = view(w, section)->horizontalHeader();
    // Five pixels inside the column's left edge, clear of the border where a press would start
    // resizing.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
    Drive::settle();
}

// Reads the cells as displayed and in their present order, so one comparison covers formatting,
// content and sorting.
QStringList column(QWidget *w, int section, int c)
{
    QStringList out;
    QAbstractItemModel *m = view(w, section)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}
} // namespace

// Each test sets up its own TestDb, host and certificates, then the application state, and opens
// the window last, when all it reads is there. The helpers above return values and check nothing,
// because a failing QCOMPARE leaves only the function it stands in.
class FrmD113205Test : public QObject
{
    Q_OBJECT
private slots:
    void showsBothSectionsWithTheirRemarkAndTotals()
    {
        TestDb db;
        FakeHost host;
        all();
        Win23::period();
        QPointer<frmD113205> w = openList();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26"));
        // The draft is never listed; the final certificate stands in section A.
        QCOMPARE(column(w, 0, 3), QStringList({"000001", "000002", "000003", "000004"}));
        QCOMPARE(column(w, 1, 3), QStringList({"000005", "000006"}));
        QCOMPARE(view(w, 0)->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Keterangan"));
        QCOMPARE(column(w, 0, 7), QStringList({"INV-01", "INV-02", "", "BUNGA"}));
        // The NPWP and the address stand apart, as in the heading.
        const QString npwpAlamat = column(w, 0, 1).first();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d(\\.\\d{3}){2}\\.\\d-\\d{3}\\.\\d{3} / \\S"))
                     .match(npwpAlamat)
                     .hasMatch(),
                 qPrintable(npwpAlamat));
        // The gross of all rows of a certificate: for 000002 it is 5,000,000 + 2,000,000 +
        // 10,000,000 + 100,000,000 = 117,000,000.
        QCOMPARE(column(w, 0, 5), QStringList({"50.000.000", "117.000.000", "38.000.000", "1.000.000"}));
        QCOMPARE(column(w, 1, 6), QStringList({"11.000.000", "11.000.000"}));
        const QStringList header = {"09.254.294.3-407.000", "05",        "2007",        "0",
                                    "206.000.000",          "9.619.500", "145.000.000", "22.000.000"};
        QStringList shownHeader;
        // Boxes 6 and 7 hold gross and tax of section A, 8 and 9 those of section B.
        for (int i : {0, 3, 4, 5, 6, 7, 8, 9})
            shownHeader << w->txtFld(i)->text();
        QCOMPARE(shownHeader, header);
        // Name: descending, ascending; the remark reverses the sort, still by name.
        clickHeader(w, 0, 2);
        // By name from the end: UD CEMPAKA, PT BAGUS, KOPERASI DAMAI, CV ANGGREK.
        QCOMPARE(column(w, 0, 3), QStringList({"000003", "000002", "000004", "000001"}));
        clickHeader(w, 0, 2);
        QCOMPARE(column(w, 0, 3), QStringList({"000001", "000004", "000002", "000003"}));
        clickHeader(w, 0, 7);
        // Sorted by the remark itself, descending, the list would begin with 000002 (INV-02) and
        // end with 000003, which has none.
        QCOMPARE(column(w, 0, 3), QStringList({"000003", "000002", "000004", "000001"}));
        QCOMPARE(w->section(0)->sortColumn(), 2);
        w->closeWindow();
    }

    // A range marked, then a search that finds nothing: "Baris :" goes off
    // and its boxes close empty, out of reach of the keys.
    void aSearchFindingNothingClosesTheRange()
    {
        TestDb db;
        FakeHost host;
        all();
        Win23::period();
        QPointer<frmD113205> w = openList();
        Drive::click(Drive::find(w, "Check3"));
        QCOMPARE(Drive::focusName(), QStringLiteral("Text6"));
        Drive::type(QStringLiteral("1"));
        Drive::tab();
        Drive::type(QStringLiteral("2"));
        Drive::tab();
        // The range typed counts from 1 and the model from 0, so index 1 is the second row, the
        // end of the range 1 to 2.
        QVERIFY(view(w, 0)->model()->index(1, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        Drive::click(Drive::find(w, "cmbCariLvFinal"));
        // An open drop-down list takes the focus from the combo box. It is closed first, so that
        // the Down keys reach the box itself.
        if (Drive::focused() != Drive::find(w, "cmbCariLvFinal"))
            Drive::escape(); // the list opened by the click
        Drive::key(Qt::Key_Down);
        Drive::key(Qt::Key_Down); // "Nama WP"
        Drive::typeIn(Drive::find(w, "txtCariLvFinal"), QStringLiteral("TIDAK ADA"));
        Drive::enter();
        Drive::enter(); // to the search button
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdCariLvFinal"));
        Drive::key(Qt::Key_Space);
        QCOMPARE(view(w, 0)->model()->rowCount(), 0);
        QVERIFY(!Drive::find<QCheckBox>(w, "Check3")->isChecked());
        for (const char *name : {"Text6", "Text7"}) {
            auto *box = Drive::find<QLineEdit>(w, QString::fromLatin1(name));
            QVERIFY2(!box->isEnabled() && box->text().isEmpty(), name);
        }
        Drive::tab(); // the keys pass the closed boxes by
        QVERIFY(Drive::focusName() != QStringLiteral("Text6"));
        w->closeWindow();
    }

    void ubahOpensEachFormInItsWindow_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("editor");
        // Rows count within their section: row 1 of section 0 is 000002, row 3 is the final
        // 000004, and row 1 of section 1 is 000006.
        QTest::newRow("Pasal 23") << 0 << 1 << "frmF113306";
        QTest::newRow("final") << 0 << 3 << "frmF113307";
        QTest::newRow("Pasal 26") << 1 << 1 << "frmF113308";
    }
    void ubahOpensEachFormInItsWindow()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, editor);
        TestDb db;
        FakeHost host;
        all();
        Win23::period();
        QPointer<frmD113205> w = openList();
        Drive::Boxes boxes;
        // Read before the click, because the list is gone once the certificate's window is up.
        const QString number = column(w, section, 3).at(row);
        clickRow(w, section, row);
        Drive::click(Drive::find(w, "cmdUbah"));
        QVERIFY(!shown(host, "frmD113205"));
        auto *cert = qobject_cast<CertificateWindow *>(shown(host, editor));
        QVERIFY(cert);
        // Without its first three letters the window's name is the form code: frmF113306 gives
        // F113306.
        QCOMPARE(App().strKdForm, editor.mid(3));
        QCOMPARE(cert->record()->key().noBukti, number);
        Drive::click(Drive::find(cert, "cmdTutup"));
        // Closing the certificate brings the list back. It is looked up by name again, as it need
        // not be the object that w pointed to.
        QVERIFY(shown(host, "frmD113205"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        shown(host, "frmD113205")->closeWindow();
    }

    void hapusTakesTheBondAttachmentAlong()
    {
        TestDb db;
        FakeHost host;
        all();
        Win23::period();
        // Makes sure the attachment is there at first; otherwise the count of 0 after the deletion
        // would prove nothing.
        QCOMPARE(rows("F113318", "000002"), 1);
        QPointer<frmD113205> w = openList();
        Drive::Boxes boxes;
        clickRow(w, 0, 1); // 000002, with its attachment
        // The answer has to be queued before the click, since the question comes up while the
        // click is still being handled.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QCOMPARE(rows("F113306", "000002"), 1);
        QCOMPARE(w->section(0)->model()->checkedRows(), QList<int>({1})); // still ticked after No
        // Two boxes follow each other in one click, so both answers are queued in that order. The
        // row is not clicked again, as it kept its tick.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QCOMPARE(rows("F113306", "000002"), 0);
        QCOMPARE(rows("F113318", "000002"), 0);
        // 206,000,000 less the 117,000,000 of 000002: the totals follow the deletion.
        QCOMPARE(w->txtFld(6)->text(), QStringLiteral("89.000.000"));
        // The final certificate has no attachment; a Pasal 26 row in the same pass is not taken.
        clickRow(w, 1, 0);
        // With 000002 gone, section A shows 000001, 000003, 000004, so the final certificate has
        // moved from row 3 to row 2.
        clickRow(w, 0, 2); // 000004
        boxes.answer(MsgResult::Yes, QStringLiteral("Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QCOMPARE(column(w, 0, 3), QStringList({"000001", "000003"}));
        QCOMPARE(column(w, 1, 3), QStringList({"000005", "000006"}));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
        // An older revision is only looked at: nothing deleted there, library included.
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK,"
                                              " TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK)"
                                              " VALUES (?, 'F113203', '01', ?, ?, 1, '-', '114')"),
                               {Npwp, Month, Year});
        Win23::period(false);
        w = openList();
        QVERIFY(!Drive::find<QPushButton>(w, "cmdHapus")->isEnabled());
        QCOMPARE(Drive::find<QPushButton>(w, "cmdUbah")->text(), QStringLiteral("&Lihat"));
        w->closeWindow();
        // Calls the library without the window, so the refusal is shown to come from cD113205 too
        // and not only from the disabled button.
        cD113205 list;
        list.OpenList(Npwp, Month, Year, Revision);
        QCOMPARE(list.Delete({QStringLiteral("000001")}), 0);
        QCOMPARE(rows("F113306", "000001"), 1);
    }

    void cetakPrintsTheTickedRowsOfItsOwnSectionOrTheList()
    {
        TestDb db;
        FakeHost host;
        all();
        Win23::period();
        auto sink = std::make_shared<RecordingSink>();
        // The sink belongs to cReportPrinter as a whole and not to one window, so it is in place
        // before the first print and taken out at the end.
        cReportPrinter::setSink(sink);
        QPointer<frmD113205> w = openList();
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Salah Satu Menu Cetak"));
        Drive::click(Drive::find(w, "cmdCetak"));
        // Option 3 while only section B has a ticked row: nothing.
        Drive::click(Drive::find(w, "Opt(3)"));
        clickRow(w, 1, 0);
        boxes.answer(MsgResult::Yes, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        // The preview question was asked and answered, yet nothing went out: option 3 does not
        // look at the row ticked in section B.
        QCOMPARE(sink->calls, QStringList());
        // Option 3 over section A: each ticked row previewed, then unticked.
        Drive::click(Drive::find(w, "Check1"));
        // One answer serves the whole pass; the four certificates of section A are previewed
        // without a further question.
        boxes.answer(MsgResult::Yes, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QCOMPARE(w->section(0)->model()->checkedCount(), 0);
        Drive::click(Drive::find(w, "Opt(4)"));
        clickRow(w, 1, 1);
        // No sends the certificate to the printer, which the sink records as "print" where Yes
        // gives "preview".
        boxes.answer(MsgResult::No, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        Drive::click(Drive::find(w, "Opt(5)"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The calls come in the order of the steps: four previews from option 3, the printed
        // 000006 from option 4, and from option 5 the list itself, which has no certificate
        // number. 000005 is in none of them.
        QCOMPARE(sink->calls, QStringList({"preview F.1.1.33.06 05/2007 000001", "preview F.1.1.33.06 05/2007 000002",
                                           "preview F.1.1.33.06 05/2007 000003", "preview F.1.1.33.07 05/2007 000004",
                                           "print F.1.1.33.08 05/2007 000006", "preview D.1.1.32.05 05/2007"}));
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its moc output included there, or its
// meta-object code would be undefined at link time.
ZZ_TEST(FrmD113205Test)
#include "frmD113205_test.moc"
