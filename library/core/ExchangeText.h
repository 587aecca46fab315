#pragma once
#include "library/core/LibraryError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <string>

// The fields of the semicolon-separated files the program writes for other
// programs (the counterparty file, the report file for the tax office, the
// exports): a line break becomes one blank and a ";", which would split the
// line, becomes ",". Lines are ANSI (Windows-1252), without a byte-order mark,
// each ended by CR LF; an export the code page cannot carry is written in
// UTF-8 instead (writeExport). No text is ever written other than it is: a
// text that holds any other control character, or (in the report file) a
// character the code page lacks, is refused as Unwritable, and the writer of
// the line names the row it belongs to.
namespace ExchangeText {
// A text a file cannot hold as it is.
class Unwritable : public LibraryError
{
public:
    enum class Fault {
        Control,       // a control character other than a line break
        NotInCodePage, // a character Windows-1252 lacks, in the report file
    };
    Unwritable(Fault fault, const QString &character, const QString &text);
    Fault fault() const { return m_fault; }
    // The refusal with the row named ("Kolom NmWPLT Bukti Potong F113301
    // Nomor 000001/PPH21"): what it holds, that nothing was written, and what
    // to do.
    LibraryError about(const QString &row) const;
    // The text as a message quotes it: control characters as blanks, at most
    // forty characters.
    static QString quoted(const QString &text);

private:
    static QString describe(Fault fault, const QString &character, const QString &text, const QString &row);
    Fault m_fault;
    QString m_character, m_text;
};

// An export, a file the program's own import reads back, is made by `round`,
// which writes the whole file each time it is called, starting with the
// round's opening(): once in Windows-1252 and, when the code page lacks a
// character of its texts or a line of it would read back as UTF-8
// (ImportLines::readsAsUtf8, "JOSÉ’S" is the bytes C9 92 there), once more in
// UTF-8 after a byte-order mark, which the import reads line by line as the
// UTF-8 it is. A refusal of either round ends the export.
class ExportRound
{
public:
    QByteArray opening() const; // nothing, or UTF-8's byte-order mark
    // Whole lines about to be written: in the code page's round, one that
    // would read back as other text ends the round.
    void check(QByteArrayView lines) const;
    bool utf8() const { return m_utf8; }

private:
    friend void writeExport(const std::function<void(const ExportRound &)> &round);
    bool m_utf8 = false;
};
void writeExport(const std::function<void(const ExportRound &)> &round);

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
// The fields joined by ";" and the line's CR LF, in the file's encoding
// (above); a field that cannot be written throws Unwritable naming the line
// by its first field and the text.
QByteArray line(const QStringList &fields);
void appendLine(QByteArray &out, const QStringList &fields);
// appendLine for each of the lines, in order; returns how many there were.
int appendLines(QByteArray &out, const QList<QStringList> &lines);
// The same rules on stored UTF-8 text, appended to a line in the file's
// encoding: a text, an ISO day, a rate in the stored form. A text that cannot
// be written throws Unwritable.
void appendText(QByteArray &out, QByteArrayView utf8);
void appendDate(QByteArray &out, QByteArrayView utf8);
void appendRate(QByteArray &out, QByteArrayView utf8, int places = 2);
// The same, appended to a line put together in a string of bytes.
void appendText(std::string &out, QByteArrayView utf8);
void appendDate(std::string &out, QByteArrayView utf8);
void appendRate(std::string &out, QByteArrayView utf8, int places = 2);
// A text as it is, in the file's encoding; throws Unwritable.
void appendAnsi(QByteArray &out, const QString &text);
} // namespace ExchangeText
