#pragma once
#include "library/printing/PrintJob.h"
#include "library/printing/ReportHtml.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A printed document that is mostly long tables (the list of a period's
// certificates). Its opening, its captions and totals and its closing are HTML
// like every other document; its tables are painted row by row on the page,
// their headings repeated at the top of every page, and its pages are laid
// out one at a time as they are printed or viewed (TablePages), so that tens
// of thousands of rows print in seconds and the preview opens at once.
struct TableReport : PrintJob
{
    struct Table
    {
        QString before; // HTML above the table
        QStringList headings;
        QList<int> widths;       // relative widths of the columns
        QList<bool> rightAlign;  // per column
        int rowCount = 0;
        std::function<QStringList(int)> row; // the cells of row i, plain text
        QString after; // HTML below the table
    };
    QString head;
    QList<Table> tables;
    QString tail;

    // The document as one HTML page (for the preview and the text rendering):
    // each table split into tables of `RowsPerTable` rows.
    static constexpr int RowsPerTable = ReportHtml::RowsPerTable;
    QString html() const;

    std::unique_ptr<PageSequence> pages(QPaintDevice &device) const override;
    std::unique_ptr<QTextDocument> document() const override;
};
