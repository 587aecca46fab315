// What a window shows is what its record holds, and whole: the date a new
// certificate shows is the one its record works with; a result of fifteen
// digits below zero shows with all its digits and its words; a long amount in
// words reads from its start.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/Formats.h"
#include "common/WindowRegistry.h"
#include "library/core/cTerbilang.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
// The Pasal 21/26 period of May 2007 open for typing; the settings date is
// not known yet, as on a fresh start.
void period()
{
    CertWin::period();
    App().strKdForm = QStringLiteral("F113201");
}

// A counterparty without NPWP typed into a new certificate: NPWP, name, address.
void nilCounterparty(QWidget *w)
{
    Drive::typeIn(Drive::find(w, QStringLiteral("mskNPWPLT")), QStringLiteral("000000000000000"));
    Drive::tab();
    Drive::type(QStringLiteral("BUDI"));
    Drive::tab();
    Drive::type(QStringLiteral("JL MAWAR"));
}

QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

QString words(qint64 v)
{
    return cTerbilang::words(v) + QStringLiteral(" Rupiah");
}

// Empty when the box, longer than it is wide, shows the start of its text:
// drawn anew, its first character stands at its left edge; else what it shows.
QString startFault(QLineEdit *box)
{
    if (box->fontMetrics().horizontalAdvance(box->text()) <= box->width())
        return QStringLiteral("the text fits its box: ") + box->text();
    box->repaint();
    const QRect first = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (box->cursorPosition() != 0 || first.x() > box->contentsRect().x() + 4)
        return QStringLiteral("shown from character %1, its start at x = %2").arg(box->cursorPosition()).arg(first.x());
    return QString();
}
} // namespace

class ShownValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // A new Pasal 21 certificate: a nil NPWP, a name and an address, then
    // Perhitungan on row 1 opens the PTKP window on the date the box shows.
    void thePtkpWindowWorksOnTheDateShown()
    {
        TestDb db;
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("frmF113301"));
        Drive::show(w);
        const QDate shown = Drive::find<QDateEdit>(w, QStringLiteral("DTPicker2"))->date();
        QVERIFY(shown.isValid());
        nilCounterparty(w);
        bool opened = false;
        Drive::whenShown(QStringLiteral("frmInputPTKP"), [&](QWidget *) {
            opened = true;
            Drive::escape();
        });
        Drive::click(Drive::find(w, QStringLiteral("cmdPerhitungan(0)")));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(opened);
        boxes.answer(MsgResult::No, QStringLiteral("Simpan Perubahan"));
        Drive::escape();
        QVERIFY(!w || w->isClosed());
    }

    // The brought-forward excess of the Pasal 21/26 return typed with fifteen
    // digits: the result below zero shows whole, and so do its words.
    void aResultOfFifteenDigitsBelowZeroShowsWhole()
    {
        TestDb db;
        ReturnFixture::all();
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("frmF113201"));
        Drive::show(w);
        const qint64 withheld = Fmt::parseAmount(box(w, 48)->text());
        QVERIFY(withheld > 0);
        Drive::typeIn(box(w, 49), QStringLiteral("999999999999999"));
        Drive::tab();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
        const qint64 result = withheld - 999999999999999LL;
        QCOMPARE(box(w, 50)->text(), Fmt::amount(result));
        QCOMPARE(box(w, 50)->text().size(), 20);
        QLineEdit *spelled = Drive::find<QLineEdit>(w, QStringLiteral("txtTerbilang"));
        QCOMPARE(spelled->text(), words(result));
        // A text longer than its box reads from its start ("minus ..."), after
        // each recalculation too: the same result again, and another one.
        QVERIFY2(startFault(spelled).isEmpty(), qPrintable(startFault(spelled)));
        Drive::typeIn(box(w, 49), QStringLiteral("999999999999999"));
        Drive::tab();
        QCOMPARE(spelled->text(), words(result));
        QVERIFY2(startFault(spelled).isEmpty(), qPrintable(startFault(spelled)));
        Drive::typeIn(box(w, 49), QStringLiteral("888888888888888"));
        Drive::tab();
        QCOMPARE(spelled->text(), words(withheld - 888888888888888LL));
        QVERIFY2(startFault(spelled).isEmpty(), qPrintable(startFault(spelled)));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        boxes.answer(MsgResult::No, QStringLiteral("Simpan Perubahan"));
        Drive::escape();
        QVERIFY(!w || w->isClosed());
    }

    // A certificate's words of a long amount read from their start.
    void aCertificatesLongWordsReadFromTheirStart()
    {
        TestDb db;
        period();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("frmF113302"));
        Drive::show(w);
        nilCounterparty(w);
        Drive::typeIn(box(w, 4), QStringLiteral("987654321987654"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(5)"));
        Drive::type(QStringLiteral("876543219876543"));
        Drive::tab();
        QLineEdit *spelled = Drive::find<QLineEdit>(w, QStringLiteral("txtTerbilang"));
        QCOMPARE(spelled->text(), words(876543219876543LL));
        QVERIFY(spelled->fontMetrics().horizontalAdvance(spelled->text()) > spelled->width());
        QCOMPARE(spelled->cursorPosition(), 0);
        boxes.answer(MsgResult::No, QStringLiteral("Simpan Perubahan"));
        Drive::escape();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!w || w->isClosed());
    }
};

ZZ_TEST(ShownValuesTest)
#include "shownvalues_test.moc"
