#pragma once
#include "library/printing/PrintJob.h"
#include "library/printing/ReportHtml.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class CertificateListRows;
struct CertificateListRow;

// A printed document that is mostly long tables (the list of a period's
// certificates). Its opening, its captions and totals and its closing are HTML
// like every other document; its tables are painted row by row on the page,
// their headings repeated at the top of every page, and its pages are laid
// out one at a time as they are printed or viewed (TablePages), so that tens
// of thousands of rows print in seconds and the preview opens at once.
// A list states only its tables: their columns, what stands above and below
// them, and their rows.
struct TableReport : PrintJob
{
    // A column: its heading, its width beside the others', its cells
    // right-aligned (amounts and numbers) or not.
    // A column may name a text it holds on one line (its widest date or
    // amount): it is then never narrower than that text, and the others share
    // what is left.
    struct Column
    {
        QString heading;
        int width = 1;
        bool right = false;
        QString fit = {};
    };
    // What a column of dates, of NPWPs, of NTPPs holds (an NPWP before an
    // address is held on one line too).
    static inline const QString Dates = QStringLiteral("00/00/0000");
    static inline const QString Npwps = QStringLiteral("00.000.000.0-000.000");
    static inline const QString Ntpps = QStringLiteral("0000000000000000");
    struct Table
    {
        QString before; // HTML above the table
        QStringList headings;
        QList<int> widths;      // relative widths of the columns
        QList<bool> rightAlign; // per column
        QStringList fits;       // per column, see Column::fit
        bool numbered = false;  // the first column holds the row's number
        int rowCount = 0;
        std::function<QStringList(int)> row; // the cells of row i, plain text
        QString after;                       // HTML below the table

        void setColumns(const QList<Column> &columns);
        // The rows of a list section in its current order, each numbered from
        // 1 in the first column (as wide as the last number), `cells` giving
        // the rest of it. The rows are read as the pages that show them are
        // laid out.
        void setNumberedRows(std::shared_ptr<const CertificateListRows> rows,
                             std::function<QStringList(const CertificateListRow &)> cells);
        // Rows made beforehand (a short list).
        void setRows(QList<QStringList> rows);
    };
    // A section of a list: its title in bold above the table (none when the
    // title is empty), its columns, its rows numbered as setNumberedRows
    // numbers them, and "Jumlah" with the section's gross and tax below.
    static Table listSection(const QString &title, const QList<Column> &columns,
                             std::shared_ptr<const CertificateListRows> rows,
                             std::function<QStringList(const CertificateListRow &)> cells, qint64 gross, qint64 tax);
    // The cells of a certificate's row after its number: the NPWP with the
    // address after a slash, the name, the number, the date, the gross and the
    // tax.
    static QStringList certificateCells(const CertificateListRow &row);

    QString head;
    QList<Table> tables;
    QString tail;

    // The document as one HTML page (for the preview and the text rendering):
    // each table split into tables of `RowsPerTable` rows.
    static constexpr int RowsPerTable = ReportHtml::RowsPerTable;
    QString html() const;

    std::unique_ptr<PageSequence> pages(QPaintDevice &device) const override;
    std::unique_ptr<QTextDocument> document() const override;
    // The first heading of the opening.
    QString caption() const override;
};
