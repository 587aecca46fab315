// Every registered window shows its texts whole inside the program's main
// window at 1366x768: each box its widest value, each list heading and
// caption its whole text, each title its whole title.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/Formats.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QTableView>
#include <QTest>

namespace {
QString nameOf(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("(unnamed)");
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// The room a line edit draws its text in.
int textRoom(QLineEdit *box)
{
    QStyleOptionFrame o;
    o.initFrom(box);
    o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    o.state |= QStyle::State_Sunken;
    const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &o, box);
    const QMargins m = box->textMargins();
    return r.width() - m.left() - m.right() - 2 * 2 - 1; // the line edit's own margin, and the cursor
}

const QRegularExpression GroupedNpwp(QStringLiteral("^\\s*[\\d ]*\\.[\\d.]*-[\\d.]*$"));

// The widest value a box shows, from what a clerk sees of it: an NPWP in full,
// a right-aligned box an amount of fifteen digits below zero, a box of digits as many
// digits as it takes, a date box its date. Empty for free text (names,
// addresses, remarks), which scrolls inside its box.
QString widestValue(QLineEdit *box)
{
    if (qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
        return box->displayText();
    if (!box->inputMask().isEmpty() || GroupedNpwp.match(box->text()).hasMatch())
        return Fmt::npwp(QStringLiteral("999999999999999"));
    if (box->alignment() & Qt::AlignRight)
        return box->maxLength() < 19 ? QString(box->maxLength(), QLatin1Char('9')) : Fmt::amount(-999999999999999);
    const bool digits =
        !box->text().isEmpty() && QRegularExpression(QStringLiteral("^[\\d,]+$")).match(box->text()).hasMatch();
    if (digits && box->maxLength() <= 20)
        return QString(box->maxLength(), QLatin1Char('9'));
    return QString();
}

QString bare(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void checkBoxes(ChildWindow *w, QStringList &faults)
{
    for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || qobject_cast<QComboBox *>(box->parentWidget()))
            continue;
        const QString widest = widestValue(box);
        if (widest.isEmpty())
            continue;
        const int need = box->fontMetrics().horizontalAdvance(widest);
        // A box only shown (locked, no tab stop) shows results, below zero
        // too: its limit takes them whole.
        const bool result = box->isReadOnly() && !(box->focusPolicy() & Qt::TabFocus);
        if (result && box->maxLength() < widest.size())
            faults << QStringLiteral("%1: box %2 cuts \"%3\" to %4 characters")
                          .arg(WindowWalk::nameOf(w), nameOf(box), widest)
                          .arg(box->maxLength());
        else if (need > textRoom(box))
            faults << QStringLiteral("%1: box %2 shows %3 px of \"%4\" in %5 px")
                          .arg(WindowWalk::nameOf(w), nameOf(box))
                          .arg(need)
                          .arg(widest)
                          .arg(textRoom(box));
    }
    for (QComboBox *combo : w->findChildren<QComboBox *>()) {
        if (!combo->isVisible())
            continue;
        QStyleOptionComboBox o;
        o.initFrom(combo);
        o.editable = combo->isEditable();
        o.frame = combo->hasFrame();
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, combo).width() - 4;
        // A list made to show the start of long names (its box is as wide as
        // a set number of characters) shows them whole when it opens; the
        // machine's folders have any length.
        if (combo->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
            continue;
        for (int i = 0; i < combo->count(); ++i) {
            if (QFileInfo(combo->itemText(i)).isDir())
                continue;
            const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
            if (need > room) {
                faults << QStringLiteral("%1: list box %2 shows %3 px of \"%4\" in %5 px")
                              .arg(WindowWalk::nameOf(w), nameOf(combo))
                              .arg(need)
                              .arg(combo->itemText(i))
                              .arg(room);
                break;
            }
        }
    }
}

// The room a button draws its caption in: inside its frame, beside the box or
// the circle of a check or an option button.
int captionRoom(QAbstractButton *b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.rect = b->rect();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(b))
        e = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        e = QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(e, &o, b).width();
}

