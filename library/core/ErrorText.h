#pragma once
#include <QString>
#include <exception>

// What a window shows for an error it caught: a library error's description;
// for any other (the standard library's, Qt's) the program's own words, never
// its English text.
namespace ErrorText {
QString of(const std::exception &e);
} // namespace ErrorText
