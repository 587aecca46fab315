// Closing a window that holds typed work: the question, its three answers and
// every way of closing, driven by keys and clicks on a small window of the
// framework.
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
QStringList stores; // what each Ya stored: "amount|name"

// An amount, a name (refused as "SALAH" when left), a date, a tick, Tutup
// and a picker that writes a name chosen elsewhere. Ya stores the amount and
// the name unless the amount is empty.
class TypedWindow : public ChildWindow
{
public:
    TypedWindow() : ChildWindow(QStringLiteral("frmTyped"), QStringLiteral("TYPED"), 1)
    {
        setEscapeCloses(true);
        auto *form = new QFormLayout(this);
        amount = box("txtAmount", form);
        name = box("txtName", form);
        date = new QDateEdit(QDate(2007, 5, 15), this);
        date->setObjectName(QStringLiteral("dtp"));
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        form->addRow(QStringLiteral("Tanggal"), date);
        tick = new QCheckBox(QStringLiteral("Lampiran"), this);
        tick->setObjectName(QStringLiteral("chk"));
        form->addRow(tick);
        auto *pick = new QPushButton(QStringLiteral("Tabel &WP"), this);
        pick->setObjectName(QStringLiteral("cmdPick"));
        form->addRow(pick);
        auto *close = new QPushButton(QStringLiteral("&Tutup"), this);
        close->setObjectName(QStringLiteral("cmdTutup"));
        form->addRow(close);
        for (QPushButton *b : {pick, close}) {
            b->setAutoDefault(false);
            Validation::setCausesValidation(b, false);
        }
        Validation::setValidator(name, [this] {
            if (name->text() != QLatin1String("SALAH"))
                return true;
            MsgBox(QStringLiteral("Nama Salah"), MsgButtons::Ok, MsgIcon::Information, QStringLiteral("INFORMASI"));
            return false;
        });
        connect(close, &QPushButton::clicked, this, [this] { closeWindow(); });
        connect(pick, &QPushButton::clicked, this, [this] {
            TypedChanges::touch(name);
            name->setText(QStringLiteral("CV PILIHAN"));
        });
        resize(360, 240);
    }

    QLineEdit *amount, *name;
    QDateEdit *date;
    QCheckBox *tick;
    bool editable = true;
    QString refusedClose; // onQueryUnload refuses with this problem, offering to close
    void handOver() { handTypedWorkToOwner(); }

protected:
    void onLoad() override
    {
        amount->setText(QStringLiteral("1.500.000")); // shown by the program
        name->setText(QStringLiteral("PT ZUZO"));
    }
    bool canSaveTypedWork() const override { return editable; }
    bool saveTypedWork() override
    {
        if (amount->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Jumlah Harus Diisi"), MsgButtons::Ok, MsgIcon::Information,
                   QStringLiteral("INFORMASI"));
            amount->setFocus();
            return false;
        }
        stores << amount->text() + QLatin1Char('|') + name->text();
        return true;
    }
    bool onQueryUnload() override { return refusedClose.isEmpty() || closeWithoutSaving(refusedClose, amount); }

private:
    QLineEdit *box(const char *objectName, QFormLayout *form)
    {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(objectName));
        form->addRow(QString::fromLatin1(objectName), e);
        return e;
    }
};

enum class Way { TutupClick, AltT, Escape, CloseBox, WidgetClose, MainExit };

// Closes by that way; true when the window is closed (or already gone).
bool closeBy(Way way, const QPointer<TypedWindow> &w, FakeHost &host)
{
    switch (way) {
    case Way::TutupClick:
        Drive::click(Drive::find(w, "cmdTutup"));
        break;
    case Way::AltT:
        Drive::alt('T');
        break;
    case Way::Escape:
        Drive::escape();
        break;
    case Way::CloseBox:
        w->subWindow()->close();
        break;
    case Way::WidgetClose:
        w->close();
        break;
    case Way::MainExit:
        host.closeMain();
        break;
    }
    Drive::settle();
    return !w || w->isClosed();
}

