// The Pasal 22 certificate list on the May 2007 fixture, driven by clicks.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ListPageModel.h"
#include "common/ListSection.h"
#include "common/WindowRegistry.h"
#include "library/printing/cReportPrinter.h"
#include "pph22/Register.h"
#include "pph22/frmD113204.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace Pph22Fixture;

namespace {
// Each test calls this before open(). With false, the window comes up with cmdUbah reading &Lihat
// and cmdHapus disabled.
void period(bool editable = true)
{
    windowPeriod(QStringLiteral("D113204"), editable);
}

// Registers the windows first so that the registry can create this one by name. The cast gives
// null if the name yields another type. The QPointer turns null by itself once the window is
// destroyed, so a test never holds a dangling pointer.
QPointer<frmD113204> open()
{
    registerPph22Windows();
    auto *w = qobject_cast<frmD113204 *>(WindowRegistry::create(QStringLiteral("frmD113204")));
    Drive::show(w);
    return w;
}

QTableView *view(QWidget *w)
{
    return Drive::find<QTableView>(w, "lvFinal");
}

// A click on a row's number column ticks that row alone.
void clickRow(QWidget *w, int row)
{
    QTableView *v = view(w);
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
    // view. The rectangle is empty for a row that does not exist, so row must be a valid
    // zero-based index.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 1)).center());
    Drive::settle();
}

// Reads column 3 from the view's own model in row order, so a sort or a deletion shows up as a
// changed list.
QStringList shownNumbers(QWidget *w)
{
    QStringList out;
    QAbstractItemModel *m = view(w)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 3).data().toString();
    return out;
}
} // namespace

// Each test builds its own database and host, fills them with all(), sets the period and only then
// opens the window. The rows have to be stored before open(), because the list is compared
// straight afterwards without a reload.
class FrmD113204Test : public QObject
{
    Q_OBJECT
private slots:
    void showsTheStoredCertificatesOfTheThreeForms()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmD113204> w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22"));
        QCOMPARE(shownNumbers(w), QStringList({number(1), number(2), number(3), number(4), number(5)}));
        QAbstractItemModel *m = view(w)->model();
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("01.312.166.0-091.000/JL. PASAR BARU 5 KUDUS"));
        QCOMPARE(m->index(0, 5).data().toString(), QStringLiteral("370.000.000"));
        QCOMPARE(m->index(4, 6).data().toString(), QStringLiteral("1.500.000"));
        QCOMPARE(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Tgl Pungut"));
        // The two totals are the sums over the five certificates, in the same grouped format as
        // the cells.
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("1.951.000.200"));
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("21.522.501"));
        QCOMPARE(w->txtFld(6)->text(), QStringLiteral("01.020.304.0-506.000"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdUbah"));
        // The first click on the date sorts it descending; one on the amounts changes nothing.
        QHeaderView *header = view(w)->horizontalHeader();
        // The x position comes from the header itself, five pixels inside the section, so the
        // click hits column 4 whatever the column widths are.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
        QCOMPARE(shownNumbers(w), QStringList({number(5), number(4), number(3), number(2), number(1)}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(6) + 5, header->height() / 2));
        QCOMPARE(shownNumbers(w).first(), number(5));
        w->closeWindow();
    }

    void hapusDeletesTheTickedRowAndSaysHowMany()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmD113204> w = open();
        Drive::Boxes boxes;
        // An answer is queued before the click that raises its box. Nothing is ticked yet, so the
        // first click on cmdHapus only asks for a choice.
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus"));
        Drive::click(Drive::find(w, "cmdHapus"));
        clickRow(w, 2); // the import certificate 000003
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QCOMPARE(shownNumbers(w).size(), 5);
        // The row is not clicked again: its tick has to survive the No for this second try to
        // delete it.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(shownNumbers(w), QStringList({number(1), number(2), number(4), number(5)}));
        // The tax total falls by the deleted certificate's 12.500.000: 21.522.501 - 12.500.000 =
        // 9.022.501.
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("9.022.501"));
        // A fresh record object looks the number up in the database, which shows that the row is
        // gone from storage and not just from the list.
        cF113303 gone;
        QCOMPARE(gone.CekNoBukti(Npwp, Year, number(3), Revision).RecordCount(), 0);
        w->closeWindow();
    }

    void readOnlyRevisionOnlyLooksAndPrints()
    {
        TestDb db;
        FakeHost host;
        all();
        period(false);
        auto sink = std::make_shared<RecordingSink>();
        // The sink takes the reports in place of a real preview or printer and keeps one line for
        // each. It is set for the whole class, so the test hands it back at the end.
        cReportPrinter::setSink(sink);
        QPointer<frmD113204> w = open();
        Drive::Boxes boxes;
        QCOMPARE(Drive::find<QPushButton>(w, "cmdUbah")->text(), QStringLiteral("&Lihat"));
        QVERIFY(!Drive::find<QPushButton>(w, "cmdHapus")->isEnabled());
        // No report is chosen yet, so Cetak answers with a message and nothing reaches the sink.
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Salah Satu Menu Cetak"));
        Drive::click(Drive::find(w, "cmdCetak"));
        Drive::click(Drive::find(w, "Opt(5)"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        Drive::click(Drive::find(w, "Opt(4)"));
        // Opt(4) prints a certificate and needs a ticked row. Rows count from 0, so row 4 is
        // number(5).
        clickRow(w, 4);
        boxes.answer(MsgResult::No, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Yes to the Preview question gives a preview, No a print. The exact list also shows that
        // the refused first click left no call behind.
        QCOMPARE(sink->calls, QStringList({"preview D.1.1.32.04 05/2007", "print F.1.1.33.05 05/2007 " + number(5)}));
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }
};

ZZ_TEST(FrmD113204Test)
#include "frmD113204_test.moc"
