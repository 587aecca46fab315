#pragma once
#include <QString>
#include <QStringView>
#include <functional>

// The words of an SQL expression the program itself writes (a sum's formula,
// a condition over a table's columns): each run of ASCII letters, digits and
// '_', as a regular expression's \b would delimit it, handed to `map`, whose
// text takes its place; everything between words is kept as it stands. A
// word opening with a digit is a number.
namespace SqlWords {
QString map(const QString &expr, const std::function<QString(QStringView word)> &map);
} // namespace SqlWords
