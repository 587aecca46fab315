// The SSP recap window, driven by clicks and keys.
#include "tests/payments/PaymentDrive.h"
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "payments/frmRekafSSP.h"

#include <QComboBox>
#include <QTableView>

using namespace PaymentsFixture;
using namespace PaymentDrive;

namespace {
// Reads the grid through its cells, so the text is as displayed: dates as dd/MM/yyyy and amounts
// with dots. Column 4 is left out of the result.
QStringList lines(QWidget *w)
{
    auto *v = get<QTableView>(w, QStringLiteral("lvSSP"));
    QStringList out;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        out << QStringLiteral("%1 %2/%3 %4 %5")
                   .arg(cell(v, r, 0), cell(v, r, 1), cell(v, r, 2), cell(v, r, 3), cell(v, r, 5));
    return out;
}

QString total(QWidget *w)
{
    return get<QLineEdit>(w, QStringLiteral("txtJumlah"))->text();
}

// Chooses an entry of a combo with the keyboard.
void choose(QComboBox *c, const QString &entry)
{
    // The click gives the combo the focus but may also open its list. That popup is closed so that
    // the arrow keys below step the combo itself, one entry at a time, as a user would.
    click(c);
    QApplication::processEvents();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const int target = c->findText(entry);
    // findText gives -1 for an unknown entry. Without this check the second loop would wait for an
    // index below 0, which Key_Up can't reach.
    QVERIFY2(target >= 0, qPrintable(entry));
    while (c->currentIndex() < target)
        key(Qt::Key_Down);
    while (c->currentIndex() > target)
        key(Qt::Key_Up);
}
} // namespace

class RecapWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void recapByArticleCodesAndDates()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        ssp(15, Period, "0118", "4321432143214321", "410", "10/06/2007", 7);
        FakeHost host;
        MsgBoxScript script;
        // QPointer turns null if the window is deleted, so closing it can't leave a dangling
        // pointer here.
        QPointer<frmRekafSSP> w = new frmRekafSSP;
        w->showChild();
        QApplication::processEvents();
        QVERIFY(host.menusLocked());
        auto *from = get<QDateEdit>(w, QStringLiteral("dtMasaPajak1"));
        auto *to = get<QDateEdit>(w, QStringLiteral("dtMasaPajak2"));
        // The window opens on the running month, from its first day up to today, so the expected
        // dates are worked out instead of fixed.
        const QDate today = QDate::currentDate();
        QCOMPARE(from->date(), QDate(today.year(), today.month(), 1));
        QCOMPARE(to->date(), today);
        QCOMPARE(get<QComboBox>(w, QStringLiteral("cmbMAP"))->currentText(), QStringLiteral("<Semua>"));

        // No button is pressed after typing: the list and the total must follow each change of
        // date or combo on their own.
        typeDate(from, QDate(2007, 6, 1));
        typeDate(to, QDate(2007, 6, 10));
        QCOMPARE(lines(w), QStringList({"1 0117/100 10/06/2007 2.500.000", "2 0111/100 10/06/2007 4.374.833"}));
        // 2.500.000 + 4.374.833, the two rows above.
        QCOMPARE(total(w), QStringLiteral("6.874.833"));
        choose(get<QComboBox>(w, QStringLiteral("cmbMAP")), QStringLiteral("0111"));
        QCOMPARE(lines(w), QStringList{"1 0111/100 10/06/2007 4.374.833"});
        // The start now lies a day after the end, so nothing is listed and the total reads "0",
        // not blank.
        typeDate(from, QDate(2007, 6, 11));
        QCOMPARE(lines(w), QStringList());
        QCOMPARE(total(w), QStringLiteral("0"));

        // Another article: both code lists back on "<Semua>"; Pasal 15 stays out of Pasal 4 ayat (2).
        typeDate(from, QDate(2007, 6, 1));
        choose(get<QComboBox>(w, QStringLiteral("cmbPasal")), QStringLiteral("SPT RAr Ivad Pasal 4 Ayat (2)"));
        QCOMPARE(get<QComboBox>(w, QStringLiteral("cmbMAP"))->currentText(), QStringLiteral("<Semua>"));
        QCOMPARE(lines(w), QStringList());
        choose(get<QComboBox>(w, QStringLiteral("cmbPasal")), QStringLiteral("SPT RAr Ivad Pasal 15"));
        QCOMPARE(lines(w), QStringList{"1 0118/410 10/06/2007 7"});
        click(w, QStringLiteral("cmdTutup"));
        QVERIFY(host.menusUnlocked());
        // Checked last, so that it covers the messages of the whole run, closing included.
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
    }
};

ZZ_TEST(RecapWindowTest)
#include "recapwindow_test.moc"
