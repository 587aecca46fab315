#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

// The fields of the semicolon-separated files the program writes for other
// programs (the counterparty file, the report file for the tax office, the
// exports): a line break becomes one blank and a ";", which would split the
// line, becomes ",". Lines are ANSI (Windows-1252, "?" for what it lacks),
// without a byte-order mark, each ended by CR LF.
namespace ExchangeText {
QString clean(const QString &value);
// The report file's values: texts trimmed and cleaned, Null empty.
QString text(const QVariant &value);
// A whole amount as stored ("-25000"); Null empty.
QString amount(const QVariant &value);
// A rate or percentage in the stored form ("5.00") with a decimal comma and
// `places` decimals ("5,00"); Null empty.
QString rate(const QVariant &value, int places = 2);
// A day (a date, or its stored ISO text) as "dd/MM/yyyy"; Null empty.
QString date(const QVariant &value);
QString month(int month); // "05"
// The fields joined by ";" and the line's CR LF, in the ANSI code page.
QByteArray line(const QStringList &fields);
void appendLine(QByteArray &out, const QStringList &fields);
// appendLine for each of the lines, in order; returns how many there were.
int appendLines(QByteArray &out, const QList<QStringList> &lines);
// The same rules on stored UTF-8 text, appended to a line in the ANSI code
// page: a text, an ISO day, a rate in the stored form.
void appendText(QByteArray &out, QByteArrayView utf8);
void appendDate(QByteArray &out, QByteArrayView utf8);
void appendRate(QByteArray &out, QByteArrayView utf8, int places = 2);
// The same, appended to a line put together in a string of bytes.
void appendText(std::string &out, QByteArrayView utf8);
void appendDate(std::string &out, QByteArrayView utf8);
void appendRate(std::string &out, QByteArrayView utf8, int places = 2);
void appendAnsi(QByteArray &out, const QString &text);
} // namespace ExchangeText
