/*
 * Turns stored values into the cells and lines of semicolon-separated exchange files. The value
 * functions return a QString; the append functions for raw bytes copy common forms directly and
 * hand the rest to the value functions, so both ways have to agree on the cell. appendAnsi()
 * encodes by a mode kept per thread: the code page alone for a report file or, under
 * writeExport(), first the code page and then, when a text or check() rules that out, the whole
 * export again in UTF-8. Control characters that remain after cleaning are refused in each mode.
 */
#include "library/core/ExchangeText.h"

#include "library/core/Ansi.h"
#include "library/core/ImportReader.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"

#include <QDate>
#include <QDateTime>

// The pair is replaced before its halves, otherwise CR LF would give two spaces: "A\r\nB;C"
// becomes "A B,C". Semicolons go because they separate the fields of a line.
QString ExchangeText::clean(const QString &value)
{
    QString v = value;
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    v.replace(QLatin1Char(';'), QLatin1Char(','));
    return v;
}

QString ExchangeText::text(const QVariant &value)
{
    if (value.isNull())
        return QString();
    return clean(value.toString().trimmed());
}

// An unreadable amount is not dropped: its own text goes out, cleaned. An empty one gives an empty
// cell, not 0.
QString ExchangeText::amount(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const Scaled::Reading r = Scaled::readStored(value, 0);
    if (r.fault == Scaled::Fault::Empty)
        return QString();
    return r.ok() ? QString::number(r.value) : text(value);
}

QString ExchangeText::rate(const QVariant &value, int places)
{
    if (value.isNull())
        return QString();
    const Scaled::Reading r = Scaled::readStored(value, places);
    if (r.fault == Scaled::Fault::Empty)
        return QString();
    if (!r.ok())
        return text(value);
    QString t = Scaled::text(r.value, places);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

// Only the first ten characters are read as an ISO day, so "2024-03-05 10:15" gives "05/03/2024".
// A text that is no date in either form passes through as cleaned text.
QString ExchangeText::date(const QVariant &value)
{
    if (value.isNull())
        return QString();
    QDate d;
    if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else {
        const QString t = value.toString().trimmed();
        d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return text(value);
    }
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString ExchangeText::month(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

QByteArray ExchangeText::line(const QStringList &fields)
{
    QByteArray out;
    appendLine(out, fields);
    return out;
}

namespace {
// How the lines are written on this thread: the report file's code page, an
// export's first round in the same code page, or an export's UTF-8.
enum class Mode { ReportFile, CodePageExport, Utf8 };
// Only writeExport() changes this, and it restores it afterwards, so outside an export a thread
// writes by the report file's rules, and exports on different threads do not disturb each other.
thread_local Mode g_mode = Mode::ReportFile;

// The code page's round of an export cannot hold the file as it is.
struct Utf8Needed
{
};

[[noreturn]] void refuseControl(char16_t c, const QString &text)
{
    throw ExchangeText::Unwritable(ExchangeText::Unwritable::Fault::Control, PlainText::nameOf(c), text);
}
} // namespace

ExchangeText::Unwritable::Unwritable(Fault fault, const QString &character, const QString &text)
    : LibraryError(describe(fault, character, text, QString())), m_fault(fault), m_character(character), m_text(text)
{
}

QString ExchangeText::Unwritable::describe(Fault fault, const QString &character, const QString &text,
                                           const QString &row)
{
    const QString what = row.isEmpty() ? QStringLiteral("Teks \"%1\"").arg(quoted(text))
                                       : QStringLiteral("%1 (\"%2\")").arg(row, quoted(text));
    if (fault == Fault::Control)
        return QStringLiteral("%1 Berisi Karakter Kontrol (%2), File Tidak Ditulis; Ketik Ulang Isinya Pada "
                              "Dokumennya")
            .arg(what, character);
    return QStringLiteral("%1 Berisi Karakter \"%2\" Yang Tidak Ada Pada Kode Windows-1252, File Tidak Ditulis; "
                          "Ganti Karakter Tersebut Pada Dokumennya")
        .arg(what, character);
}

LibraryError ExchangeText::Unwritable::about(const QString &row) const
{
    return LibraryError(describe(m_fault, m_character, m_text, row));
}

// Makes the text fit for a one-line message: control characters become spaces, runs of blanks
// shrink to one, and a text longer than 40 characters is cut there and marked with dots.
QString ExchangeText::Unwritable::quoted(const QString &text)
{
    QString t = text;
    for (QChar &c : t)
        if (PlainText::isControl(c.unicode()))
            c = QLatin1Char(' ');
    t = t.simplified();
    if (t.size() > 40)
        t = t.left(40) + QStringLiteral("...");
    return t;
}

// Characters before an offending one are already in `out` when this throws, so the caller must not
// use the output after a failure.
void ExchangeText::appendAnsi(QByteArray &out, const QString &text)
{
    const auto *p = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (PlainText::isControl(u))
            refuseControl(u, text);
        if (u < 0x80) {
            out.append(char(u));
            continue;
        }
        // From the first non-ASCII character the whole rest is converted at once, so the loop no
        // longer sees it and control characters have to be looked for beforehand.
        if (g_mode == Mode::Utf8) {
            const QStringView rest(p + i, n - i);
            if (const qsizetype at = PlainText::firstControl(rest); at >= 0)
                refuseControl(rest[at].unicode(), text);
            out.append(rest.toUtf8());
            return;
        }
        // A real "?" is ASCII and was written above, so here "?" can only mean that the code page
        // lacks the character.
        const char b = Ansi::byteOf(u);
        if (b != '?') {
            out.append(b);
            continue;
        }
        if (g_mode == Mode::CodePageExport)
            throw Utf8Needed{};
        // A character beyond the basic plane takes two units; both are quoted so that the message
        // shows the character and not half of it.
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]);
        throw Unwritable(Unwritable::Fault::NotInCodePage, QStringView(p + i, pair ? 2 : 1).toString(), text);
    }
}

