/*
 * Drives small windows through real key and mouse events and checks when a box's check runs as the
 * focus leaves it, and what a refusal does to the focus and to the button clicked. The windows
 * count checks, saves, closes and searches, so a test can tell a check that ran twice from one
 * that ran once. Expected message boxes are queued with their answers before the event that raises
 * them, and the failures gathered are compared with nothing near the end of a test. An empty
 * txtKode serves as the refusing box, and typing "A1" makes it acceptable.
 */
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/Validation.h"
#include "library/core/LibraryError.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Creation order matters: Qt's default tab order follows it, so the order of these calls decides
// where Tab lands. The object name is what Drive::focusName() is compared with.
template <class W> W *add(QWidget *parent, QVBoxLayout *l, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    l->addWidget(w);
    return w;
}

// Text of nothing but spaces counts as empty. The message is shown before false is returned, so a
// test must have an answer queued for each refusal.
bool notEmpty(QLineEdit *box, const char *message)
{
    if (!box->text().trimmed().isEmpty())
        return true;
    MsgBox(QString::fromLatin1(message), MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("WARNING"));
    return false;
}

// txtKode must not be empty; cmdSimpan acts, cmdTutup and cmdBantuan do not validate.
class Form : public ChildWindow
{
public:
    Form() : ChildWindow(QStringLiteral("frmForm"), QStringLiteral("Form"), 0)
    {
        auto *l = new QVBoxLayout(this);
        kode = add<QLineEdit>(this, l, "txtKode");
        nama = add<QLineEdit>(this, l, "txtNama");
        simpan = add<QPushButton>(this, l, "cmdSimpan");
        tutup = add<QPushButton>(this, l, "cmdTutup");
        bantuan = add<QPushButton>(this, l, "cmdBantuan");
        cari = add<QToolButton>(this, l, "cmdCari");
        simpan->setText(QStringLiteral("&Simpan"));
        // The comma operator counts the run before checking, so refused and accepted runs both
        // count.
        Validation::setValidator(kode, [this] { return ++validations, notEmpty(kode, "Kode Harus Diisi"); });
        Validation::setCausesValidation(tutup, false);
        Validation::setCausesValidation(bantuan, false);
        Validation::onAction(simpan, [this] { ++saves; });
        Validation::onAction(cari, [this] { ++searches; });
        // Just counts and leaves the window open, so a test can click cmdTutup and carry on in the
        // same form.
        connect(tutup, &QPushButton::clicked, this, [this] { ++closes; });
    }
    QLineEdit *kode, *nama;
    QPushButton *simpan, *tutup, *bantuan;
    QToolButton *cari;
    int validations = 0, saves = 0, closes = 0, searches = 0;
};

// A dialog with a checked box, opened modally by the check of a box of the
// window under it (as the quick add opens from an NPWP check).
class Dialog : public ChildWindow
{
public:
    Dialog() : ChildWindow(QStringLiteral("frmDialog"), QStringLiteral("Dialog"), 0)
    {
        setLocksMenus(false);
        auto *l = new QVBoxLayout(this);
        name = add<QLineEdit>(this, l, "txtName");
        other = add<QLineEdit>(this, l, "txtOther");
        ok = add<QPushButton>(this, l, "cmdOK");
        ok->setText(QStringLiteral("&OK"));
        ok->setEnabled(false);
        // Runs when txtName is left and switches cmdOK both ways: an empty name disables it again,
        // a filled one enables it. The dialog therefore can't be finished by its button until the
        // check has accepted the name.
        Validation::setValidator(name, [this] {
            ++checks;
            const bool filled = notEmpty(name, "Nama Harus Diisi");
            ok->setEnabled(filled);
            return filled;
        });
        Validation::onAction(ok, [this] { closeWindow(); });
    }
    QLineEdit *name, *other;
    QPushButton *ok;
    int checks = 0;
};
} // namespace

