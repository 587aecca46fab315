/*
 * Builds a month list and a year box, sets both to today's period, and decides which key presses
 * move through a choice of period. Keys holds a map from a box to the box after it: lead() fills
 * it, and next() looks it up once movesOn() has accepted the key.
 */
#include "common/PeriodChoice.h"

#include "library/core/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>

PeriodChoice::Boxes PeriodChoice::boxes(QWidget *parent, const QString &monthName, const QString &yearName)
{
    auto *month = new QComboBox(parent);
    month->setObjectName(monthName);
    for (int m = 1; m <= 12; ++m)
        month->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    auto *year = new QDateEdit(parent);
    year->setObjectName(yearName);
    year->setDisplayFormat(QStringLiteral("yyyy"));
    return {month, year};
}

void PeriodChoice::showToday(const Boxes &period, bool upToToday)
{
    const QDate today = Clock::today();
    // The entries start at index 0, so March, month 3, is index 2 and shows "03".
    period.month->setCurrentIndex(today.month() - 1);
    if (upToToday)
        period.year->setMaximumDate(today);
    period.year->setDate(today);
}

bool PeriodChoice::movesOn(const QKeyEvent &key, Modifiers modifiers)
{
    // Shift+Tab arrives from Qt as Key_Backtab, so it does not count as moving on.
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Tab)
        return false;
    switch (modifiers) {
    case Modifiers::Any:
        return true;
    case Modifiers::NoCtrlAlt:
        return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    case Modifiers::None:
        // Enter on the numeric keypad carries KeypadModifier, so this case turns it down.
        return key.modifiers() == Qt::NoModifier;
    }
    return true;
}

void PeriodChoice::Keys::lead(const QObject *from, QWidget *to)
{
    m_leads.insert(from, to);
}

void PeriodChoice::Keys::chosenOnly(const QObject *list)
{
    m_chosenOnly.append(list);
}

QWidget *PeriodChoice::Keys::next(const QObject *watched, const QEvent *event) const
{
    if (event->type() != QEvent::KeyPress || !movesOn(*static_cast<const QKeyEvent *>(event), m_modifiers))
        return nullptr;
    return m_leads.value(watched);
}

bool PeriodChoice::Keys::refused(const QObject *watched, const QEvent *event) const
{
    if (event->type() != QEvent::KeyPress || !m_chosenOnly.contains(watched))
        return false;
    const QString text = static_cast<const QKeyEvent *>(event)->text();
    // Arrow keys carry no text and Backspace carries a control character, so both still reach the
    // list.
    return !text.isEmpty() && text.at(0).isPrint();
}
