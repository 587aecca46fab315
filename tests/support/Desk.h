#pragma once

// What a window manager does for a person, done for the tests (offscreen, or
// a bare X server without a window manager): a window that is shown becomes
// the active window once it is on the screen, and when the active window
// closes, the window it was opened from (or the topmost one left) becomes
// active again. Activation is handed over through the event loop, as a window
// system does it: Desk::settle() lets it happen.
namespace Desk {
void install(); // once, by the tests' main
// Processes events until every pending hand-over of the activation is done.
void settle();
// True while a hand-over waits for its window (work run now runs inside it).
bool busy();
} // namespace Desk
