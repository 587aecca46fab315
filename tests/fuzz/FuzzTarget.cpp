/*
 * Keeps the list of targets and runs one of them on one input, turning a broken property or an
 * escaped exception into a report on stderr and an abort. run() records the target, the input and
 * the file name in one static before it calls the body, and fail() reads them there, so a check
 * deep inside a target passes only its message.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "library/core/LibraryError.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct Current
{
    const char *target = "";
    QByteArrayView input;
    QString file;
};
Current &current()
{
    static Current c;
    return c;
}

// The input as C escapes, cut after a few hundred bytes.
QByteArray escaped(QByteArrayView in)
{
    QByteArray out;
    const qsizetype shown = std::min<qsizetype>(in.size(), 400);
    for (qsizetype i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (c == '\\' || c == '"')
            out += '\\', out += char(c);
        else if (c >= 0x20 && c < 0x7F)
            out += char(c);
        else
            out += QByteArray("\\x") + QByteArray::number(c, 16).rightJustified(2, '0');
    }
    if (shown < in.size())
        out += "...";
    return out;
}
} // namespace

std::vector<Fuzz::Target> &Fuzz::targets()
{
    // Local to the function because targets add themselves from static initialisers of other
    // files, whose order is not fixed; the first add() creates the list.
    static std::vector<Target> all;
    return all;
}

bool Fuzz::add(const char *name, Body body)
{
    targets().push_back({name, body});
    // The result only lets ZZ_FUZZ_TARGET register a target by initialising a static.
    return true;
}

void Fuzz::run(const Target &target, QByteArrayView input, const QString &file)
{
    // The input is a view and not a copy, so the caller's bytes must live until run() returns.
    current() = {target.name, input, file};
    try {
        target.body(input);
    } catch (const LibraryError &e) {
        fail(QStringLiteral("threw \"%1\"").arg(e.description()));
    } catch (const std::exception &e) {
        fail(QStringLiteral("threw \"%1\"").arg(QString::fromLocal8Bit(e.what())));
    }
}

void Fuzz::fail(const QString &what)
{
    const Current &c = current();
    std::fprintf(stderr, "\nfuzz target %s: %s\n", c.target, what.toLocal8Bit().constData());
    if (!c.file.isEmpty())
        std::fprintf(stderr, "input file: %s\n", c.file.toLocal8Bit().constData());
    std::fprintf(stderr, "input (%lld bytes): \"%s\"\n", static_cast<long long>(c.input.size()),
                 escaped(c.input).constData());
    std::fflush(stderr);
    std::abort();
}

bool Fuzz::isControl(char16_t u)
{
    return u != u'\t' && (u < 0x20 || (u >= 0x7F && u <= 0x9F));
}

bool Fuzz::hasControl(const QString &text)
{
    for (const QChar c : text)
        if (isControl(c.unicode()))
            return true;
    return false;
}

int Fuzz::controlField(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (hasControl(fields.at(i)))
            return int(i);
    return -1;
}
