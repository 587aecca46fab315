#pragma once
#include <QString>

#include <functional>

class ChildWindow;
class QHBoxLayout;
class QPushButton;

// What the export windows share beside their period (PeriodChoice): the row of
// the export, help and close buttons.
namespace ExportWindowParts {
struct Buttons
{
    QPushButton *ekspor, *help, *tutup; // "cmdEkspor", "cmdHelp", "cmdTutup"
    QHBoxLayout *row;                   // right-aligned, for the window's layout
};
// The export button captioned `caption` runs `ekspor` (its faults shown);
// "&Help" shows the window's help and "&Tutup" closes it, neither of them
// checking the box that is left.
Buttons buttons(ChildWindow *window, const QString &caption, std::function<void()> ekspor);
} // namespace ExportWindowParts
