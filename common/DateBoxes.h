#pragma once

class QWidget;

// The date boxes of every window take typed digits where a person puts them:
//  - a click into a part of the date (day, month, year) selects that part, so
//    that the digits typed replace it and move on to the next part when it is
//    full, as they do after Tab;
//  - with the whole date selected (Ctrl+A), the digits typed start in its
//    first part;
//  - a date is typed as "02/01/2008", "02012008" or "2/1/2008": a separator
//    typed early closes its part ("2" is the 2nd), one typed after a full part
//    is the one that goes with it; a month shown by its name takes its number,
//    or the letters of its name until they begin one name only;
//  - the date is read as it stands together, never part by part against the
//    parts it replaces; one that does not exist (31/02, month 13, day 00) or
//    lies outside the box's range is refused ("WARNING") when it is typed
//    whole or the box is left, the box keeps the date it held before and the
//    focus stays in it.
namespace DateBoxes {
// Starts watching the date boxes (once; every child window asks for it).
void install();
// The box holds a date being typed that it has not read yet.
bool typing(const QWidget *box);
// Reads it, as the box is left: false when it is refused (said; the box back
// on the date it held). True for any other widget.
bool readTyped(QWidget *box);
} // namespace DateBoxes
