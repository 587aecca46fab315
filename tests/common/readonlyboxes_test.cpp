// A box the person cannot type in shows its text from the start, however the
// text comes to it; the box the person is in, and the boxes that take typing,
// are left as they are.
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/Services.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString Long = QStringLiteral("minus sembilan ratus sembilan puluh sembilan triliun sembilan ratus sembilan "
                                    "puluh sembilan miliar Rupiah");

// Drawn anew, the box shows its first character at its left edge.
bool showsItsStart(QLineEdit *box)
{
    box->repaint();
    return box->cursorPosition() == 0 &&
           box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() <= box->contentsRect().x() + 4;
}
} // namespace

class ReadOnlyBoxesTest : public QObject
{
    Q_OBJECT
private slots:
    void aBoxThePersonCannotTypeInShowsItsStart()
    {
        // Shown on its own, the window is deleted once closed.
        QPointer<ChildWindow> w = new ChildWindow(QStringLiteral("zzBoxes"), QStringLiteral("Kotak"), 0);
        auto *layout = new QVBoxLayout(w);
        auto box = [&](const char *name) {
            auto *b = new QLineEdit(w);
            b->setObjectName(QString::fromLatin1(name));
            b->setFixedWidth(160);
            layout->addWidget(b);
            return b;
        };
        QLineEdit *words = box("words"), *disabled = box("disabled"), *typed = box("typed"), *other = box("other");
        Look::setReadOnly(words, true);
        words->setFocusPolicy(Qt::ClickFocus);
        disabled->setEnabled(false);
        words->setText(Long); // before the window is shown
        Drive::show(w);
        QVERIFY(showsItsStart(words));

        // Written again: another text, the same text once more.
        words->setText(Long + QStringLiteral(" lagi"));
        QVERIFY(showsItsStart(words));
        words->setText(Long + QStringLiteral(" lagi"));
        QVERIFY(showsItsStart(words));
        disabled->setText(Long);
        QVERIFY(showsItsStart(disabled));

        // A box that takes typing keeps its cursor where the text put it.
        other->setText(Long);
        QCOMPARE(other->cursorPosition(), Long.size());

        // Typed, left, then locked.
        Drive::typeIn(typed, Long);
        QCOMPARE(typed->cursorPosition(), Long.size());
        Drive::click(other);
        Look::setReadOnly(typed, true);
        QVERIFY(showsItsStart(typed));

        // The box the person is in: the cursor goes where the keys take it.
        Drive::click(words);
        QCOMPARE(Drive::focusName(), QStringLiteral("words"));
        Drive::key(Qt::Key_End);
        QCOMPARE(words->cursorPosition(), words->text().size());
        w->closeWindow();
        Drive::settle();
        QTRY_VERIFY(!w);
    }
};

ZZ_TEST(ReadOnlyBoxesTest)
#include "readonlyboxes_test.moc"
