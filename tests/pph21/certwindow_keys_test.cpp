// The Pasal 21 certificate window under real keys and clicks: a refusal keeps
// the focus and the screen shows what the record holds, a refusal touches only
// its own box, locked boxes are passed over, and a counterparty is added from
// the certificate through the quick add.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "library/documents/NoBukti.h"
#include "library/pph21/cF113301.h"
#include "pph21/frmF113301.h"

#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace CertWin;

namespace {
// A Pasal 21 certificate stored under the running number `running`.
QString storeOne(const QString &running)
{
    cF113301 r;
    Pph21Fixture::newDraft(r);
    Pph21Fixture::counterparty(r);
    r.LetB93(2000000);
    const QString number = NoBukti::compose(21, running);
    r.LetNoBukti(number);
    r.Recalc(1);
    r.SaveRecord();
    return number;
}

// Picks the only counterparty of the register through "Tabel &WP" and OK.
void pickTheCounterparty(frmF113301 *w)
{
    Drive::whenShown(QStringLiteral("frmDaftarWajibPajak"), [](QWidget *dlg) {
        auto *grid = Drive::find<QTableView>(dlg, QStringLiteral("TabelData1"));
        QCOMPARE(grid->model()->rowCount(), 1);
        Drive::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        Drive::alt('O');
    });
    Drive::click(button(w, "Command1"));
    QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
}

void typeDate(frmF113301 *w)
{
    Drive::typeIn(picker(w), QStringLiteral("10/05/2007"));
    Drive::tab();
}
} // namespace

class CertWindowKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // Rate 100 in row 8: refused, the focus stays in the rate box, which shows
    // the rate the record holds; the tax shows the record's figure.
    void refusedRateKeepsTheFocusAndShowsTheRecord()
    {
        TestDb db;
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<frmF113301> w = new frmF113301;
        Drive::show(w);
        Drive::typeIn(npwpBox(w), QStringLiteral("000000000000000"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)")); // a nil NPWP: on to the name
        Drive::type(QStringLiteral("BUDI"));
        Drive::tab();
        Drive::type(QStringLiteral("JL MAWAR"));
        Drive::tab();
        Drive::type(QStringLiteral("1"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
        typeDate(w);
        Drive::typeIn(box(w, 22), QStringLiteral("1000000"));
        Drive::tab(2);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(39)"));
        Drive::type(QStringLiteral("100"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(39)"));
        QCOMPARE(w->record()->get(QStringLiteral("B95")).toString(), QStringLiteral("15.00"));
        QCOMPARE(box(w, 39)->text(), QStringLiteral("15")); // the record's rate, bare while typed in
        QCOMPARE(box(w, 24)->text(), QStringLiteral("75.000"));
        // A click elsewhere is refused the same way.
        boxes.answer(MsgResult::Ok, QStringLiteral("100 %"));
        Drive::type(QStringLiteral("100"));
        Drive::click(box(w, 22));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(39)"));
        QCOMPARE(box(w, 39)->text(), QStringLiteral("15"));
        Drive::type(QStringLiteral("20"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(24)"));
        QCOMPARE(box(w, 24)->text(), QStringLiteral("100000")); // half the gross at 20 %
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A number in use: the box is emptied (new) or gets its own number back
    // (opened from the list) and keeps the focus; the counterparty picked
    // through the register stays on the screen and in the record.
    void usedNumberKeepsTheFocusAndTheCounterparty()
    {
        TestDb db;
        period();
        FakeHost host;
        registerPartner(registeredNpwp(1), QStringLiteral("CV SATU"), QStringLiteral("JL SATU"));
        storeOne(QStringLiteral("1"));
        const QString mine = storeOne(QStringLiteral("2"));
        Drive::Boxes boxes;
        {
            QPointer<frmF113301> w = new frmF113301;
            Drive::show(w);
            pickTheCounterparty(w);
            Drive::tab();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
            Drive::type(QStringLiteral("1"));
            boxes.answer(MsgResult::Ok, QStringLiteral("Telah Dipakai"));
            Drive::tab();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
            QCOMPARE(box(w, 2)->text(), QString());
            QCOMPARE(box(w, 4)->text(), QStringLiteral("CV SATU"));
            QCOMPARE(box(w, 5)->text(), QStringLiteral("JL SATU"));
            QCOMPARE(w->record()->get(QStringLiteral("NmWPLT")).toString(), QStringLiteral("CV SATU"));
            boxes.answer(MsgResult::No, QStringLiteral("Data Telah Diubah")); // the picked party is typed work
            w->closeWindow();
            Drive::settle();
        }
        period();
        fromList(mine);
        QPointer<frmF113301> w = new frmF113301;
        Drive::show(w);
        Drive::typeIn(box(w, 2), QStringLiteral("1"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Telah Dipakai"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
        QCOMPARE(box(w, 2)->text(), mine);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // The PTKP dialog: Tab from the gross passes over the locked rate to the tax.
    void tabPassesOverTheLockedRate()
    {
        TestDb db;
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<frmF113301> w = new frmF113301;
        Drive::show(w);
        Drive::typeIn(npwpBox(w), QStringLiteral("000000000000000"));
        Drive::tab();
        Drive::type(QStringLiteral("BUDI"));
        Drive::tab();
        Drive::type(QStringLiteral("JL MAWAR"));
        Drive::tab();
        Drive::type(QStringLiteral("1"));
        Drive::tab();
        typeDate(w);
        QCOMPARE(Drive::focusName(), QStringLiteral("Combo1"));
        QString order;
        Drive::whenShown(QStringLiteral("frmInputPTKP"), [&](QWidget *dlg) {
            Drive::typeIn(Drive::find(dlg, QStringLiteral("txtFld(2)")), QStringLiteral("1650000"));
            Drive::tab();
            order = Drive::focusName();
            Drive::backtab();
            order += QLatin1Char(' ') + Drive::focusName();
            Drive::escape();
        });
        Drive::click(button(w, "cmdPerhitungan(0)"));
        QCOMPARE(order, QStringLiteral("txtFld(4) txtFld(2)"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // An unregistered NPWP typed in the certificate: the quick add opens, its
    // boxes are typed and left by Tab, Enter and clicks, its name check fires,
    // OK stores the counterparty and fills the certificate.
    void quickAddFromTheCertificate()
    {
        TestDb db;
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<frmF113301> w = new frmF113301;
        Drive::show(w);
        Drive::typeIn(npwpBox(w), QStringLiteral("123456782017000"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Terdaftar"));
        bool okEnabled = false, okBeforeAddress = true;
        Drive::whenShown(QStringLiteral("frmInputDataWP"), [&](QWidget *dlg) {
            QWidget *ok = Drive::find(dlg, QStringLiteral("Command1"));
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
            Drive::type(QStringLiteral("toko sinar"));
            Drive::tab();
            okBeforeAddress = ok->isEnabled();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
            Drive::type(QStringLiteral("jl. satu no 2"));
            Drive::tab();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(3)"));
            Drive::type(QStringLiteral("12345"));
            Drive::enter();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
            Drive::type(QStringLiteral("0812"));
            okEnabled = ok->isEnabled();
            // The name emptied and left by a click: refused, OK off again.
            boxes.answer(MsgResult::Ok, QStringLiteral("Nama WP Harus Diisi"));
            Drive::typeIn(Drive::find(dlg, QStringLiteral("txtFld(1)")), QString());
            Drive::click(Drive::find(dlg, QStringLiteral("txtFld(3)")));
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
            QVERIFY(!ok->isEnabled());
            Drive::type(QStringLiteral("TOKO SINAR"));
            Drive::tab();
            QVERIFY(ok->isEnabled());
            Drive::alt('O');
        });
        Drive::tab();
        QVERIFY(!okBeforeAddress);
        QVERIFY(okEnabled);
        const std::optional<Partner> p = cPartnerInfo().find(QStringLiteral("123456782017000"));
        QVERIFY(p);
        QCOMPARE(p->nama, QStringLiteral("TOKO SINAR"));
        QCOMPARE(p->alamat, QStringLiteral("JL. SATU NO 2"));
        QCOMPARE(p->telepon, QStringLiteral("0812"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("TOKO SINAR"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("JL. SATU NO 2"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(CertWindowKeysTest)
#include "certwindow_keys_test.moc"