// Utf8Needed is not an Unwritable and passes through to writeExport(); an Unwritable is reworded
// with the line's first field as the name of the row.
void ExchangeText::appendLine(QByteArray &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            out.append(';');
        try {
            appendAnsi(out, fields.at(i));
        } catch (const Unwritable &e) {
            throw e.about(QStringLiteral("Data %1").arg(Unwritable::quoted(fields.first())));
        }
    }
    out.append("\r\n", 2);
}

int ExchangeText::appendLines(QByteArray &out, const QList<QStringList> &lines)
{
    for (const QStringList &l : lines)
        appendLine(out, l);
    return int(lines.size());
}

namespace {
bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

void put(QByteArray &out, QByteArrayView bytes)
{
    out.append(bytes);
}

void put(std::string &out, QByteArrayView bytes)
{
    out.append(bytes.data(), size_t(bytes.size()));
}

void put(QByteArray &out, char c)
{
    out.append(c);
}

void put(std::string &out, char c)
{
    out.push_back(c);
}

// What the general rules write, for a cell the direct way does not take.
void putAnsi(QByteArray &out, const QString &text)
{
    ExchangeText::appendAnsi(out, text);
}

void putAnsi(std::string &out, const QString &text)
{
    QByteArray bytes;
    ExchangeText::appendAnsi(bytes, text);
    put(out, bytes);
}

// Has to write what text() followed by appendAnsi() would. One byte from 0x80 up sends the whole
// cell that general way, since trimming and encoding then need characters. Otherwise " A;B\r\nC "
// becomes "A,B C", while a tab inside the cell is refused.
template <class Out> void textInto(Out &out, QByteArrayView v)
{
    for (const char c : v)
        if (static_cast<unsigned char>(c) >= 0x80) {
            putAnsi(out, ExchangeText::text(QString::fromUtf8(v)));
            return;
        }
    qsizetype from = 0, to = v.size();
    while (from < to && blank(v.at(from)))
        ++from;
    while (to > from && blank(v.at(to - 1)))
        --to;
    // Plain runs at once; a line break becomes a space, a separator a comma,
    // any other control character is refused.
    qsizetype run = from;
    for (qsizetype i = from; i < to; ++i) {
        const char c = v.at(i);
        if (uchar(c) >= 0x20 && c != ';' && c != 0x7F)
            continue;
        if (c != '\r' && c != '\n' && c != ';')
            refuseControl(char16_t(uchar(c)), QString::fromUtf8(v));
        put(out, v.sliced(run, i - run));
        put(out, c == ';' ? ',' : ' ');
        // Skips the LF of a CR LF, so that the pair gives one space.
        if (c == '\r' && i + 1 < to && v.at(i + 1) == '\n')
            ++i;
        run = i + 1;
    }
    put(out, v.sliced(run, to - run));
}

// The direct way reads ten bytes and ignores a time after them. "2024-02-30" has the right shape
// but is no day, so date() gets it and returns it unchanged as text.
template <class Out> void dateInto(Out &out, QByteArrayView v)
{
    // An ISO day that is a day is written at once; everything else, a day
    // that does not exist included, as date() writes it.
    if (v.size() >= 10 && v.at(4) == '-' && v.at(7) == '-' && digit(v.at(0)) && digit(v.at(1)) && digit(v.at(2)) &&
        digit(v.at(3)) && digit(v.at(5)) && digit(v.at(6)) && digit(v.at(8)) && digit(v.at(9))) {
        auto number = [&](qsizetype from, qsizetype n) {
            int x = 0;
            for (qsizetype i = from; i < from + n; ++i)
                x = x * 10 + (v.at(i) - '0');
            return x;
        };
        if (QDate::isValid(number(0, 4), number(5, 2), number(8, 2))) {
            const char d[10] = {v.at(8), v.at(9), '/', v.at(5), v.at(6), '/', v.at(0), v.at(1), v.at(2), v.at(3)};
            put(out, QByteArrayView(d, 10));
            return;
        }
    }
    putAnsi(out, ExchangeText::date(v.isNull() ? QVariant() : QVariant(QString::fromUtf8(v))));
}

// For "-12.50" with two places, dot is 3 and whole is 2, and the cell becomes "-12,50". Without a
// dot, indexOf() gives -1 and whole turns negative, which rules the direct way out. The limit of
// 18 digits keeps the number within 64 bits.
template <class Out> void rateInto(Out &out, QByteArrayView v, int places)
{
    // The stored form as rate() writes it is written as it stands: an
    // optional "-", the whole part without leading zeros, exactly `places`
    // decimals, not a negative zero, and few enough digits to be a number.
    const bool neg = !v.isEmpty() && v.at(0) == '-';
    const qsizetype dot = v.indexOf('.');
    const qsizetype whole = dot - (neg ? 1 : 0);
    bool canonical = places > 0 && whole > 0 && v.size() - dot - 1 == places && whole + places <= 18 &&
                     (whole == 1 || v.at(neg ? 1 : 0) != '0');
    bool nonZero = false;
    for (qsizetype i = neg ? 1 : 0; canonical && i < v.size(); ++i) {
        canonical = i == dot || digit(v.at(i));
        nonZero = nonZero || (i != dot && v.at(i) != '0');
    }
    if (canonical && (nonZero || !neg)) {
        put(out, v.first(dot));
        put(out, ',');
        put(out, v.sliced(dot + 1));
        return;
    }
    putAnsi(out, ExchangeText::rate(v.isNull() ? QVariant() : QVariant(QString::fromUtf8(v)), places));
}
} // namespace

