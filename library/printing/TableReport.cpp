/*
 * Fills in a report's tables and turns the report into output by two routes. Each table holds a
 * row count and a function that builds a row's cells on demand, so a long list is not expanded up
 * front. The HTML route calls that function for every row and joins everything into one text,
 * while the paged route hands the report itself to the page layout, which asks for rows as pages
 * need them.
 */
#include "library/printing/TableReport.h"

#include "library/documents/CertificateListRows.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/TablePages.h"

#include <QTextDocument>
#include <QTextOption>

void TableReport::Table::setColumns(const QList<Column> &columns)
{
    // The four lists run in parallel, one entry per column, so they are cleared and refilled
    // together.
    headings.clear();
    widths.clear();
    rightAlign.clear();
    fits.clear();
    for (const Column &c : columns) {
        headings << c.heading;
        widths << c.width;
        rightAlign << c.right;
        fits << c.fit;
    }
}

void TableReport::Table::setNumberedRows(std::shared_ptr<const CertificateListRows> rows,
                                         std::function<QStringList(const CertificateListRow &)> cells)
{
    numbered = true;
    // The count is read before the next statement moves the pointer into the row function, which
    // then shares ownership of the records.
    rowCount = rows->RecordCount();
    row = [rows = std::move(rows), cells = std::move(cells)](int i) {
        // Row 0 shows 1; `cells` must leave this first column out.
        return QStringList{QString::number(i + 1)} + cells(rows->row(i));
    };
}

TableReport::Table TableReport::listSection(const QString &title, const QList<Column> &columns,
                                            std::shared_ptr<const CertificateListRows> rows,
                                            std::function<QStringList(const CertificateListRow &)> cells, qint64 gross,
                                            qint64 tax)
{
    using namespace ReportHtml;
    Table t;
    if (!title.isEmpty())
        t.before = heading(title);
    t.setColumns(columns);
    t.setNumberedRows(std::move(rows), std::move(cells));
    t.after = table({}, {{cell(QStringLiteral("Jumlah")), right(amount(gross)), right(amount(tax))}});
    return t;
}

QStringList TableReport::certificateCells(const CertificateListRow &row)
{
    using namespace ReportHtml;
    return {npwp(row.npwp) + QLatin1Char('/') + row.alamat,
            row.nama,
            row.noBukti,
            date(row.tanggal),
            amount(row.objek),
            amount(row.pph)};
}

void TableReport::Table::setRows(QList<QStringList> rows)
{
    rowCount = int(rows.size());
    row = [rows = std::move(rows)](int i) { return rows.at(i); };
}

QString TableReport::html() const
{
    QString body = head;
    for (const Table &t : tables) {
        body += t.before;
        body += ReportHtml::rowTables(t.headings, t.rowCount, [&t](int i) {
            const QStringList cells = t.row(i);
            QStringList out;
            // value() gives false past the list's end, so a cell without a column is left-aligned.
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
    QTextOption wrap = doc->defaultTextOption();
    wrap.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(wrap);
    doc->setHtml(html());
    return doc;
}

QString TableReport::caption() const
{
    QTextDocument opening;
    opening.setHtml(head);
    return PrintJobs::firstHeading(opening);
}

std::unique_ptr<PageSequence> TableReport::pages(QPaintDevice &device) const
{
    // The pages keep pointers into this report, so it must outlive them with its tables unchanged.
    return tablePages(*this, device);
}
