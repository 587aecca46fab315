#pragma once
#include <QString>

// Asked by the main menu before an item opens its window. The menu's enabled
// states already follow the user's rights; this is the check at the door, so
// that a window reached some other way (a shortcut, a stale menu state) is
// still refused. Returns false to keep the window closed; whoever refuses
// tells the user why.
bool dispatchAllowed(const QString &item);
