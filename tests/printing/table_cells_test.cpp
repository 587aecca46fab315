// A painted table's cells come out the same however they are drawn: a text
// laid out, or one measured by its letters and drawn as it is, stands where
// the layout puts it, in the layout's font, and its row is as tall; and a
// page drawn on a device of another resolution (the preview's image) shows
// what the printed page shows.
#include "tests/support/TestRegistry.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/TableReport.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTextItem>
#include <cmath>
#include <functional>
#include <utility>

namespace {
struct Item
{
    QString text;
    QPointF at;
    QFont font;
    qreal width; // in the font's own size, as drawn
    bool operator==(const Item &) const = default;
};
// What a table's row draws: its texts, the line under it, and the lines
// beside its columns where they end a page.
struct Drawn
{
    QList<Item> items;
    qreal lineBelow = 0;
    QList<qreal> edges;
};

// A device as large as the writer's pages, of a resolution of its own, that
// keeps what a page draws as rows: the texts drawn between two lines across
// the page.
class RowCapture : public QPaintDevice
{
public:
    RowCapture(const QPdfWriter &like, int dpi) : m_like(like), m_dpi(dpi) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<Drawn> take() { return std::exchange(m_engine.rows, {Drawn()}); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDevicePixelRatio:
            return 1;
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        QList<Drawn> rows{Drawn()};
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            rows.last().items << Item{item.text(), at, item.font(), item.width()};
        }
        void drawLines(const QLineF *lines, int n) override
        {
            for (int i = 0; i < n; ++i)
                if (lines[i].y1() == lines[i].y2()) {
                    rows.last().lineBelow = lines[i].y1();
                    rows << Drawn();
                } else {
                    rows.last().edges << lines[i].x1();
                }
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        Type type() const override { return User; }
    };
    const QPdfWriter &m_like;
    int m_dpi;
    mutable Engine m_engine;
};

// Every page of the list drawn on the device as a print draws it, each just
// after it is laid out; its rows by their numbers, and the columns' edges.
QMap<int, Drawn> rowsOf(PageSequence &pages, RowCapture &device, QList<qreal> *edges = nullptr)
{
    QMap<int, Drawn> out;
    for (int page = 1; pages.layOut(page) >= page; ++page) {
        {
            QPainter painter(&device);
            pages.draw(page, painter);
        }
        for (const Drawn &row : device.take()) {
            if (edges && !row.edges.isEmpty())
                *edges = row.edges;
            bool number = false;
            const int n = row.items.isEmpty() ? 0 : row.items.first().text.toInt(&number);
            if (number && !out.contains(n)) // the page's number, drawn last, aside
                out.insert(n, row);
        }
    }
    return out;
}

const QList<TableReport::Column> Columns = {{"No.", 2, true}, {"Nama", 8}, {"Alamat", 8}, {"Jumlah", 3, true}};

// A list of these columns, the rows' cells from `row`.
TableReport list(int rows, std::function<QStringList(int)> row)
{
    TableReport report;
    TableReport::Table t;
    t.setColumns(Columns);
    t.numbered = true;
    t.rowCount = rows;
    t.row = std::move(row);
    report.tables << t;
    return report;
}

// Names that end just short of the name column's edge and just past it, by
// the advances of their letters, some with a last letter that reaches past
// its advance: the room the column leaves its text found from where a list's
// name starts and where the column ends.
QStringList namesAtTheEdge(QPdfWriter &writer)
{
    const TableReport one = list(1, [](int) { return QStringList{"1", "A", "B", "0"}; });
    const auto pages = one.pages(writer);
    RowCapture device(writer, writer.logicalDpiY());
    QList<qreal> edges;
    const Drawn row = rowsOf(*pages, device, &edges).value(1);
    if (edges.size() != Columns.size() + 1 || row.items.size() != Columns.size())
        return {};
    const qreal pad = row.items.at(1).at.x() - edges.at(1), room = edges.at(2) - edges.at(1) - 2 * pad;
    QFont font(QGuiApplication::font(), &writer);
    font.setStyleStrategy(QFont::PreferNoShaping);
    const QFontMetricsF metrics(font, &writer);
    // Letters of near advances, so that the names' widths lie close together.
    QStringList out;
    for (int n = 1; n < 200 && out.size() < 150; ++n)
        for (int r = 0; r <= n; ++r)
            for (const QString &end : {QString(), QStringLiteral("f")}) {
                const QString name = QString(r, QLatin1Char('r')) + QString(n - r, QLatin1Char('t')) + end;
                const qreal width = metrics.horizontalAdvance(name);
                if (width > room - 8 && width < room + 4)
                    out << name;
            }
    return out;
}

// Texts of every kind a column meets: letters that reach past their advance
// at the end, Latin-1 letters, letters of another font, spaces at a text's
// ends or alone, a soft hyphen, names that break over lines, a word
// wider than its column, texts of every length, and the names at the edge
// of their column.
QStringList names(const QStringList &atTheEdge)
{
    QStringList out = {QStringLiteral("PT. MAJU JAYA"),
                       QStringLiteral("KOPERASI SERBA USAHA f"),
                       QStringLiteral("CV. KARYA K"),
                       QStringLiteral("JOSÉ GONÇALVES ÑÜÖ"),
                       QStringLiteral("李小龙"),
                       QStringLiteral("ИВАНОВ"),
                       QStringLiteral("DUA  SPASI"),
                       QStringLiteral("SPASI DI AKHIR "),
                       QStringLiteral(" SPASI DI AWAL"),
                       QStringLiteral("   "),
                       QStringLiteral("TANDA\u00adHUBUNG"),
                       QStringLiteral("PERUSAHAAN DAGANG SUMBER REJEKI MAKMUR SEJAHTERA ABADI SELAMANYA"),
                       QString(40, QLatin1Char('W'))};
    for (int k = 1; k <= 60; ++k)
        out << QString(k, QLatin1Char('W')) << QString(k, QLatin1Char('i')) << QString(k, QLatin1Char('f'))
            << QStringLiteral("M").repeated(k) + QLatin1Char('K');
    return out + atTheEdge;
}

// Row i of a list of `base` rows whose every text comes once (the first
// `base` rows), then `fillers` rows of other texts, then the first rows'
// texts once more: a column's texts come again only after the table has
// seen so many that it takes them to come seldom.
QStringList cells(int i, int base, int fillers, const QStringList &kinds)
{
    const bool filler = i >= base && i < base + fillers;
    const int k = i >= base + fillers ? i - base - fillers : i;
    const QString name = filler             ? QStringLiteral("PENGISI %1").arg(i)
                         : k < kinds.size() ? kinds.at(k)
                                            : QStringLiteral("WAJIB PAJAK %1").arg(k);
    const QString address = filler ? QStringLiteral("JL. LAIN %1").arg(i)
                                   : QStringLiteral("JL. MAWAR %1 ").arg(k).repeated(k % 9 + 1).trimmed();
    // Amounts of every width, the widest too wide for the column; some with
    // a space or a reaching letter after them.
    const qint64 amount = filler ? 7 * qint64(i) : qint64(1) << (k % 50) | k;
    const char *const after[] = {"", "", "", " ", "f", "K"};
    return {QString::number(i + 1), name, address,
            ReportHtml::amount(amount) + QLatin1String(filler ? "" : after[k % 6])};
}
} // namespace

