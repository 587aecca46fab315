#include "library/printing/TableReport.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/TablePages.h"

#include <QTextDocument>

QString TableReport::html() const
{
    QString body = head;
    for (const Table &t : tables) {
        body += t.before;
        body += ReportHtml::rowTables(t.headings, t.rowCount, [&t](int i) {
            const QStringList cells = t.row(i);
            QStringList out;
            for (int c = 0; c < cells.size(); ++c)
                out << (t.rightAlign.value(c) ? ReportHtml::right(cells.at(c)) : ReportHtml::cell(cells.at(c)));
            return out;
        });
        body += t.after;
    }
    return ReportHtml::page(body + tail);
}

std::unique_ptr<QTextDocument> TableReport::document() const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html());
    return doc;
}

std::unique_ptr<PageSequence> TableReport::pages(QPaintDevice &device) const
{
    return tablePages(*this, device);
}
