#pragma once
#include <functional>

class QWidget;

// Every window and dialog opens with its whole frame inside the available
// area of its screen, the title bar a window manager puts above it included,
// so that it can be moved and its close button reached: a window manager
// frames a window only after it is shown, so once the frame is on the screen
// a frame that reaches outside the area is moved in (made smaller first where
// it is larger than the area). A maximised window is the window manager's.
namespace ScreenFrames {
// Starts watching the windows shown (once; the program at its start and
// every child window ask for it).
void install();
// Runs `step` once the window is shown and its frame is on the screen: at
// once when it is already, else when the window is first exposed.
void whenFramed(QWidget *window, std::function<void()> step);
// Moves the window's frame inside the available area of its screen.
void keepInside(QWidget *window);
} // namespace ScreenFrames