class TableCellsTest : public QObject
{
    Q_OBJECT
private slots:
    // Texts the table first lays out (each seen once) and the same texts
    // drawn after a thousand others: each row draws the same texts at the
    // same places in the same fonts, and stands as tall.
    void cellsDrawnWhereTheirLayoutPutsThem()
    {
        constexpr int Base = 1100, Fillers = 100;
        QBuffer unused;
        QPdfWriter writer(&unused);
        const QStringList atTheEdge = namesAtTheEdge(writer);
        QVERIFY2(atTheEdge.size() >= 20, qPrintable(atTheEdge.join(QLatin1Char(' '))));
        const QStringList kinds = names(atTheEdge);
        const TableReport report = list(2 * Base + Fillers, [kinds](int i) { return cells(i, Base, Fillers, kinds); });
        const auto pages = report.pages(writer);
        RowCapture device(writer, writer.logicalDpiY());
        const QMap<int, Drawn> rows = rowsOf(*pages, device);
        QCOMPARE(rows.size(), 2 * Base + Fillers);
        for (int i = 0; i < Base; ++i) {
            const Drawn &first = rows[i + 1], &again = rows[i + 1 + Base + Fillers];
            const QString what = cells(i, Base, Fillers, kinds).join(QLatin1Char('|'));
            QVERIFY2(again.items.size() == first.items.size(), qPrintable(what));
            // Each row's own number aside, which differs.
            for (qsizetype k = 1; k < first.items.size(); ++k) {
                const Item &a = first.items.at(k), &b = again.items.at(k);
                QVERIFY2(a.text == b.text && a.font == b.font && a.width == b.width, qPrintable(what));
                QVERIFY2(a.at.x() == b.at.x(), qPrintable(QStringLiteral("%1: \"%2\" at x %3, then %4")
                                                              .arg(what, a.text)
                                                              .arg(a.at.x(), 0, 'f', 6)
                                                              .arg(b.at.x(), 0, 'f', 6)));
                // A row's top is kept in 64ths of a unit by the layout.
                const qreal up = first.lineBelow - a.at.y(), upAgain = again.lineBelow - b.at.y();
                QVERIFY2(std::abs(up - upAgain) < 1.0 / 64,
                         qPrintable(QStringLiteral("%1: \"%2\" %3 above the line under its row, then %4")
                                        .arg(what, a.text)
                                        .arg(up)
                                        .arg(upAgain)));
            }
        }
    }

    // The list's pages drawn on an image of the screen's resolution (as the
    // preview draws them) and on the printer's: the same texts at the same
    // places in the same fonts.
    void previewDrawsWhatThePrintDraws()
    {
        constexpr int Rows = 1500;
        const QStringList kinds = names({});
        const TableReport report = list(Rows, [kinds](int i) { return cells(i, Rows, 0, kinds); });
        QBuffer unused;
        QPdfWriter writer(&unused);
        const auto pages = report.pages(writer);
        RowCapture printed(writer, writer.logicalDpiY()), shown(writer, 96);
        const QMap<int, Drawn> print = rowsOf(*pages, printed), preview = rowsOf(*pages, shown);
        QCOMPARE(preview.size(), Rows);
        for (int n = 1; n <= Rows; ++n) {
            const QList<Item> &a = print[n].items, &b = preview[n].items;
            QCOMPARE(b.size(), a.size());
            for (qsizetype k = 0; k < a.size(); ++k)
                QVERIFY2(a.at(k) == b.at(k), qPrintable(QStringLiteral("row %1: \"%2\"").arg(n).arg(a.at(k).text)));
        }
    }
};

ZZ_TEST(TableCellsTest)
#include "table_cells_test.moc"
