// A number box keeps what fits its length and refuses the rest out loud:
// every kind of number box, typed and pasted, and a certificate's gross.
#include "tests/screens/ScreenSteps.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/CellBoxes.h"
#include "common/ChildWindow.h"
#include "common/KeyRules.h"
#include "common/NumberLength.h"
#include "library/documents/CertificateRecord.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString Twenty = QStringLiteral("12345678901234567890");

// The boxes of the three kinds of key rules a number box has.
enum class Keys { Rules, Cells, Pattern };

class Window : public ChildWindow
{
public:
    explicit Window(Keys keys) : ChildWindow(QStringLiteral("frmLengthTest"), QStringLiteral("Uji"), 0)
    {
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtAngka"));
        switch (keys) {
        case Keys::Rules:
            KeyRules::apply(box, KeyRules::DigitsOnly, 15);
            break;
        case Keys::Cells:
            CellBoxes::setKeys(box, true);
            box->setMaxLength(15);
            break;
        case Keys::Pattern:
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), box));
            box->setMaxLength(15);
            break;
        }
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(this));
    }
    QLineEdit *box;
};

// The notice a box shows, when it shows one.
QString notice(QWidget *near)
{
    const auto *label = near->window()->findChild<QLabel *>(QStringLiteral("zzNumberNotice"));
    return label && label->isVisible() ? label->text() : QString();
}

// How often a notice came up.
class NoticeCount : public QObject
{
public:
    NoticeCount() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("zzNumberNotice"))
            ++shown;
        return false;
    }
};

void paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Drive::key(Qt::Key_V, Qt::ControlModifier);
}
} // namespace

class NumberLengthTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // Typed past its length, a box of each kind keeps the digits that fit
    // and says once why it takes no more.
    void aDigitPastTheLengthIsRefusedOutLoud_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("digits");
        for (const auto &k :
             {std::pair{"key rules", Keys::Rules}, {"cell keys", Keys::Cells}, {"pattern", Keys::Pattern}})
            for (int digits : {16, 20})
                QTest::addRow("%s %d", k.first, digits) << int(k.second) << digits;
    }
    void aDigitPastTheLengthIsRefusedOutLoud()
    {
        QFETCH(int, keys);
        QFETCH(int, digits);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<Window> w = new Window(Keys(keys));
        Drive::show(w);
        NoticeCount count;
        Drive::typeIn(w->box, Twenty.left(14));
        QCOMPARE(notice(w), QString());
        Drive::type(Twenty.mid(14, digits - 14));
        QCOMPARE(w->box->text(), Twenty.left(15));
        QCOMPARE(notice(w), NumberLength::typedRefusal(15));
        QCOMPARE(count.shown, 1);
        // What the box takes next ends the notice; a digit in place of one
        // selected fits.
        Drive::key(Qt::Key_Backspace);
        QCOMPARE(notice(w), QString());
        Drive::type(QStringLiteral("9"));
        QCOMPARE(w->box->text(), Twenty.left(14) + QLatin1Char('9'));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A pasted figure is taken as the box's keys keep it, or refused whole
    // when that does not fit: the box keeps what it held.
    void aPastedFigureFitsWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("16 digits") << int(Keys::Rules) << Twenty.left(16) << "500";
        QTest::newRow("20 digits") << int(Keys::Rules) << Twenty << "500";
        QTest::newRow("15 digits") << int(Keys::Rules) << Twenty.left(15) << Twenty.left(15);
        QTest::newRow("grouped, 15 digits kept") << int(Keys::Rules) << "123.456.789.012.345" << Twenty.left(15);
        QTest::newRow("grouped, 16 digits") << int(Keys::Rules) << "1.234.567.890.123.456"
                                            << "500";
        QTest::newRow("cells 16 digits") << int(Keys::Cells) << Twenty.left(16) << "500";
        QTest::newRow("cells 15 digits") << int(Keys::Cells) << Twenty.left(15) << Twenty.left(15);
        QTest::newRow("pattern 20 digits") << int(Keys::Pattern) << Twenty << "500";
    }
    void aPastedFigureFitsWholeOrNotAtAll()
    {
        QFETCH(int, keys);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<Window> w = new Window(Keys(keys));
        Drive::show(w);
        Drive::typeIn(w->box, QStringLiteral("500"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        paste(pasted);
        QCOMPARE(w->box->text(), kept);
        QCOMPARE(notice(w), kept == QLatin1String("500") ? NumberLength::pastedRefusal(15) : QString());
        QCOMPARE(w->box->maxLength(), 15);
        // The length holds for what is typed next.
        Drive::key(Qt::Key_End);
        Drive::type(Twenty);
        QCOMPARE(w->box->text(), (kept + Twenty).left(15));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A certificate's gross: 16 and 20 digits typed and pasted keep the
    // figure it held, and the certificate takes the figure that fits.
    void aCertificatesGrossKeepsItsFigure_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("digits");
        for (bool pasted : {false, true})
            for (int digits : {16, 20})
                QTest::addRow("%s %d", pasted ? "pasted" : "typed", digits) << pasted << digits;
    }
    void aCertificatesGrossKeepsItsFigure()
    {
        QFETCH(bool, pasted);
        QFETCH(int, digits);
        TestDb db;
        ScreenSteps::openAll();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w = ScreenSteps::newCertificate(QStringLiteral("frmF113301"));
        QLineEdit *gross = w->boxOf(QStringLiteral("B33"));
        QVERIFY(gross);
        Drive::typeIn(gross, QStringLiteral("1000000"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        if (pasted)
            paste(Twenty.left(digits));
        else
            Drive::type(Twenty.left(digits));
        const QString held = pasted ? QStringLiteral("1000000") : Twenty.left(15);
        QCOMPARE(gross->text(), held);
        QCOMPARE(notice(gross), pasted ? NumberLength::pastedRefusal(15) : NumberLength::typedRefusal(15));
        Drive::tab();
        QCOMPARE(w->record()->rsData().value(QStringLiteral("B33")).toLongLong(), held.toLongLong());
        QCOMPARE(notice(gross), QString());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(NumberLengthTest)
#include "numberlength_test.moc"
