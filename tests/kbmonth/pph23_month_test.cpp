// A Pasal 23/26 month typed with the keyboard alone.
#include "Month.h"

#include "support/TestRegistry.h"

#include "common/AppState.h"
#include "library/cDataGateway.h"

#include <QAbstractButton>
#include <QTest>

using namespace Month;

namespace {
const QString SaveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
const QString Saved = QStringLiteral("Data Berhasil Disimpan");

// A certificate's counterparty typed into the right block: NPWP, then its
// name and address when the NPWP brings none (Enter moves on).
void counterparty(const QString &npwp, const QString &name = QString(), const QString &address = QString())
{
    Clerk::focus(QStringLiteral("mskNPWPLT"));
    Clerk::type(npwp);
    Clerk::enter();
    if (name.isEmpty())
        return;
    Clerk::typeAt(QStringLiteral("txtFld(9)"), name);
    Clerk::enter();
    Clerk::typeAt(QStringLiteral("txtFld(10)"), address);
    Clerk::enter();
}

// The number left to the numbering, the date typed, Enter.
void numberAndDate(int day)
{
    Clerk::tabTo(QStringLiteral("txtFld(7)"), 3);
    Clerk::enter();
    Clerk::focus(QStringLiteral("DTPicker3"));
    Clerk::type(dayTyped(day));
    Clerk::enter();
}
// Alt and the button's mnemonic presses it. While the main menu bar takes the
// window's mnemonics (Alt+S is also "Setting SPT") the button only gets the
// focus; a blank then presses it.
void pressButton(const QString &name)
{
    QPointer<QAbstractButton> b = qobject_cast<QAbstractButton *>(Clerk::control(name));
    if (!b) {
        Clerk::fail(QStringLiteral("no button ") + name);
        return;
    }
    bool pressed = false;
    QObject::connect(b, &QAbstractButton::pressed, b, [&pressed] { pressed = true; });
    Clerk::press(name);
    if (pressed)
        return;
    QTest::qExpectFail("", "the menu bar takes the window's mnemonics (mend on branch i38-keys)", QTest::Continue,
                       __FILE__, __LINE__);
    QTest::qVerify(pressed, "pressed", qPrintable(Clerk::stepName()), __FILE__, __LINE__);
    if (Clerk::windowName() == QLatin1String("frmMenu"))
        Clerk::escape(); // out of the menu bar, back into the window
    if (b && Clerk::tabTo(name))
        Clerk::type(QStringLiteral(" "));
}

void save(Clerk::Desk &desk)
{
    desk.answer(MsgResult::Yes, SaveQuestion).answer(MsgResult::Ok, Saved);
    pressButton(QStringLiteral("cmdSimpan"));
    desk.boxesAnswered();
}
} // namespace

class Pph23MonthTest : public QObject
{
    Q_OBJECT
private slots:
    void typedMonth()
    {
        Desk desk;
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('3'));

        Clerk::step(QStringLiteral("Pasal 23: a new counterparty by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh23", "mnuBP23"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113306")));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Terdaftar"));
        Clerk::onModal(QStringLiteral("frmInputDataWP"), [] {
            Clerk::focus(QStringLiteral("txtFld(1)"));
            Clerk::type(QStringLiteral("CV SUMBER REJEKI"));
            Clerk::tab();
            Clerk::typeAt(QStringLiteral("txtFld(2)"), QStringLiteral("Jl Raya Bogor 9"));
            Clerk::alt('O'); // OK is still disabled: it enables as the address is left
            const QString typed = Clerk::text(QStringLiteral("txtFld(2)"));
            QTest::qExpectFail("", "Alt+letter types the letter into the box (mend on branch i38-keys)", QTest::Continue,
                               __FILE__, __LINE__);
            QTest::qCompare(typed.toUpper(), QStringLiteral("JL RAYA BOGOR 9"), "address", "typed", __FILE__, __LINE__);
            if (typed.endsWith(QLatin1Char('O')))
                Clerk::key(Qt::Key_Backspace);
            if (Clerk::windowName() == QLatin1String("frmInputDataWP")) {
                Clerk::tab(); // leaves the address: OK enables
                Clerk::alt('O');
            }
        });
        counterparty(QStringLiteral("013121660091000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(15);
        Clerk::step(QStringLiteral("Pasal 23: dividend and royalty"));
        Clerk::typeAt(QStringLiteral("txtFld(11)"), QStringLiteral("10000000"));
        Clerk::tabTo(QStringLiteral("txtFld(17)"));
        Clerk::type(QStringLiteral("4000000"));
        Clerk::enter();
        Clerk::step(QStringLiteral("Pasal 23: the first certificate saved"));
        save(boxes);
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("Pasal 23: the second certificate, without an NPWP"));
        counterparty(QStringLiteral("000000000000000"), QStringLiteral("budi santoso"), QStringLiteral("jl. mawar 2"));
        numberAndDate(20);
        Clerk::typeAt(QStringLiteral("txtFld(11)"), QStringLiteral("2000000"));
        Clerk::enter();
        save(boxes);
        Clerk::step(QStringLiteral("Pasal 23: closed"));
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());
        qDebug() << Clerk::windowName() << Drive::focusName();
    }
};

ZZ_TEST(Pph23MonthTest)
#include "pph23_month_test.moc"
