// No control covers another's text in any registered window at 1366x768:
// every window as it opens, on each of its tabs, its visible controls against
// the text of each label, button, box and frame title.
#include "tests/screens/WindowWalk.h"

#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>

namespace {
QString nameOf(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QStringLiteral("(unnamed)");
}

// What a person sees as one control; what lies inside one (a combo's editor,
// a list's headings, a date box's arrows, a tab bar's scroll buttons) is part
// of it. Frames, pages and scroll areas only hold controls.
bool isControl(QWidget *w)
{
    if (qobject_cast<QScrollArea *>(w) || qobject_cast<QMdiArea *>(w))
        return false;
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractScrollArea *>(w) || qobject_cast<QLabel *>(w) ||
           qobject_cast<QTabBar *>(w) || qobject_cast<QProgressBar *>(w) || qobject_cast<QSlider *>(w);
}

bool insideAControl(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p))
            return true;
    return false;
}

// A rectangle of the widget, in the window's coordinates, cut to what its
// frames and scroll areas let be seen.
QRect inWindow(QWidget *w, QRect r, QWidget *window)
{
    r.translate(w->mapTo(window, QPoint(0, 0)));
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        r &= QRect(p == window ? QPoint(0, 0) : p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window)
            break;
    }
    return r;
}

QString bare(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a label draws its text (or its picture); empty for a label that shows
// nothing.
QRect labelText(QLabel *l)
{
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    if (!l->pixmap().isNull() || Qt::mightBeRichText(l->text()))
        return room;
    if (l->text().isEmpty())
        return QRect();
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return l->fontMetrics().boundingRect(room, flags, l->buddy() ? bare(l->text()) : l->text()) & room;
}

// Where a check box or an option button draws its caption, and its box or circle.
QRect buttonText(QAbstractButton *b, bool withIndicator)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool check = qobject_cast<QCheckBox *>(b);
    const QRect room =
        b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
    QRect r = b->text().isEmpty()
                  ? QRect()
                  : b->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, bare(b->text())) & room;
    if (withIndicator)
        r |= b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, b);
    return r;
}

struct Seen
{
    QWidget *control;
    QRect text;  // where its text is (empty: it shows none)
    QRect cover; // what it paints over
    QString what;
};

QList<Seen> controlsOf(ChildWindow *w)
{
    QList<Seen> out;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || !isControl(c) || insideAControl(c, w))
            continue;
        Seen s{c, QRect(), c->rect(), QString()};
        if (auto *l = qobject_cast<QLabel *>(c)) {
            s.text = labelText(l);
            // A plain label paints only its text; one with a frame or a ground paints its whole self.
            if (!l->autoFillBackground() && l->frameShape() == QFrame::NoFrame)
                s.cover = s.text;
            s.what = QStringLiteral("caption \"%1\"").arg(l->text().simplified());
        } else if (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c)) {
            auto *b = static_cast<QAbstractButton *>(c);
            s.text = buttonText(b, false);
            s.cover = buttonText(b, true);
            s.what = QStringLiteral("button \"%1\"").arg(bare(b->text()));
        } else {
            s.text = c->rect();
            if (auto *b = qobject_cast<QAbstractButton *>(c); b && !b->text().isEmpty())
                s.what = QStringLiteral("button \"%1\"").arg(bare(b->text()));
            else
                s.what = QStringLiteral("box");
        }
        s.what += QStringLiteral(" (%1)").arg(nameOf(c));
        s.text = inWindow(c, s.text, w);
        s.cover = inWindow(c, s.cover, w);
        out << s;
    }
    // A frame's title is text too, which its own controls may cover.
    for (QGroupBox *g : w->findChildren<QGroupBox *>()) {
        if (!g->isVisible() || g->title().isEmpty() || insideAControl(g, w))
            continue;
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        o.textAlignment = g->alignment();
        o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        out << Seen{g, inWindow(g, title, w), QRect(),
                    QStringLiteral("frame title \"%1\" (%2)").arg(bare(g->title()), nameOf(g))};
    }
    return out;
}

void checkOverlaps(ChildWindow *w, QStringList &faults)
{
    const QList<Seen> seen = controlsOf(w);
    QSet<QString> pairs;
    for (const Seen &t : seen) {
        if (t.text.isEmpty())
            continue;
        for (const Seen &c : seen) {
            // No control lies inside another (a frame's title counts against its own).
            if (c.cover.isEmpty() || c.control == t.control || !t.text.intersects(c.cover))
                continue;
            // Two controls over each other are one fault, whichever holds the text.
            const QString pair = t.what < c.what ? t.what + c.what : c.what + t.what;
            if (pairs.contains(pair))
                continue;
            pairs.insert(pair);
            const QRect both = t.text & c.cover;
            faults << QStringLiteral("%1: %2 and %3 lie over each other (%4x%5 px at %6,%7)")
                          .arg(WindowWalk::nameOf(w), c.what, t.what)
                          .arg(both.width())
                          .arg(both.height())
                          .arg(both.x())
                          .arg(both.y());
        }
    }
}
} // namespace

class OverlapTest : public QObject
{
    Q_OBJECT
private slots:
    void noControlCoversAnothersText()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            QStringList faults;
            WindowWalk::eachTab(w, [&] { checkOverlaps(w, faults); });
            faults.removeDuplicates();
            walk.faults << faults;
        });
        walk.verifyNoFault();
    }
};

ZZ_TEST(OverlapTest)
#include "overlap_test.moc"
