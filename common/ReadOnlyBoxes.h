#pragma once

// A text box the person cannot type in (read-only, or disabled) shows its
// text from its start, however long it is, each time its text is written
// (an amount in words after a recalculation, a description read from the
// tables), the same text written again included, and when it is locked. The
// box the person is in is left as it is: there the person scrolls on with
// the mouse or the keys.
namespace ReadOnlyBoxes {
// Starts watching every text box (once; every child window asks for it).
void install();
} // namespace ReadOnlyBoxes