void checkCaptions(ChildWindow *w, QStringList &faults)
{
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || l->pixmap().cacheKey())
            continue;
        if (l->wordWrap()) { // its lines one under the other, all in sight
            if (l->heightForWidth(l->width()) > l->height())
                faults << QStringLiteral("%1: caption \"%2\" needs %3 px of height in %4 px")
                              .arg(WindowWalk::nameOf(w), l->text())
                              .arg(l->heightForWidth(l->width()))
                              .arg(l->height());
            continue;
        }
        const int need = widestLine(l->fontMetrics(), bare(l->text())) + 2 * l->margin();
        if (need > l->contentsRect().width())
            faults << QStringLiteral("%1: caption \"%2\" of %3 px in %4 px")
                          .arg(WindowWalk::nameOf(w), l->text())
                          .arg(need)
                          .arg(l->contentsRect().width());
    }
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty() ||
            !(qobject_cast<QPushButton *>(b) || qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)))
            continue;
        const int need = widestLine(b->fontMetrics(), bare(b->text()));
        if (need > captionRoom(b))
            faults << QStringLiteral("%1: button \"%2\" shows %3 px of caption in %4 px")
                          .arg(WindowWalk::nameOf(w), b->text())
                          .arg(need)
                          .arg(captionRoom(b));
    }
    for (QHeaderView *h : w->findChildren<QHeaderView *>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model())
            continue;
        // A list whose columns would fit the screen shows them all.
        auto *view = qobject_cast<QAbstractScrollArea *>(h->parentWidget());
        if (view && view->horizontalScrollBar()->maximum() > 0 && h->length() < WindowWalk::screen().width() * 3 / 4)
            faults << QStringLiteral("%1: the columns of %2 (%3 px) scroll sideways in %4 px")
                          .arg(WindowWalk::nameOf(w), nameOf(h))
                          .arg(h->length())
                          .arg(view->viewport()->width());
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) == 0)
                continue;
            const QString caption = h->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int need = widestLine(QFontMetrics(h->font()), caption) + margin;
            if (need > h->sectionSize(c))
                faults << QStringLiteral("%1: heading \"%2\" of %3 in %4 px of %5 px")
                              .arg(WindowWalk::nameOf(w), caption, nameOf(h))
                              .arg(h->sectionSize(c))
                              .arg(need);
        }
    }
}

void checkTitle(ChildWindow *w, QStringList &faults)
{
    QMdiSubWindow *sub = w->subWindow();
    if (!sub)
        return;
    QStyleOptionTitleBar o;
    o.initFrom(sub);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = sub->windowFlags();
    o.titleBarState = sub->windowState() | Qt::WindowActive;
    o.state |= QStyle::State_Active;
    o.text = sub->windowTitle();
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
    o.rect = QRect(0, 0, sub->width(), height);
    const int room = sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, sub).width();
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    // The styles shorten a title that comes within 14 px of its label's width.
    const int need = QFontMetrics(font).horizontalAdvance(sub->windowTitle()) + 14;
    if (need > room)
        faults << QStringLiteral("%1: title \"%2\" of %3 px in %4 px")
                      .arg(WindowWalk::nameOf(w), sub->windowTitle())
                      .arg(need)
                      .arg(room);
}
} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT
private slots:
    // Each box of every window, on each of its tabs, holds its widest value
    // in sight: an NPWP whole, an amount of fifteen digits with its groups.
    void everyBoxShowsItsWidestValue()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            QStringList faults;
            WindowWalk::eachTab(w, [&] {
                for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
                    const QString widest = box->isVisible() ? widestValue(box) : QString();
                    if (widest.isEmpty() || qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
                        continue;
                    // Shown as the window shows a stored value; its own handlers kept out.
                    const QSignalBlocker quiet(box);
                    box->setText(box->inputMask().isEmpty()
                                     ? widest
                                     : QString(widest).remove(QRegularExpression(QStringLiteral("\\D"))));
                }
                checkBoxes(w, faults);
            });
            faults.removeDuplicates();
            walk.faults << faults;
        });
        walk.verifyNoFault();
    }

    // Each caption, list heading and title of every window is whole.
    void everyCaptionIsWhole()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            QStringList faults;
            checkTitle(w, faults);
            WindowWalk::eachTab(w, [&] { checkCaptions(w, faults); });
            faults.removeDuplicates();
            walk.faults << faults;
        });
        walk.verifyNoFault();
    }
};

ZZ_TEST(TextFitTest)
#include "textfit_test.moc"
