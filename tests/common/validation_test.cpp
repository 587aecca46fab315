#include "support/FakeHost.h"
#include "support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/Validation.h"
#include "library/LibraryError.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// txtKode must not be empty; cmdSimpan acts, cmdTutup and cmdBantuan do not validate.
class Form : public QWidget
{
public:
    Form()
    {
        setObjectName(QStringLiteral("frmForm"));
        auto *l = new QVBoxLayout(this);
        kode = add<QLineEdit>(l, "txtKode");
        nama = add<QLineEdit>(l, "txtNama");
        simpan = add<QPushButton>(l, "cmdSimpan");
        tutup = add<QPushButton>(l, "cmdTutup");
        bantuan = add<QPushButton>(l, "cmdBantuan");
        cari = add<QToolButton>(l, "cmdCari");
        Validation::setValidator(kode, [this] {
            ++validations;
            if (!kode->text().trimmed().isEmpty())
                return true;
            MsgBox(QStringLiteral("Kode Harus Diisi"), MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("WARNING"));
            return false;
        });
        Validation::setCausesValidation(tutup, false);
        Validation::setCausesValidation(bantuan, false);
        Validation::onAction(simpan, [this] { ++saves; });
        Validation::onAction(cari, [this] { ++searches; });
        connect(tutup, &QPushButton::clicked, this, [this] { ++closes; });
    }
    template <class W> W *add(QVBoxLayout *l, const char *name)
    {
        auto *w = new W(this);
        w->setObjectName(QString::fromLatin1(name));
        l->addWidget(w);
        return w;
    }
    QLineEdit *kode, *nama;
    QPushButton *simpan, *tutup, *bantuan;
    QToolButton *cari;
    int validations = 0, saves = 0, closes = 0, searches = 0;
};
} // namespace

class ValidationTest : public QObject
{
    Q_OBJECT
private slots:
    void refusedFieldKeepsTheFocus()
    {
        Form f;
        FakeHost::activate(&f);
        f.kode->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.kode);

        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        QTest::keyClick(f.kode, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.kode);
        script.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        f.nama->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.kode);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().first().title, QStringLiteral("WARNING"));

        f.kode->setText(QStringLiteral("A1"));
        QTest::keyClick(f.kode, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.nama);
        QCOMPARE(f.validations, 3);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.pending(), 0);
    }

    void nonValidatingButtonsSkipTheCheck()
    {
        Form f;
        FakeHost::activate(&f);
        f.kode->setFocus();
        MsgBoxScript script; // no box expected
        QTest::mouseClick(f.tutup, Qt::LeftButton);
        QCOMPARE(f.closes, 1);
        QCOMPARE(f.validations, 0);
        f.kode->setFocus();
        f.bantuan->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.bantuan);
        QCOMPARE(f.validations, 0);
        QVERIFY(script.failures().isEmpty());
    }

    void actingButtonRunsOnlyAfterTheFieldAccepts()
    {
        Form f;
        FakeHost::activate(&f);
        f.kode->setFocus();
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        QTest::mouseClick(f.simpan, Qt::LeftButton);
        QCOMPARE(f.saves, 0);
        QCOMPARE(f.validations, 1); // one refusal, one box
        QCOMPARE(QApplication::focusWidget(), f.kode);
        QVERIFY(script.failures().isEmpty());

        f.kode->setText(QStringLiteral("A1"));
        QTest::mouseClick(f.simpan, Qt::LeftButton);
        QCOMPARE(f.saves, 1);
        QCOMPARE(f.validations, 2); // validated once, on leaving
        QCOMPARE(script.shown().size(), 1);
    }

    void buttonThatTakesNoFocusStillValidates()
    {
        Form f;
        FakeHost::activate(&f);
        f.cari->setFocusPolicy(Qt::NoFocus);
        f.kode->setFocus();
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Kode Harus Diisi"));
        QTest::mouseClick(f.cari, Qt::LeftButton);
        QCOMPARE(f.searches, 0);
        QCOMPARE(QApplication::focusWidget(), f.kode);
        f.kode->setText(QStringLiteral("A1"));
        f.cari->click();
        QCOMPARE(f.searches, 1);
        QVERIFY(script.failures().isEmpty());
    }

    void focusGoingToAnotherWindowDoesNotValidate()
    {
        Form f;
        QWidget other;
        auto *there = new QLineEdit(&other);
        FakeHost::activate(&f);
        f.kode->setFocus();
        MsgBoxScript script;
        FakeHost::activate(&other);
        there->setFocus();
        QCOMPARE(QApplication::focusWidget(), there);
        QCOMPARE(f.validations, 0);
        QVERIFY(script.failures().isEmpty());
    }

    void movingToAnotherChildWindowDoesNotValidate()
    {
        FakeHost host;
        QPointer<ChildWindow> a = new ChildWindow(QStringLiteral("frmA"), QStringLiteral("A"), 0);
        QPointer<ChildWindow> b = new ChildWindow(QStringLiteral("frmB"), QStringLiteral("B"), 0);
        auto *inA = new QLineEdit(a);
        auto *alsoInA = new QLineEdit(a);
        alsoInA->move(0, 40);
        auto *inB = new QLineEdit(b);
        int validations = 0;
        Validation::setValidator(inA, [&] { return ++validations, false; });
        a->resize(200, 100);
        b->resize(200, 100);
        a->showChild();
        b->showChild();
        host.mdiArea()->setActiveSubWindow(a->subWindow());
        inA->setFocus();
        inB->setFocus();
        QCOMPARE(QApplication::focusWidget(), inB);
        QCOMPARE(validations, 0);
        inA->setFocus();
        MsgBoxScript script;
        alsoInA->setFocus();
        QCOMPARE(QApplication::focusWidget(), inA);
        QCOMPARE(validations, 1);
        Validation::setValidator(inA, nullptr);
        a->closeWindow();
        b->closeWindow();
    }

    void failingValidatorIsTrappedAndRefuses()
    {
        Form f;
        FakeHost::activate(&f);
        Validation::setValidator(f.nama, []() -> bool { throw LibraryError(QStringLiteral("Tabel tidak ada")); });
        f.kode->setText(QStringLiteral("A1"));
        f.nama->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.nama);
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Tabel tidak ada"));
        f.kode->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.nama);
        QVERIFY(script.failures().isEmpty());
    }
};

ZZ_TEST(ValidationTest)
#include "validation_test.moc"