void ExchangeText::appendText(QByteArray &out, QByteArrayView v)
{
    textInto(out, v);
}

void ExchangeText::appendText(std::string &out, QByteArrayView v)
{
    textInto(out, v);
}

void ExchangeText::appendDate(QByteArray &out, QByteArrayView v)
{
    dateInto(out, v);
}

void ExchangeText::appendDate(std::string &out, QByteArrayView v)
{
    dateInto(out, v);
}

void ExchangeText::appendRate(QByteArray &out, QByteArrayView v, int places)
{
    rateInto(out, v, places);
}

void ExchangeText::appendRate(std::string &out, QByteArrayView v, int places)
{
    rateInto(out, v, places);
}

// A round must write this before its first line: the byte order mark tells readers that the file
// is UTF-8, and it is empty in the code page's round.
QByteArray ExchangeText::ExportRound::opening() const
{
    return m_utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
}

// Bytes such as C3 A9 are two characters in the code page but one in UTF-8, so a line that reads
// as UTF-8 ends the code page's round. Pass whole lines, as a line split over two calls would be
// judged in pieces.
void ExchangeText::ExportRound::check(QByteArrayView lines) const
{
    if (m_utf8)
        return;
    for (qsizetype at = 0; at < lines.size();) {
        qsizetype end = lines.indexOf('\n', at);
        if (end < 0)
            end = lines.size();
        QByteArrayView line = lines.sliced(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        if (ImportLines::readsAsUtf8(line))
            throw Utf8Needed{};
        at = end + 1;
    }
}

// May call `round` twice, so each call has to start its output anew. `round` must also let
// exceptions it does not know through: if it swallowed Utf8Needed, the second round would never
// start. Other exceptions go straight to the caller, with the earlier mode restored.
void ExchangeText::writeExport(const std::function<void(const ExportRound &)> &round)
{
    struct Restore
    {
        Mode before = g_mode;
        ~Restore() { g_mode = before; }
    } restore;
    ExportRound r;
    g_mode = Mode::CodePageExport;
    try {
        round(r);
        return;
    } catch (const Utf8Needed &) {
    }
    r.m_utf8 = true;
    g_mode = Mode::Utf8;
    round(r);
}
