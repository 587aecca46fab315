#pragma once
// What the benchmarks that write a PDF check of it: the pages the file holds,
// and every page's text read back, against the rows and sums it must show.
#include "bench/RawSqlite.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

// Every page object of the file, the page tree ("/Type /Pages") not counted.
inline qsizetype pdfPages(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.readAll();
    return b.count("/Type /Page\n") + b.count("/Type /Page ") + b.count("/Type /Page/");
}

// Every page's text as poppler's pdftotext reads it back from the file, in
// the order the page draws it (a cell's lines one after the other), one entry
// a page; empty with `error` set when it cannot be read (no pdftotext on the
// PATH, a file it refuses).
inline QStringList pdfTextPages(const QString &file, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!p.waitForStarted()) {
        *error = QStringLiteral("pdftotext did not start (scripts/install-deps.sh installs it)");
        return {};
    }
    QByteArray text;
    while (p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(-1);
        text += p.readAllStandardOutput();
    }
    text += p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed: %1").arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    QStringList pages = QString::fromUtf8(text).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast(); // the form feed after the last page
    return pages;
}

// An amount as the printed lists show it: "#,##0" with "." between groups.
inline QString printedAmount(long long v)
{
    QString digits = QString::number(v < 0 ? -v : v);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return v < 0 ? QLatin1Char('-') + digits : digits;
}

// What a printed list's pages must show: each section's row numbers in print
// order, and its sums, which stand after its last row.
struct PrintedSection
{
    std::vector<QString> numbers; // empty: a section of sums, no numbered rows
    std::vector<long long> sums;
};

// The pages' words against the sections: every row number once, in order
// (a number its cell broke over lines read as its pieces one after the
// other), each section's sums after its rows and before the next section's
// first row, and no row after the last sums. Gives what is wrong, empty when
// nothing is.
inline QString checkPrinted(const QStringList &pages, const std::vector<PrintedSection> &sections)
{
    struct Word
    {
        QString text;
        int page;
    };
    std::vector<Word> words;
    for (int p = 0; p < pages.size(); ++p)
        for (const QString &w : pages.at(p).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            words.push_back({w, p});
    QHash<QString, int> expected; // a number: how many sections list it
    for (const PrintedSection &s : sections)
        for (const QString &n : s.numbers)
            ++expected[n];
    // The number that starts at word `at` (its pieces joined), and how many
    // words it takes; none: 0.
    constexpr int MostPieces = 4;
    const auto numberAt = [&](size_t at, QString *number) {
        QString joined;
        for (int n = 0; n < MostPieces && at + size_t(n) < words.size(); ++n) {
            joined += words[at + size_t(n)].text;
            if (expected.contains(joined)) {
                *number = joined;
                return n + 1;
            }
        }
        return 0;
    };
    size_t at = 0; // the next word to read
    QString number;
    for (size_t si = 0; si < sections.size(); ++si) {
        const PrintedSection &s = sections[si];
        size_t k = 0;
        while (at < words.size() && k < s.numbers.size()) {
            const int pieces = numberAt(at, &number);
            if (pieces == 0) {
                ++at;
                continue;
            }
            if (number != s.numbers[k])
                return QStringLiteral("section %1: row %2 should be %3, page %4 shows %5 there")
                    .arg(si + 1)
                    .arg(k + 1)
                    .arg(s.numbers[k])
                    .arg(words[at].page + 1)
                    .arg(number);
            ++k;
            at += size_t(pieces);
        }
        if (k < s.numbers.size())
            return QStringLiteral("section %1: %2 of its %3 rows printed, row %4 (%5) missing")
                .arg(si + 1)
                .arg(k)
                .arg(s.numbers.size())
                .arg(k + 1)
                .arg(s.numbers[k]);
        // Its sums, in order, before any number of a later row.
        for (const long long sum : s.sums) {
            const QString want = printedAmount(sum);
            while (at < words.size() && words[at].text != want) {
                if (numberAt(at, &number) > 0)
                    return QStringLiteral("section %1: row %2 printed again, or before its sum %3")
                        .arg(si + 1)
                        .arg(number, want);
                ++at;
            }
            if (at == words.size())
                return QStringLiteral("section %1: its sum %2 is not printed after its rows").arg(si + 1).arg(want);
            ++at;
        }
    }
    for (; at < words.size(); ++at)
        if (numberAt(at, &number) > 0)
            return QStringLiteral("row %1 printed again after the last sums").arg(number);
    return QString();
}

// A section as raw SQLite reads it from the rows themselves: the number of
// each row (column `number`; `amount`: an amount that sets the row apart,
// printed "#,##0"), the sums of the columns `sums`.
inline PrintedSection printedSection(RawSqlite &raw, const std::string &sql, int number, const std::vector<int> &sums,
                                     bool amount = false)
{
    PrintedSection section;
    section.sums.assign(sums.size(), 0);
    sqlite3_stmt *s = raw.prepare(sql);
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (number >= 0 && amount) {
            section.numbers.push_back(printedAmount(sqlite3_column_int64(s, number)));
        } else if (number >= 0) {
            const auto *n = reinterpret_cast<const char *>(sqlite3_column_text(s, number));
            section.numbers.push_back(QString::fromUtf8(n ? n : ""));
        }
        for (size_t k = 0; k < sums.size(); ++k)
            section.sums[k] += sqlite3_column_int64(s, sums[k]);
    }
    sqlite3_finalize(s);
    return section;
}

// Every page of the PDF read back (pdftotext) against the sections: a page of
// text for each page the file holds, every row's number once, in order, and
// each section's sums after its rows (checkPrinted). Gives what is wrong,
// empty when nothing is.
inline QString printedAsRead(const QString &pdf, const std::vector<PrintedSection> &sections,
                             qsizetype *pages = nullptr)
{
    QString wrong;
    const QStringList text = pdfTextPages(pdf, &wrong);
    const qsizetype held = pdfPages(pdf);
    if (pages)
        *pages = held;
    if (wrong.isEmpty() && text.size() != held)
        wrong = QStringLiteral("%1 pages of text read back from %2 pages").arg(text.size()).arg(held);
    return wrong.isEmpty() ? checkPrinted(text, sections) : wrong;
}
