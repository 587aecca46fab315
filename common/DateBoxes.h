#pragma once

// The date boxes of every window take typed digits where a person puts them:
//  - a click into a part of the date (day, month, year) selects that part, so
//    that the digits typed replace it and move on to the next part when it is
//    full, as they do after Tab;
//  - with the whole date selected (Ctrl+A), the digits typed start in its
//    first part.
namespace DateBoxes {
// Starts watching the date boxes (once; every child window asks for it).
void install();
} // namespace DateBoxes
