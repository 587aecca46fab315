#pragma once
#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QDateEdit;
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

// The period a window's choice names (a family, the month, the year) before it
// lists, exports, imports or deletes: the month list and the year box, today's
// period, and the keys that move through the choice. What a change of the
// choice reads again is the window's own.
namespace PeriodChoice {
struct Boxes
{
    QComboBox *month; // "01" to "12"
    QDateEdit *year;  // the year alone
};
// The month list and the year box, named `monthName` and `yearName`.
Boxes boxes(QWidget *parent, const QString &monthName = QStringLiteral("cmbMsPajak"),
            const QString &yearName = QStringLiteral("DtThPajak"));
// Today's month and year; `upToToday`: no later year can be chosen.
void showToday(const Boxes &period, bool upToToday);

// Which Enter and Tab keys move on: with any modifiers, without Ctrl and Alt,
// or only without any modifier.
enum class Modifiers { Any, NoCtrlAlt, None };
// Return, Enter or Tab, with modifiers that `modifiers` lets through.
bool movesOn(const QKeyEvent &key, Modifiers modifiers);

// Where Enter or Tab leads from each box of a choice, and which of its lists
// take no typed character (their entries are only chosen). The window's own
// filter asks, and does what moving on does besides (a list read again).
class Keys
{
public:
    explicit Keys(Modifiers modifiers = Modifiers::Any) : m_modifiers(modifiers) {}

    // Enter or Tab in `from` moves the focus on to `to` (replacing where
    // `from` led before).
    void lead(const QObject *from, QWidget *to);
    void chosenOnly(const QObject *list);
    // `box` leads somewhere.
    bool has(const QObject *box) const { return m_leads.contains(box); }
    // The box `event`, a key pressed in `watched`, moves the focus on to; null
    // when it is no such key or `watched` leads nowhere.
    QWidget *next(const QObject *watched, const QEvent *event) const;
    // `event` types a character into a list of chosenOnly: it is to go nowhere.
    bool refused(const QObject *watched, const QEvent *event) const;

private:
    Modifiers m_modifiers;
    QHash<const QObject *, QWidget *> m_leads;
    QList<const QObject *> m_chosenOnly;
};
} // namespace PeriodChoice