// Rows of (way, what): every case closed by every way.
void caseByWayRows(const QStringList &cases)
{
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("what");
    const char *ways[] = {"Tutup click", "Alt+T", "Escape", "close box", "QWidget::close", "main window exit"};
    for (int what = 0; what < cases.size(); ++what)
        for (int way = 0; way <= int(Way::MainExit); ++way)
            QTest::newRow(qPrintable(cases.at(what) + QStringLiteral(", ") + QString::fromLatin1(ways[way])))
                << way << what;
}

TypedWindow *shown()
{
    auto *w = new TypedWindow;
    Drive::show(w);
    return w;
}
} // namespace

class TypedWorkTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        App().reset();
        stores.clear();
    }

    // Nothing the person changed: every way of closing closes without a question.
    void untouchedOrUnchangedClosesWithoutAQuestion_data()
    {
        caseByWayRows({QStringLiteral("nothing typed"), QStringLiteral("written by the program"),
                       QStringLiteral("the same text typed"), QStringLiteral("the same number typed ungrouped")});
    }
    void untouchedOrUnchangedClosesWithoutAQuestion()
    {
        QFETCH(int, way);
        QFETCH(int, what);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        Drive::click(w->name); // in the window, nothing typed
        switch (what) {
        case 0:
            break;
        case 1:
            w->amount->setText(QStringLiteral("9.999"));
            break; // the program writes
        case 2:
            Drive::typeIn(w->name, QStringLiteral("PT ZUZO"));
            break; // the same text again
        case 3:
            Drive::typeIn(w->amount, QStringLiteral("1500000"));
            break; // the same number, ungrouped
        }
        QVERIFY(closeBy(Way(way), w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(host.menusUnlocked());
    }

    // A typed change asks on every way of closing: Ya stores and closes, Tidak
    // closes without storing, Batal stays with the focus in the box typed in.
    void typedWorkAsks_data()
    {
        caseByWayRows({QStringLiteral("Ya"), QStringLiteral("Tidak"), QStringLiteral("Batal")});
    }
    void typedWorkAsks()
    {
        QFETCH(int, way);
        QFETCH(int, what);
        const MsgResult result = std::array{MsgResult::Yes, MsgResult::No, MsgResult::Cancel}.at(size_t(what));
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        Drive::typeIn(w->name, QStringLiteral("CV BARU"));
        boxes.answer(result, Asked);
        const bool closed = closeBy(Way(way), w, host);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.texts(), QStringList{Asked});
        QCOMPARE(boxes.shown().constFirst().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(closed, result != MsgResult::Cancel);
        if (result == MsgResult::Yes)
            QCOMPARE(stores, QStringList{QStringLiteral("1.500.000|CV BARU")});
        else
            QVERIFY(stores.isEmpty());
        if (closed) {
            QVERIFY(host.menusUnlocked());
            return;
        }
        QVERIFY(host.menusLocked());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtName"));
        QCOMPARE(w->name->text(), QStringLiteral("CV BARU"));
        // Still typed: the next close asks again.
        boxes.answer(MsgResult::No, Asked);
        QVERIFY(closeBy(Way::TutupClick, w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // Every kind of control: a date typed, a tick clicked, a value picked.
    void everyKindOfControlCounts_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("date typed") << 0;
        QTest::newRow("tick clicked") << 1;
        QTest::newRow("picked in a picker") << 2;
        QTest::newRow("a dialog's work handed over") << 3;
    }
    void everyKindOfControlCounts()
    {
        QFETCH(int, what);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        switch (what) {
        case 0:
            Drive::typeDate(w->date, QDate(2007, 5, 20));
            break;
        case 1:
            Drive::click(w->tick, QPoint(6, w->tick->height() / 2));
            break; // on its box
        case 2:
            Drive::click(Drive::find(w, "cmdPick"));
            break;
        case 3: {
            auto *dialog = new TypedWindow;
            dialog->editable = false; // it stores nothing of its own: it hands its work over
            Drive::whenShown(QStringLiteral("frmTyped"), [dialog](QWidget *) {
                Drive::typeIn(dialog->name, QStringLiteral("DARI DIALOG"));
                dialog->handOver();
                dialog->closeWindow();
            });
            dialog->showModal(w);
            delete dialog;
            break;
        }
        }
        boxes.answer(MsgResult::No, Asked);
        QVERIFY(closeBy(Way::TutupClick, w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.texts(), QStringList{Asked});
    }

    // Ya runs the usual checks, the box being left first: a refusal keeps the
    // window open with the focus on the refused box, nothing stored.
    void yesRefusedKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the box being left") << "txtName"
                                            << "SALAH"
                                            << "Nama Salah";
        QTest::newRow("the save's check") << "txtAmount"
                                          << ""
                                          << "Jumlah Harus Diisi";
    }
    void yesRefusedKeepsTheWindow()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        auto *e = Drive::find<QLineEdit>(w, box);
        Drive::typeIn(e, typed);
        if (typed.isEmpty())
            Drive::key(Qt::Key_Backspace);
        QCOMPARE(e->text(), typed);
        boxes.answer(MsgResult::Yes, Asked).answer(MsgResult::Ok, refusal);
        QVERIFY(!closeBy(Way::TutupClick, w, host)); // Tutup does not check the box it takes the focus from
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(stores.isEmpty());
        QCOMPARE(Drive::focusName(), box);
        QVERIFY(host.menusLocked());
        boxes.answer(MsgResult::No, Asked);
        QVERIFY(closeBy(Way::Escape, w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // Nothing can be stored (an older revision): no question.
    void nothingToStoreAsksNothing()
    {
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        w->editable = false;
        Drive::typeIn(w->name, QStringLiteral("CV BARU"));
        QVERIFY(closeBy(Way::TutupClick, w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(boxes.shown().isEmpty());
    }

    // A closing refused for incomplete data offers to close without storing
    // it: Ya closes with the menus unlocked, Tidak stays with the focus on the
    // box the refusal names.
    void refusedCloseOffersToLeave_data() { caseByWayRows({QStringLiteral("incomplete")}); }
    void refusedCloseOffersToLeave()
    {
        QFETCH(int, way);
        const QString offer = QStringLiteral("Data Belum Lengkap. Tutup Tanpa Menyimpan?");
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> w = shown();
        w->refusedClose = QStringLiteral("Data Belum Lengkap");
        Drive::click(w->name);
        boxes.answer(MsgResult::No, offer);
        QVERIFY(!closeBy(Way(way), w, host));
        QVERIFY(host.menusLocked());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtAmount"));
        boxes.answer(MsgResult::Yes, offer);
        QVERIFY(closeBy(Way(way), w, host));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().constFirst().buttons, MsgButtons::YesNo);
        QVERIFY(host.menusUnlocked());
    }

    // Ending the program asks each window holding typed work; Batal on one
    // keeps the program and that window, the others already closed.
    void mainExitAsksEachWindow()
    {
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<TypedWindow> first = shown();
        Drive::typeIn(first->name, QStringLiteral("PERTAMA"));
        QPointer<TypedWindow> second = shown();
        Drive::typeIn(second->name, QStringLiteral("KEDUA"));
        boxes.answer(MsgResult::Yes, Asked).answer(MsgResult::Cancel, Asked);
        QVERIFY(!host.closeMain());
        Drive::settle();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!second || second->isClosed()); // the front one first
        QCOMPARE(stores, QStringList{QStringLiteral("1.500.000|KEDUA")});
        QVERIFY(first && !first->isClosed());
        boxes.answer(MsgResult::No, Asked);
        QVERIFY(host.closeMain());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(stores.size(), 1);
    }
};

ZZ_TEST(TypedWorkTest)
#include "typedwork_test.moc"
