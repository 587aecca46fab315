/*
 * Drives the exchange, commodity and SKB windows through their own handlers and named controls,
 * with the message boxes they raise answered from a script. Where a list window opens a dialog,
 * the test queues a zero-delay timer first; it fires while the dialog is open, fills it in and
 * closes it, and the list is checked afterwards. The exchange and commodity tests each start on
 * their own TestDb, while the SKB test depends on the shared App() state instead.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmInputSKB.h"
#include "counterparties/frmMaintainBursa.h"
#include "counterparties/frmMaintainKomoditi.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/cF113311.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Finds the visible top-level window of type D, or gives null when there is none. The timer
// callbacks need it because the dialog is created inside the list window's click handler, so the
// test holds no pointer to it.
template <class D> D *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<D *>(w); d && d->isVisible())
            return d;
    return nullptr;
}
} // namespace

// The exchange and commodity windows and the SKB dialog.
class ReferenceWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void exchangeDialog()
    {
        TestDb db;
        cF113311().SimpanBursa(QStringLiteral("BEI"));
        frmTambahBursa d;
        d.showChild();
        auto *name = d.findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
        // The box upper-cases what is typed and drops # and the comma.
        QTest::keyClicks(name, QStringLiteral("bei#,"));
        QCOMPARE(name->text(), QStringLiteral("BEI"));
        MsgBoxScript boxes;
        // The answer has to be queued before the call that raises the box, since the test gets no
        // turn while that call runs.
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama Bursa Tersebut Telah Terdaftar"));
        QVERIFY(!d.Text1_Validate());
        name->setText(QStringLiteral("   "));
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama Bursa Harus Diisi"));
        QVERIFY(!d.Text1_Validate());
        // The blanks around the name do not stop the save: the name without them counts as taken
        // below.
        name->setText(QStringLiteral("  BURSA KOMODITI "));
        d.cmdOK_Click();
        QVERIFY(boxes.failures().isEmpty());
        QVERIFY(d.bOK);
        QVERIFY(!cF113311().IsBursaBaru(QStringLiteral("BURSA KOMODITI")));
    }

    void exchangeList()
    {
        TestDb db;
        frmMaintainBursa w;
        w.showChild();
        QCOMPARE(w.listModel()->rowCount(), 0);
        // Must be queued before the click: cmdTambah_Click comes back only once the dialog is
        // closed, so nothing after it could fill the dialog in.
        QTimer::singleShot(0, [] {
            if (auto *d = openDialog<frmTambahBursa>()) {
                d->findChild<QLineEdit *>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("BEI"));
                d->cmdOK_Click();
            }
        });
        w.cmdTambah_Click();
        QCOMPARE(w.listModel()->rowCount(), 1);
        QCOMPARE(w.listModel()->row(0), (QStringList{QStringLiteral("1"), QStringLiteral("BEI")}));
        QTimer::singleShot(0, [] {
            if (auto *d = openDialog<frmTambahBursa>()) {
                d->findChild<QLineEdit *>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("X"));
                d->cmdCancel_Click();
            }
        });
        w.cmdTambah_Click();
        QCOMPARE(cF113311().GetDaftarBursa().RecordCount(), 1);
        w.lvBursa_Click(0);
        QVERIFY(w.listModel()->isChecked(0));
        w.lvBursa_Click(0);
        QVERIFY(!w.listModel()->isChecked(0));
    }

    void commodityRateChecks_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // An empty message means the rate is accepted, and an empty shown text means the box is
        // not compared afterwards.
        QTest::newRow("2,50") << "2,50"
                              << ""
                              << "2,5";
        QTest::newRow("99,99") << "99,99"
                               << ""
                               << "99,99";
        // 0,001 is above zero as typed but rounds to 0 hundredths, so it is refused as zero.
        QTest::newRow("0,001") << "0,001"
                               << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol %"
                               << "";
        QTest::newRow("100") << "100"
                             << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"
                             << "";
        QTest::newRow("empty") << ""
                               << "Invalid Number Format"
                               << "";
    }
    void commodityRateChecks()
    {
        QFETCH(QString, rate);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TestDb db;
        frmTambahKomoditi d;
        d.showChild();
        auto *box = d.findChild<QLineEdit *>(QStringLiteral("Text1(1)"));
        box->setText(rate);
        MsgBoxScript boxes;
        if (!message.isEmpty())
            boxes.answer(MsgResult::Ok, message);
        QCOMPARE(d.Text1_Validate(1), message.isEmpty());
        QVERIFY(boxes.failures().isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(box->text(), shown);
    }

    void commodityAddAndEdit()
    {
        TestDb db;
        cDataGateway().SimpanKomoditi(QStringLiteral("PREMIUM"), QStringLiteral("0,3"), false, QString());
        cDataGateway().SimpanKomoditi(QStringLiteral("SOLAR"), QStringLiteral("0,25"), false, QString());
        frmMaintainKomoditi w;
        w.showChild();
        // The list shows two decimals, 0,3 as 0,30, while the rate box drops trailing zeros, 2,50
        // to 2,5.
        QCOMPARE(w.listModel()->row(0),
                 (QStringList{QStringLiteral("1"), QStringLiteral("PREMIUM"), QStringLiteral("0,30")}));
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        w.cmdUbah_Click();
        // The checked row is edited: SOLAR, though no row is selected.
        w.lvKomoditi_Click(1);
        // Filled inside the callback and compared after cmdUbah_Click, so the test also fails when
        // the dialog was not found and the strings stayed empty.
        QString openedWith, rateShown;
        QTimer::singleShot(0, [&] {
            if (auto *d = openDialog<frmTambahKomoditi>()) {
                auto *name = d->findChild<QLineEdit *>(QStringLiteral("Text1(0)"));
                auto *rate = d->findChild<QLineEdit *>(QStringLiteral("Text1(1)"));
                openedWith = name->text();
                rateShown = rate->text();
                QVERIFY(d->Text1_Validate(0)); // an unchanged name is not tested
                // PREMIUM belongs to the other row, so the changed name is tested and refused.
                name->setText(QStringLiteral("PREMIUM"));
                boxes.answer(MsgResult::Ok, QStringLiteral("Nama Komoditi Tersebut Telah Terdaftar"));
                QVERIFY(!d->Text1_Validate(0));
                name->setText(QStringLiteral("SOLAR INDUSTRI"));
                rate->clear();
                boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Harus Diisi"));
                // The refused Ok leaves the dialog open, so the second Ok can save once a rate is
                // there. An empty rate gets another text here than in Text1_Validate, which
                // answers Invalid Number Format.
                d->cmdOK_Click();
                rate->setText(QStringLiteral("0,5"));
                d->cmdOK_Click();
            }
        });
        w.cmdUbah_Click();
        QCOMPARE(openedWith, QStringLiteral("SOLAR"));
        QCOMPARE(rateShown, QStringLiteral("0,25"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(w.listModel()->row(1),
                 (QStringList{QStringLiteral("2"), QStringLiteral("SOLAR INDUSTRI"), QStringLiteral("0,50")}));
    }

    void skbStates()
    {
        App().reset();
        // App() is shared state, hence the reset before the flag is set. With bEdit4 off the
        // dialog still shows the number, but tick, box and Ok are all disabled.
        App().bEdit4 = false;
        {
            frmInputSKB d;
            d.strNoSKB = QStringLiteral("SKB-1");
            d.showChild();
            QVERIFY(!d.findChild<QCheckBox *>(QStringLiteral("chkSKB"))->isEnabled());
            QVERIFY(!d.findChild<QLineEdit *>(QStringLiteral("txtNoSKB"))->isEnabled());
            QVERIFY(!d.findChild<QPushButton *>(QStringLiteral("cmdOk"))->isEnabled());
            QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("txtNoSKB"))->text(), QStringLiteral("SKB-1"));
            d.cmdTutup_Click();
            QVERIFY(!d.bOK);
        }
        App().bEdit4 = true;
        frmInputSKB d;
        d.strNoSKB = QStringLiteral("SKB-1");
        d.showChild();
        auto *tick = d.findChild<QCheckBox *>(QStringLiteral("chkSKB"));
        auto *number = d.findChild<QLineEdit *>(QStringLiteral("txtNoSKB"));
        QVERIFY(tick->isChecked());
        QVERIFY(number->isEnabled());
        QVERIFY(!Look::isReadOnlyLook(number));
        number->clear();
        // Letters are upper-cased, the hyphen and the slash stay, and the other four signs are
        // dropped.
        QTest::keyClicks(number, QStringLiteral("skb-01/ix;'*+"));
        QCOMPARE(number->text(), QStringLiteral("SKB-01/IX"));
        // Unticking empties the box; Ok then confirms with no number.
        tick->click();
        QVERIFY(!number->isEnabled());
        QVERIFY(Look::isReadOnlyLook(number));
        QCOMPARE(number->text(), QString());
        tick->click();
        MsgBoxScript boxes;
        // Ticked with an empty box, both the field check and Ok refuse, each with its own text.
        boxes.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti SKB Yang Berlaku Harus Diisi"));
        QVERIFY(!d.txtNoSKB_Validate());
        boxes.answer(MsgResult::Ok, QStringLiteral("Nomor SKB Yang Berlaku Harus Diisi"));
        d.cmdOk_Click();
        QVERIFY(!d.bOK);
        tick->click();
        d.cmdOk_Click();
        QVERIFY(boxes.failures().isEmpty());
        QVERIFY(d.bOK);
        // An empty strOutput with bOK set means confirmed without a number; after cmdTutup_Click
        // bOK stays false.
        QCOMPARE(d.strOutput, QString());
    }
};

ZZ_TEST(ReferenceWindowsTest)
#include "reference_windows_test.moc"
