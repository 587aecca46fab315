#pragma once
#include <QSize>

class QScrollArea;
class QWidget;

// A window taller or wider than the room it gets (the screen, or the main
// window's client area) keeps its controls and their order: what stands above
// its bottom row of buttons goes into a scroll area, and the buttons stay in
// sight under it.
namespace WindowFit {
// Puts the window's cells into a scroll area when its wanted size does not fit
// `room`; true when it did (or had done so before).
bool scrollCells(QWidget *window, const QSize &room);
// The scroll area made by scrollCells, or null.
QWidget *cellsArea(QWidget *window);
// Whatever moves the focus into the scroll area's widget (Enter, Tab, a
// check that sends it back, a click) scrolls the focused control into sight.
void followFocus(QScrollArea *scroll);
// A list asks to be as wide as its columns (Grid marks it with this
// property); in a client area too narrow for the window, narrowLists makes
// each such list up to `excess` pixels narrower, down to the list's own
// minimum, and its columns scroll inside it.
inline constexpr const char *ListWidth = "zzListWidth";
void narrowLists(QWidget *window, int excess);
// The room of a top-level window on the screen it opens on: the available
// area less a title bar.
QSize screenRoom(const QWidget *window);
} // namespace WindowFit
