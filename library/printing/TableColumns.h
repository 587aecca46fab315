#pragma once
#include "library/printing/TableReport.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class TableColumns;

// A cell's text laid out in its column, measured and drawn from the same
// layout.
struct CellLayout
{
    QTextLayout layout;
    qreal height = 0;
};

// A cell of a laid-out row: its layout, or (when it has none) a text that
// stands on one line in the table's font, drawn as it is at `x` (in 64ths of
// the device's unit right of where the cell's text starts).
struct TableCell
{
    std::shared_ptr<const CellLayout> layout;
    QString text;
    int x = 0;
};

// A laid-out row of a painted table, or its headings.
struct TableRow
{
    const TableColumns *columns = nullptr;
    qreal y = 0, height = 0;
    std::vector<TableCell> cells; // none: the table's headings
};

// The columns of a painted table: their edges from the relative widths and
// the texts some must hold on one line, the font and padding of their cells;
// a row is as tall as its tallest cell. A figure is laid out on one line,
// smaller where its column is too narrow for it; a text breaks between
// words, its font smaller (as a heading's may be) where a word is wider than
// its column, and inside a word only where the word is wider still. A text that comes again in a column
// (a date, a recurring amount) is laid out once and drawn from that layout in
// every row that shows it. In a column whose texts seldom come again, a text
// of Latin letters that fits its column with room to spare is measured by
// its letters' advances and drawn as it is, where its layout would have put
// it: only the others are laid out.
class TableColumns
{
public:
    TableColumns(const TableReport::Table &table, const QRectF &body, const QFont &font, QPaintDevice &device);
    qreal headingHeight() const { return m_headingHeight; }
    TableRow headings(qreal y) const;
    TableRow row(const QStringList &cells, qreal y) const;
    // The row's cells and the line under it.
    void draw(QPainter &painter, const TableRow &row) const;
    // The line above the rows of a page and the column lines beside them.
    void drawFrame(QPainter &painter, qreal top, qreal bottom) const;

private:
    // The columns' widths in `total`: by their relative widths, a column
    // given a text to hold (Column::fit) at least that wide.
    std::vector<qreal> widths(const TableReport::Table &t, qreal total, QPaintDevice &device) const;
    void fitHeadingFont(QPaintDevice &device);
    // The column holds figures (amounts, numbers, dates, NPWPs, NTPPs), which
    // are never broken: a right-aligned column, the rows' numbers, or one
    // held as wide as a date, an NPWP or an NTPP.
    bool whole(int column) const;
    std::shared_ptr<const CellLayout> layOut(int column, const QString &text, bool bold) const;
    // The cell and its height.
    TableCell cell(int column, const QString &text, qreal &height) const;
    // The text as a cell of one line drawn as it is (see TableCell), when it
    // is one that needs no layout; false when it must be laid out.
    bool plain(int column, const QString &text, TableCell &cell, qreal &height) const;
    qreal textWidth(int column) const { return m_edges.at(column + 1) - m_edges.at(column) - 2 * m_pad; }

    const TableReport::Table &m_table;
    QFont m_font, m_bold;
    qreal m_pad = 2;
    QList<qreal> m_edges;
    int m_columns = 0;
    std::vector<std::shared_ptr<const CellLayout>> m_headings;
    qreal m_headingHeight = 0;
    // The texts laid out last in each column, up to a limit, and how often
    // one came again; none kept once a column's texts seldom come again.
    struct Kept
    {
        QHash<QString, std::shared_ptr<const CellLayout>> texts;
        qsizetype found = 0;
        bool unique = false;
    };
    mutable std::vector<Kept> m_laidOut;
    // A letter of the table's font (Latin-1) as a line of text lays it out:
    // its advance and how far its glyph reaches past it, in 64ths of the
    // device's unit; not measured yet, or one a line of its own font's
    // height cannot hold alone (another font draws it), which is laid out.
    struct Letter
    {
        enum : qint8 { Unknown, Measured, Other } state = Unknown;
        qint32 advance = 0, overhang = 0;
    };
    const Letter &letter(char16_t code) const;
    mutable std::vector<Letter> m_letters;
    qreal m_ascent = 0, m_descent = 0; // of the table's font
    mutable qreal m_lineHeight = 0;    // of a line of measured letters
    qreal m_emptyHeight = 0;
    int m_dpi = 0; // the device's, which the table's font is made for
};
