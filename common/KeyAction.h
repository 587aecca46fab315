#pragma once
#include <functional>

class QWidget;

// A key pressed in a control runs an action of the window's instead of reaching
// the control (or a dialog's default button): Enter in a search box searches,
// Enter in a name box checks the name and moves on.
namespace KeyAction {
// Either Enter key, whatever the modifiers.
void onEnter(QWidget *widget, std::function<void()> action);
// Either Enter key or Tab, whatever the modifiers.
void onEnterOrTab(QWidget *widget, std::function<void()> action);
// Escape anywhere in the window (a dialog's Cancel).
void onEscape(QWidget *window, std::function<void()> action);
} // namespace KeyAction
