#pragma once
#include <functional>
#include <initializer_list>
#include <utility>

// The tables of StandardTexts: Qt's own English texts by Qt's context, each
// with the text the program shows instead.
namespace StandardTexts {
using Pairs = std::initializer_list<std::pair<const char *, const char *>>;
using Add = std::function<void(const char *context, Pairs)>;
// Every label, list entry, tip and message of the file dialogs and of the
// print dialog with its properties (StandardTextsDialogs.cpp).
void addDialogTexts(const Add &add);
} // namespace StandardTexts