// Each slot builds its own host and windows, so counters start at zero and no test depends on
// another. The host is declared first and so destroyed last, after the other locals.
class ValidationTest : public QObject
{
    Q_OBJECT
private slots:
    // Tab, a click on another box and Enter-less leaving: each runs the check;
    // the refused box keeps the focus also after the box closed and the window
    // got the activation back.
    void refusedFieldKeepsTheFocus()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        Drive::show(f);
        Drive::click(f->kode);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));

        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));
        // The activation must be back in the main window once the message box has closed, or the
        // next keys would not reach the form.
        QCOMPARE(Drive::activeWindow(), host.mainWidget());
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::click(f->nama);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("WARNING"));

        Drive::type(QStringLiteral("A1"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtNama"));
        Drive::backtab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));
        // Tab refused, click refused, Tab accepted make three. Shift+Tab adds none, since it
        // leaves txtNama, which has no check here.
        QCOMPARE(f->validations, 3);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        f->closeWindow();
    }

    void nonValidatingButtonsSkipTheCheck()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        Drive::show(f);
        Drive::click(f->kode);
        Drive::Boxes boxes; // no box expected
        Drive::click(f->tutup);
        QCOMPARE(f->closes, 1);
        // Goes back into the empty txtKode so that the second button is also reached by leaving a
        // box that would be refused.
        Drive::click(f->kode);
        Drive::click(f->bantuan);
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBantuan"));
        QCOMPARE(f->validations, 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        f->closeWindow();
    }

    // By a click and by its accelerator: the check runs first, once.
    void actingButtonRunsOnlyAfterTheFieldAccepts()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        Drive::show(f);
        Drive::click(f->kode);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::click(f->simpan);
        QCOMPARE(f->saves, 0);
        QCOMPARE(f->validations, 1); // one refusal, one box
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));
        // A second answer is needed because txtKode is still empty: the accelerator meets the same
        // refusal as the click did.
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::alt('S');
        QCOMPARE(f->saves, 0);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));

        Drive::type(QStringLiteral("A1"));
        Drive::click(f->simpan);
        QCOMPARE(f->saves, 1);
        QCOMPARE(f->validations, 3); // validated once, on leaving
        // The accepted click has already moved the focus out of txtKode, so this shortcut saves
        // again with no further box: two saves, still two boxes.
        Drive::alt('S');
        QCOMPARE(f->saves, 2);
        QCOMPARE(boxes.shown().size(), 2);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        f->closeWindow();
    }

    void buttonThatTakesNoFocusStillValidates()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        // Clicking such a button leaves the focus in txtKode, so no focus change can start the
        // check. The action itself has to run it before the handler.
        f->cari->setFocusPolicy(Qt::NoFocus);
        Drive::show(f);
        Drive::click(f->kode);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::click(f->cari);
        QCOMPARE(f->searches, 0);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtKode"));
        Drive::type(QStringLiteral("A1"));
        Drive::click(f->cari);
        QCOMPARE(f->searches, 1);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        f->closeWindow();
    }

    void focusGoingToAnotherWindowDoesNotValidate()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        Drive::show(f);
        Drive::click(f->kode);
        // A separate top-level window, not one inside the host. txtKode is left empty, so a check
        // run by mistake would show up both in the counter and as an unexpected box.
        QWidget other;
        auto *there = new QLineEdit(&other);
        Drive::Boxes boxes;
        Drive::show(&other);
        Drive::click(there);
        QCOMPARE(Drive::focused(), there);
        QCOMPARE(f->validations, 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        f->closeWindow();
    }

    void movingToAnotherChildWindowDoesNotValidate()
    {
        FakeHost host;
        QPointer<Form> a = new Form;
        QPointer<Form> b = new Form;
        Drive::show(a);
        Drive::show(b);
        // The window shown last is in front, so the first one is activated before its box is
        // clicked.
        host.mdiArea()->setActiveSubWindow(a->subWindow());
        Drive::settle();
        Drive::click(a->kode);
        Drive::Boxes boxes;
        Drive::click(b->nama);
        // Compared by pointer, because both forms use the same object names and focusName() could
        // not tell them apart.
        QCOMPARE(Drive::focused(), b->nama);
        QCOMPARE(a->validations, 0);
        Drive::click(a->kode);
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        Drive::click(a->nama);
        QCOMPARE(Drive::focused(), a->kode);
        // One run in total: going over to the other form and back added none, and leaving for a
        // box of the same form added this one.
        QCOMPARE(a->validations, 1);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        a->closeWindow();
        b->closeWindow();
    }

    // A dialog shown modally by a box's check has checks of its own that run
    // when its boxes are left; the check under it waits for it.
    void checksRunInADialogOpenedByACheck()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        QPointer<Dialog> shown;
        int outer = 0;
        // The check does not return until the modal dialog is done, then accepts or refuses by the
        // name typed there. The text is read while the dialog, a local, still exists.
        Validation::setValidator(f->nama, [&] {
            ++outer;
            Dialog d;
            shown = &d;
            d.showModal(f);
            return d.name->text() == QLatin1String("BUDI");
        });
        Drive::show(f);
        Drive::click(f->kode);
        Drive::type(QStringLiteral("A1"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtNama"));
        Drive::Boxes boxes;
        // Has to be set up before the Tab that opens the dialog, since that call does not come
        // back until the dialog closes. These steps run while the outer check is still waiting.
        Drive::whenShown(QStringLiteral("frmDialog"), [&](QWidget *) {
            QCOMPARE(Drive::focusName(), QStringLiteral("txtName"));
            boxes.answer(MsgResult::Ok, QStringLiteral("Nama Harus Diisi"));
            Drive::tab();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtName"));
            QVERIFY(!shown->ok->isEnabled());
            Drive::type(QStringLiteral("BUDI"));
            Drive::tab();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtOther"));
            QVERIFY(shown->ok->isEnabled());
            Drive::alt('O');
        });
        Drive::tab(); // leaving txtNama opens the dialog
        QCOMPARE(outer, 1);
        // The QPointer has gone null, which shows the dialog was destroyed when the check
        // returned. With "BUDI" accepted, the Tab that began in txtNama then completes and lands
        // on cmdSimpan.
        QCOMPARE(shown, QPointer<Dialog>());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The check holds references to this function's locals, so it is taken off before the
        // window closes.
        Validation::setValidator(f->nama, nullptr);
        f->closeWindow();
    }

    // A check that opens a tab stop after its box (a nil NPWP opens the name)
    // sends Tab there; Shift+Tab goes back the same way.
    void tabFollowsTheStopsTheCheckOpened()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        // With ClickFocus txtNama is no tab stop, so Tab from txtKode would go straight to
        // cmdSimpan unless the check opens it.
        f->nama->setFocusPolicy(Qt::ClickFocus);
        // Takes the place of the form's own check and accepts any text. "0" makes txtNama a tab
        // stop, so Tab lands there; "1" closes it again and Tab lands on cmdSimpan. This works
        // only if the next stop is chosen after the check has run.
        Validation::setValidator(f->kode, [&] {
            f->nama->setFocusPolicy(f->kode->text() == QLatin1String("0") ? Qt::StrongFocus : Qt::ClickFocus);
            return true;
        });
        Drive::show(f);
        Drive::click(f->kode);
        Drive::type(QStringLiteral("0"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtNama"));
        Drive::backtab();
        Drive::key(Qt::Key_Backspace);
        Drive::type(QStringLiteral("1"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        Validation::setValidator(f->kode, nullptr);
        f->closeWindow();
    }

    void failingValidatorIsTrappedAndRefuses()
    {
        FakeHost host;
        QPointer<Form> f = new Form;
        // The return type is spelled out because a body that only throws would be deduced as void.
        // The exception must not escape into the event handling: its text appears in a message box
        // and the box counts as refused.
        Validation::setValidator(f->nama, []() -> bool { throw LibraryError(QStringLiteral("Tabel tidak ada")); });
        Drive::show(f);
        Drive::click(f->kode);
        Drive::type(QStringLiteral("A1"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtNama"));
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Tabel tidak ada"));
        Drive::backtab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtNama"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        f->closeWindow();
    }
};

// The test class is defined in this source file, so its moc output is included below it, where the
// full class is known.
ZZ_TEST(ValidationTest)
#include "validation_test.moc"
