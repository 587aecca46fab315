// The import certificate window on the May 2007 fixture, driven by keys and
// clicks.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/printing/cReportPrinter.h"
#include "pph22/Register.h"
#include "pph22/frmD113204.h"
#include "pph22/frmF113303.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Pph22Fixture;

namespace {
// The QPointer turns null when the window is destroyed. The two-argument open() further down is
// another overload, which reads a stored record back.
QPointer<frmF113303> open()
{
    registerPph22Windows();
    auto *w = qobject_cast<frmF113303 *>(WindowRegistry::create(QStringLiteral("frmF113303")));
    Drive::show(w);
    return w;
}

QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// Goes straight to a box. The Enter leaves it and so runs its check; typing alone does not.
void typeAndEnter(QWidget *w, int i, const QString &text)
{
    Drive::typeIn(box(w, i), text);
    Drive::enter();
}

// A counterparty without NPWP, its name and address typed, the number, the
// date: the focus then stands on the kind of goods.
void counterpartyAndNumber(QWidget *w, const QString &number)
{
    // The text after this goes to whichever box has the focus, so each Enter must lead on to the
    // name, the address and the number. A failed focus comparison returns from this helper only;
    // the calling test runs on, already marked as failed.
    Drive::typeIn(Drive::find(w, "mskNPWPLT"), QStringLiteral("000000000000000"));
    Drive::enter();
    Drive::type(QStringLiteral("pt impor jaya"));
    Drive::enter();
    Drive::type(QStringLiteral("jl. pelabuhan 3"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
    Drive::type(number);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
}

// Leaves out the row numbered '-', which is the unsaved draft. The fixture brings two
// certificates, so one saved certificate makes 3.
int storedCount()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113303 WHERE NOBUKTI <> '-'")).toInt();
}

// Returns null when no open MDI window has the name. A closed window is skipped, since it may
// still be in the sub-window list.
ChildWindow *shown(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
        if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->objectName() == name && !w->isClosed())
            return w;
    return nullptr;
}

QStringList groupTitles(QWidget *w)
{
    QStringList out;
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        out << g->title();
    return out;
}
} // namespace

