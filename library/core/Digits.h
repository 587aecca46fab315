#pragma once
#include <QStringView>

namespace Digits {
// True when the text is not empty and holds the digits 0-9 only (no sign, no
// blanks, no other script's digits).
bool only(QStringView text);
} // namespace Digits
