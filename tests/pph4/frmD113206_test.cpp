// The Pasal 4 ayat (2) certificate list and the broker list on the May 2007
// fixture, driven by clicks.
#include "tests/pph4/Pph4ListWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/printing/cReportPrinter.h"
#include "pph4/frmD113206.h"
#include "pph4/frmD113208.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using namespace Pph4Windows;

namespace {
// Finds an open child window by object name, or returns null. A closed window can still exist
// until its deferred deletion runs, so isClosed is checked as well. The caller gets a plain
// pointer and does not own the window.
ChildWindow *childNamed(const char *name)
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *c = qobject_cast<ChildWindow *>(w); c && c->objectName() == QLatin1String(name) && !c->isClosed())
            return c;
    return nullptr;
}
} // namespace

class FrmD113206Test : public QObject
{
    Q_OBJECT
private slots:
    // Section A holds the certificates the taxpayer issued, section B those of kind 3, withheld
    // from the taxpayer. The share sales 4 to 6 are in neither, nor is the draft of 999,000,000.
    void listsBothSectionsWithTheirTotals()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113206"));
        QPointer<frmD113206> w = open<frmD113206>("frmD113206");
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)"));
        QCOMPARE(column(w, "lvFinal", 4), (QStringList{no(1), no(2), no(3), no(7), no(8), no(10)}));
        QCOMPARE(column(w, "LvFinal2", 4), (QStringList{no(9), no(11)}));
        QCOMPARE(column(w, "LvFinal2", 1).first(), QStringLiteral("09.999.999.9-999.000/JL. MAWAR 9"));
        QCOMPARE(column(w, "lvFinal", 5).first(), QStringLiteral("12.000.000"));
        // Gross of A: 12,000,000 + 180,000,000 + 20,000,000 + 80,000 + 120,000,000 + 550,000,000 =
        // 882,080,000. Its tax: 3,000,000 + 30,000,000 + 4,000,000 + 8,000 + 12,000,000 +
        // 12,000,000 = 61,008,000. B has 60,000,000 + 25,000,000 gross and 6,000,000 + 1,000,000
        // tax.
        const QList<QPair<int, const char *>> header = {{11, "09.254.294.3-407.000"},
                                                        {4, "PT ZUZO"},
                                                        {5, "05"},
                                                        {1, "882.080.000"},
                                                        {2, "61.008.000"},
                                                        {3, "85.000.000"},
                                                        {0, "7.000.000"}};
        for (const auto &[i, text] : header)
            QVERIFY2(w->txtFld(i)->text() == QLatin1String(text), qPrintable(w->txtFld(i)->text()));
        // The first click on the name sorts it descending; the amounts do not sort.
        clickHeader(w, "lvFinal", 2);
        QCOMPARE(column(w, "lvFinal", 2).first(), QStringLiteral("PT PENYEWA"));
        // A sort by amount would bring PT KONTRAKTOR with 550,000,000 or PT OBLIGASI with 80,000
        // to the top, so PT PENYEWA staying first shows that the order held.
        clickHeader(w, "lvFinal", 5);
        QCOMPARE(column(w, "lvFinal", 2).first(), QStringLiteral("PT PENYEWA"));
        w->closeWindow();
    }

    // Ubah looks the number up again and hands the certificate's kind to its window.
    void ubahOpensTheCertificateWithItsKind()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113206"));
        QPointer<frmD113206> w = open<frmD113206>("frmD113206");
        // A kind other than the certificate's own is put in first, so the 3 found later must come
        // from the row that was opened.
        App().intJenisBukti = 1;
        clickRow(w, "LvFinal2", 0); // the rent another party withheld
        Drive::click(Drive::find(w, "cmdUbah"));
        Drive::settle();
        // Opening the certificate destroys the list, so w is null from here on and must not be
        // used.
        QVERIFY(!w);
        QCOMPARE(App().strKdForm, QStringLiteral("F113312"));
        QCOMPARE(App().strNoBukti, no(9));
        QCOMPARE(App().intJenisBukti, 3);
        ChildWindow *shown = childNamed("frmF113312");
        QVERIFY(shown);
        shown->closeWindow();
        Drive::settle();
        // The list is back; a number gone meanwhile opens nothing and reloads it.
        auto *list = qobject_cast<frmD113206 *>(childNamed("frmD113206"));
        QVERIFY(list);
        clickRow(list, "lvFinal", 0);
        // Certificate 1 is the one row in this table. It goes while the list still shows it
        // ticked, so Ubah meets a number that no longer exists.
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM F113309"));
        Drive::Boxes boxes;
        // The answer is queued before the click, because the click itself raises the box.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Diubah"));
        Drive::click(Drive::find(list, "cmdUbah"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The reload dropped certificate 1, so certificate 2 is now the first row.
        QCOMPARE(column(list, "lvFinal", 4).first(), no(2));
        QCOMPARE(App().intBaru, 1);
        list->closeWindow();
    }

    void hapusAsksOnceAndSaysWhatWentAndPrintingFollowsTheSection()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113206"));
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmD113206> w = open<frmD113206>("frmD113206");
        Drive::Boxes boxes;
        clickRow(w, "lvFinal", 0);
        clickRow(w, "LvFinal2", 1); // a tick in B clears A's
        // Answering No deletes nothing and keeps the tick, so the second click on Hapus works on
        // the same row.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
        Drive::click(Drive::find(w, "cmdHapus"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QCOMPARE(column(w, "LvFinal2", 4), QStringList{no(9)});
        // All six rows of A remain, so the row ticked there first was not deleted along with the
        // one in B.
        QCOMPARE(column(w, "lvFinal", 4).size(), 6);
        // Certificate 11 took its tax with it: 25,000,000 × 4 % = 1,000,000 off the 7,000,000.
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("6.000.000"));
        // Section A's option prints its ticked certificates only; Opt(5) the list.
        clickRow(w, "LvFinal2", 0);
        Drive::click(Drive::find(w, "Opt(3)"));
        // No to the preview question means straight to the printer, Yes means a preview. Here the
        // tick is in B while the option is A's, so the question is asked but nothing reaches the
        // sink.
        boxes.answer(MsgResult::No, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY(sink->calls.isEmpty());
        Drive::click(Drive::find(w, "Opt(4)"));
        boxes.answer(MsgResult::No, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        Drive::click(Drive::find(w, "Opt(5)"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // One call from Opt(4), one from Opt(5), and none from Opt(3).
        QCOMPARE(sink->calls.size(), 2);
        QVERIFY2(sink->calls.at(0).startsWith(QStringLiteral("print ")) && sink->calls.at(0).endsWith(no(9)),
                 qPrintable(sink->calls.at(0)));
        QVERIFY2(sink->calls.at(1).startsWith(QStringLiteral("preview ")), qPrintable(sink->calls.at(1)));
        // The sink is set on the printer class and would otherwise stay in place after this test.
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }

    // With bEdit4 false the edit button turns into a view button and deletion is disabled.
    void readOnlyRevisionLooksOnly()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113206"), false);
        QPointer<frmD113206> w = open<frmD113206>("frmD113206");
        QCOMPARE(Drive::find<QPushButton>(w, "cmdUbah")->text(), QStringLiteral("&Lihat"));
        QVERIFY(!Drive::find<QPushButton>(w, "cmdHapus")->isEnabled());
        w->closeWindow();
    }

    // The broker list: NPWP "/" exchange, sorted by broker then exchange; a
    // deletion carries the row's own exchange.
    void theBrokerListDeletesByTheRowsOwnExchange()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113208"));
        QPointer<frmD113208> w = open<frmD113208>("frmD113208");
        QCOMPARE(column(w, "lvFinal", 1), (QStringList{QStringLiteral("04.444.444.4-444.000/BURSA DUA"),
                                                       QStringLiteral("04.444.444.4-444.000/BURSA SATU"),
                                                       QStringLiteral("05.555.555.5-555.000/BURSA SATU")}));
        QCOMPARE(column(w, "lvFinal", 3).at(1), QStringLiteral("1.000.000.000"));
        // 1,000,000,000 + 500,000,000 + 300,000,000. The tax below is 0.10 % of that, 1,800,000,
        // plus 0.50 % of the founder's 200,000,000, 1,000,000.
        QCOMPARE(w->txtFld(4)->text(), QStringLiteral("1.800.000.000"));
        QCOMPARE(w->txtFld(6)->text(), QStringLiteral("2.800.000"));
        clickHeader(w, "lvFinal", 1);
        QCOMPARE(column(w, "lvFinal", 1).first(), QStringLiteral("05.555.555.5-555.000/BURSA SATU"));
        // The click reverses the brokers, but the exchanges of one broker stay ascending, so BURSA
        // DUA still comes before BURSA SATU.
        QCOMPARE(column(w, "lvFinal", 1).at(1), QStringLiteral("04.444.444.4-444.000/BURSA DUA"));
        clickHeader(w, "lvFinal", 3); // the amounts do not sort
        QCOMPARE(column(w, "lvFinal", 1).first(), QStringLiteral("05.555.555.5-555.000/BURSA SATU"));
        // The row number depends on the sort made above; in the first order, row 2 was the other
        // broker.
        clickRow(w, "lvFinal", 2); // broker 04…, BURSA SATU
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, "cmdHapus"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Certificates 4 and 6 share a broker and differ in the exchange. Deleting by broker alone
        // would take both, so 6 has to remain.
        QCOMPARE(rows(QStringLiteral("F113311"), no(4)), 0);
        QCOMPARE(rows(QStringLiteral("F113311"), no(6)), 1);
        // Certificate 4 alone had a founder's amount, so this field falls to 0 with it.
        QCOMPARE(w->txtFld(3)->text(), QStringLiteral("0"));
        w->closeWindow();
    }
};

ZZ_TEST(FrmD113206Test)
#include "frmD113206_test.moc"
