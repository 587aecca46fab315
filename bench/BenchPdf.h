#pragma once
// What the benchmarks that write a PDF check of it: the pages the file holds,
// read back from it, against the fewest pages its rows can fill.
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <algorithm>

// Every page object of the file, the page tree ("/Type /Pages") not counted.
inline qsizetype pdfPages(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.readAll();
    return b.count("/Type /Page\n") + b.count("/Type /Page ") + b.count("/Type /Page/");
}

// The fewest A4 pages `rows` rows of a printed list can fill: a page's body
// (2 cm of margin all round) holds at most as many rows as rows of a single
// line (a line of the font, the cell's padding above and below) fit in it.
inline int pagesNeeded(int rows)
{
    QPdfWriter a4(QStringLiteral("/dev/null"));
    a4.setPageSize(QPageSize(QPageSize::A4));
    const qreal body = a4.height() - 2 * (2 / 2.54 * a4.logicalDpiY());
    const qreal row = QFontMetricsF(QGuiApplication::font(), &a4).height() + 2 * (2 * a4.logicalDpiX() / 96.0);
    const int perPage = std::max(1, int(body / row));
    return (rows + perPage - 1) / perPage;
}