class FrmF113303Test : public QObject
{
    Q_OBJECT
private slots:
    // A certificate typed by keys: goods, the value added tax line and the
    // import line with API, the rates as proposed, the taxes proposed; the total
    // holds the income tax alone. Saved, and the next draft ready.
    void typedSavedAndTheNextDraft()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113303"));
        QPointer<frmF113303> w = open();
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)"));
        QVERIFY(groupTitles(w).contains(QStringLiteral("Pemungut Pajak :")));
        QVERIFY(groupTitles(w).contains(QStringLiteral("Wajib Pajak Dipungut")));
        QCOMPARE(box(w, 33)->text(), QStringLiteral("01.020.304.0-506.000"));
        QCOMPARE(box(w, 9)->text(), QStringLiteral("10,00")); // the VAT line's own rate
        QCOMPARE(box(w, 25)->text(), QStringLiteral("0,00")); // the eighth luxury line has none
        QCOMPARE(box(w, 28)->text(), QStringLiteral("2,50")); // the tariffs
        QCOMPARE(box(w, 30)->text(), QStringLiteral("7,50"));
        counterpartyAndNumber(w, QStringLiteral("7"));
        QCOMPARE(box(w, 0)->text(), number(7));
        Drive::type(QStringLiteral("mesin"));
        Drive::enter();
        Drive::type(QStringLiteral("2"));
        Drive::enter();
        Drive::type(QStringLiteral("unit"));
        Drive::enter();
        Drive::type(QStringLiteral("300000000"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(8)"));
        // The VAT base: 300,000,000 at 10 % proposes a tax of 30,000,000, shown without separators
        // while its box is being edited.
        Drive::type(QStringLiteral("300000000"));
        Drive::enter();
        Drive::enter(); // 10 % as proposed
        QCOMPARE(box(w, 39)->text(), QStringLiteral("30000000"));
        Drive::enter();
        QCOMPARE(box(w, 31)->text(), QStringLiteral("0")); // VAT is no income tax
        // Along the luxury lines (each base 0, the rate kept, the tax 0) to the API line.
        QStringList path;
        // Eight luxury lines of three boxes make 24 Enters. The base and rate boxes run from 10 to
        // 25, while the tax of the first line is box 40 and that of the eighth is box 26, so the
        // path isn't in index order.
        for (int i = 0; i < 24; ++i) {
            path << Drive::focusName();
            // This rate opens at 0,00, and a rate of 0 is refused even without a base, so Enter
            // alone would hold the walk here.
            if (Drive::focusName() == QLatin1String("txtFld(25)"))
                Drive::type(QStringLiteral("5")); // the eighth line needs a rate of its own
            Drive::enter();
        }
        QCOMPARE(path.mid(0, 3), QStringList({"txtFld(10)", "txtFld(11)", "txtFld(40)"}));
        QCOMPARE(path.mid(21, 3), QStringList({"txtFld(24)", "txtFld(25)", "txtFld(26)"}));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(27)"));
        // 300,000,000 at the proposed 2,50 % gives 7,500,000, which is in the total and its words
        // once the tax box is left.
        Drive::type(QStringLiteral("300000000"));
        Drive::enter();
        Drive::enter();
        QCOMPARE(box(w, 47)->text(), QStringLiteral("7500000"));
        Drive::enter();
        QCOMPARE(box(w, 31)->text(), QStringLiteral("7.500.000"));
        QCOMPARE(Drive::find<QLineEdit>(w, "txtTerbilang")->text(),
                 QStringLiteral("tujuh juta lima ratus ribu Rupiah"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(29)"));
        Drive::enter();
        Drive::enter();
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(49)"));
        Drive::type(QStringLiteral("pib-7"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // Both answers are queued before the click, in the order the boxes appear, because the
        // click runs through both of them before the test goes on.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(storedCount(), 3);
        cF113303 stored;
        open(stored, number(7));
        QCOMPARE(stored.get(QStringLiteral("JnsBrg")).toString(), QStringLiteral("MESIN"));
        QCOMPARE(amount(stored, "BykBrg"), qint64(2));
        QCOMPARE(amount(stored, "B3"), qint64(30000000));
        QCOMPARE(amount(stored, "JmlB5"), qint64(7500000));
        QCOMPARE(stored.get(QStringLiteral("INVOICE")).toString(), QStringLiteral("PIB-7"));
        QCOMPARE(stored.get(QStringLiteral("NMWPLT")).toString(), QStringLiteral("PT IMPOR JAYA"));
        QVERIFY(box(w, 0)->text().isEmpty()); // the next draft
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        w->closeWindow();
        QCOMPARE(storedCount(), 3);
    }

    // Each cell's rule on leaving it by Enter: the refusal, and where the focus
    // stands afterwards.
    void cellChecks_data()
    {
        // A refusal left empty means that the text is accepted, and focusAfter then names the next
        // box of the walk. After a refusal the focus stays in the refused cell.
        QTest::addColumn<QStringList>("before"); // box=text pairs typed first
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focusAfter");
        const QString rateLow = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString low = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString high = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Impor ");
        // Goods named in box 4 make a quantity above 0 compulsory; the next row shows that 0
        // passes while no goods are named.
        QTest::newRow("quantity 0 with a kind") << QStringList{"4=MESIN"} << 5 << "0"
                                                << "Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol"
                                                << "txtFld(5)";
        QTest::newRow("quantity 0 without a kind") << QStringList() << 5 << "0" << QString() << "txtFld(6)";
        QTest::newRow("quantity emptied") << QStringList() << 5 << ""
                                          << "Invalid Number Format"
                                          << "txtFld(5)";
        // A quantity of 3 calls for a unit, and quantity and unit together call for an import
        // value, as the row after this one shows.
        QTest::newRow("quantity without a unit") << QStringList{"5=3"} << 6 << ""
                                                 << "Data Satuan Barang Harus Diisi"
                                                 << "txtFld(6)";
        QTest::newRow("unit and quantity without a value") << QStringList{"5=3", "6=UNIT"} << 7 << "0"
                                                           << "Data Nilai Impor Harus Diisi"
                                                           << "txtFld(7)";
        // The upper bound is exclusive: 100 is refused and 99,99 passes, with a comma for the
        // decimals. From the VAT rate the walk jumps to box 39, where the VAT itself stands.
        QTest::newRow("rate 100") << QStringList() << 9 << "100"
                                  << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"
                                  << "txtFld(9)";
        QTest::newRow("rate 99,99") << QStringList() << 9 << "99,99" << QString() << "txtFld(39)";
        // The rate is checked whatever the base: here the base is still 0 and a rate of 0 is
        // refused all the same.
        QTest::newRow("rate 0 on the eighth luxury line") << QStringList() << 25 << "0" << rateLow << "txtFld(25)";
        // A tax must stay below its base: with a base of 500 a tax of 500 is refused and 499
        // passes.
        QTest::newRow("tax equal to its base") << QStringList{"27=500"} << 47 << "500" << high << "txtFld(47)";
        QTest::newRow("tax below its base") << QStringList{"27=500"} << 47 << "499" << QString() << "txtFld(29)";
        QTest::newRow("tax 0 with a base") << QStringList{"8=500"} << 39 << "0" << low << "txtFld(39)";
        QTest::newRow("tax 0 without a base") << QStringList() << 26 << "0" << QString() << "txtFld(27)";
        // With a base of 0 even a tax of 1 isn't below it, so the answer is the upper-bound
        // refusal.
        QTest::newRow("tax without a base") << QStringList() << 48 << "1" << high << "txtFld(48)";
    }
    void cellChecks()
    {
        QFETCH(QStringList, before);
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, focusAfter);
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113303"));
        QPointer<frmF113303> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("9"));
        // Splits "5=3" into box 5 and text 3. These pairs go through the same checks, and no
        // answer is queued for them yet, so they have to be texts that pass in the order given.
        for (const QString &b : before)
            typeAndEnter(w, b.section('=', 0, 0).toInt(), b.section('=', 1));
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        typeAndEnter(w, cell, text);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(Drive::focusName(), focusAfter);
        w->closeWindow();
    }

    // The value added tax alone totals no income tax: Simpan refuses the
    // certificate as incomplete and stores nothing.
    void vatAloneIsIncomplete()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113303"));
        QPointer<frmF113303> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("8"));
        // Only the VAT line gets a base; both import lines stay at 0, and so does the total the
        // certificate needs.
        typeAndEnter(w, 8, QStringLiteral("1000000"));
        boxes.answer(MsgResult::Ok, QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().last().title, QStringLiteral("PERINGATAN"));
        QCOMPARE(storedCount(), 2);
        w->closeWindow();
    }

    // Ubah in the list opens the import certificate in this window: its own
    // number passes and leads to the goods, another's is refused and its own
    // comes back; Cetak previews the stored certificate; Tutup returns to the list.
    void fromTheListAndBack()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("D113204"));
        Partner p;
        p.npwp = QStringLiteral("013121660091000");
        p.nama = QStringLiteral("CV SUMBER REJEKI");
        p.alamat = QStringLiteral("JL. PASAR BARU 5 KUDUS");
        p.kodeFaktur = QStringLiteral("-");
        cPartnerInfo().insert(p);
        registerPph22Windows();
        auto *list = qobject_cast<frmD113204 *>(WindowRegistry::create(QStringLiteral("frmD113204")));
        Drive::show(list);
        QTableView *v = Drive::find<QTableView>(list, "lvFinal");
        // Row index 2 is the third line of the list, the import certificate. The click goes to the
        // viewport because a table view takes its mouse events there, and visualRect gives
        // viewport coordinates.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(2, 1)).center());
        Drive::settle();
        Drive::click(Drive::find(list, "cmdUbah"));
        // Ubah creates the window, so it has to be looked up in the host. No window and a window
        // of another class both end as null and are caught below.
        auto *w = qobject_cast<frmF113303 *>(shown(host, QStringLiteral("frmF113303")));
        QVERIFY(w);
        QPointer<frmF113303> guard = w;
        // Records each preview as text. The sink is set for the whole program and not for this
        // window, so it is taken out again at the end.
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        Drive::Boxes boxes;
        QCOMPARE(box(w, 0)->text(), number(3));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("MESIN BUBUT"));
        QCOMPARE(box(w, 31)->text(), QStringLiteral("12.500.000"));
        QVERIFY(!Drive::find<QPushButton>(w, "cmdCetak")->isHidden());
        boxes.answer(MsgResult::Ok, QStringLiteral("Telah Dipakai"));
        typeAndEnter(w, 0, QStringLiteral("4"));
        QCOMPARE(box(w, 0)->text(), number(3));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        // On this stored certificate its own number leads to the goods, whereas on a new one the
        // date picker comes next.
        typeAndEnter(w, 0, QStringLiteral("3"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QCOMPARE(sink->calls, QStringList{"preview F.1.1.33.03 05/2007 " + number(3)});
        Drive::click(Drive::find(w, "cmdTutup"));
        QVERIFY(!guard);
        QVERIFY(shown(host, QStringLiteral("frmD113204")));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
        shown(host, QStringLiteral("frmD113204"))->closeWindow();
    }

    // The false passed to windowPeriod is what sets this test apart. Saving is then disabled and
    // no '-' row is made; the fixture has none of its own in this table, hence the 0.
    void olderRevisionMakesNoDraft()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113303"), false);
        QPointer<frmF113303> w = open();
        QVERIFY(!Drive::find<QPushButton>(w, "cmdSimpan")->isEnabled());
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113303 WHERE NOBUKTI = '-'")).toInt(), 0); // no draft
        w->closeWindow();
    }
};

ZZ_TEST(FrmF113303Test)
#include "frmF113303_test.moc"
