#pragma once
// The raw side of a printed list's PDF: what the program's pages draw (every
// string with its font and place, every line, rectangle and path with its pen
// and brush), captured page by page on a device that answers as the PDF
// writer does, then drawn again straight by QPainter on a QPdfWriter. No
// layout and no reading of rows: only the drawing of the captured page, the
// PDF writer's page output included, is timed (and counted, bench/Instructions.h).
#include "bench/Instructions.h"
#include "bench/RawSqlite.h"
#include "library/printing/PageBuffers.h"
#include "library/printing/PrintJob.h"

#include <QFile>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QTextItem>

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace RawPdf {
// One step of a captured page, in the order the page took it.
struct Transform
{
    QTransform t;
};
struct Pen
{
    QPen pen;
};
struct Brush
{
    QBrush brush;
};
struct Text
{
    QPointF at; // the start of the baseline
    QString text;
    int font; // in Capture::fonts
};
struct Lines
{
    std::vector<QLineF> lines;
};
struct Rects
{
    std::vector<QRectF> rects;
};
struct Path
{
    QPainterPath path;
};
struct Polygon
{
    QPolygonF points;
    QPaintEngine::PolygonDrawMode mode;
};
using Step = std::variant<Transform, Pen, Brush, Text, Lines, Rects, Path, Polygon>;

// The pages drawn on the capturing device; the fonts once each.
struct Capture
{
    std::vector<QFont> fonts;
    std::vector<Step> steps; // of the page captured last
    int pixmaps = 0;         // drawn images: none is expected in a list
    int font(const QFont &f)
    {
        for (int i = int(fonts.size()) - 1; i >= 0; --i)
            if (fonts[size_t(i)] == f && fonts[size_t(i)].styleStrategy() == f.styleStrategy())
                return i;
        fonts.push_back(f);
        return int(fonts.size()) - 1;
    }
};

// Every drawing call of a painter on the device, kept as it came (the
// painter is told it can do everything, so nothing reaches it emulated).
class CaptureEngine : public QPaintEngine
{
public:
    explicit CaptureEngine(Capture &c) : QPaintEngine(QPaintEngine::AllFeatures), m_c(c) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &s) override
    {
        if (s.state() & DirtyTransform)
            m_c.steps.emplace_back(Transform{s.transform()});
        if (s.state() & DirtyPen)
            m_c.steps.emplace_back(Pen{s.pen()});
        if (s.state() & DirtyBrush)
            m_c.steps.emplace_back(Brush{s.brush()});
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        m_c.steps.emplace_back(Text{p, item.text(), m_c.font(item.font())});
    }
    void drawLines(const QLineF *lines, int n) override
    {
        m_c.steps.emplace_back(Lines{std::vector<QLineF>(lines, lines + n)});
    }
    void drawLines(const QLine *lines, int n) override
    {
        Lines l;
        for (int i = 0; i < n; ++i)
            l.lines.emplace_back(lines[i]);
        m_c.steps.emplace_back(std::move(l));
    }
    void drawRects(const QRectF *rects, int n) override
    {
        m_c.steps.emplace_back(Rects{std::vector<QRectF>(rects, rects + n)});
    }
    void drawRects(const QRect *rects, int n) override
    {
        Rects r;
        for (int i = 0; i < n; ++i)
            r.rects.emplace_back(rects[i]);
        m_c.steps.emplace_back(std::move(r));
    }
    void drawPath(const QPainterPath &path) override { m_c.steps.emplace_back(Path{path}); }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        m_c.steps.emplace_back(Polygon{QPolygonF(QList<QPointF>(points, points + n)), mode});
    }
    void drawPolygon(const QPoint *points, int n, PolygonDrawMode mode) override
    {
        QPolygonF p;
        for (int i = 0; i < n; ++i)
            p << QPointF(points[i]);
        m_c.steps.emplace_back(Polygon{p, mode});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++m_c.pixmaps; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { ++m_c.pixmaps; }

private:
    Capture &m_c;
};

// A device of the PDF writer's size and resolution that captures what is
// drawn on it.
class CaptureDevice : public QPaintDevice
{
public:
    CaptureDevice(const QPdfWriter &like, Capture &c) : m_engine(c)
    {
        m_metric[PdmWidth] = like.width();
        m_metric[PdmHeight] = like.height();
        m_metric[PdmWidthMM] = like.widthMM();
        m_metric[PdmHeightMM] = like.heightMM();
        m_metric[PdmNumColors] = like.colorCount();
        m_metric[PdmDepth] = like.depth();
        m_metric[PdmDpiX] = like.logicalDpiX();
        m_metric[PdmDpiY] = like.logicalDpiY();
        m_metric[PdmPhysicalDpiX] = like.physicalDpiX();
        m_metric[PdmPhysicalDpiY] = like.physicalDpiY();
        m_metric[PdmDevicePixelRatio] = int(like.devicePixelRatio());
        m_metric[PdmDevicePixelRatioScaled] = int(like.devicePixelRatio() * devicePixelRatioFScale());
    }
    ~CaptureDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        return m >= 0 && m < int(std::size(m_metric)) ? m_metric[m] : QPaintDevice::metric(m);
    }

private:
    mutable CaptureEngine m_engine;
    int m_metric[PdmDevicePixelRatioScaled + 1] = {};
};

// The captured page drawn by the painter: each string with drawText.
inline void replay(QPainter &painter, const Capture &c)
{
    int font = -1;
    for (const Step &step : c.steps)
        std::visit(
            [&](const auto &s) {
                using S = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<S, Transform>) {
                    painter.setTransform(s.t);
                } else if constexpr (std::is_same_v<S, Pen>) {
                    painter.setPen(s.pen);
                } else if constexpr (std::is_same_v<S, Brush>) {
                    painter.setBrush(s.brush);
                } else if constexpr (std::is_same_v<S, Text>) {
                    if (s.font != font) {
                        font = s.font;
                        painter.setFont(c.fonts[size_t(font)]);
                    }
                    painter.drawText(s.at, s.text);
                } else if constexpr (std::is_same_v<S, Lines>) {
                    painter.drawLines(s.lines.data(), int(s.lines.size()));
                } else if constexpr (std::is_same_v<S, Rects>) {
                    painter.drawRects(s.rects.data(), int(s.rects.size()));
                } else if constexpr (std::is_same_v<S, Path>) {
                    painter.drawPath(s.path);
                } else {
                    if (s.mode == QPaintEngine::PolylineMode)
                        painter.drawPolyline(s.points);
                    else
                        painter.drawPolygon(s.points,
                                            s.mode == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
                }
            },
            step);
}

struct Result
{
    double ms = 0; // processor time of the raw drawing
    int pages = 0;
    int pixmaps = 0;
    QString failure; // the capture or the writer failed
};

// The job's pages, laid out and drawn on a capturing device (not timed), each
// page drawn again raw on an A4 QPdfWriter writing `fileName` (timed).
inline Result write(const PrintJob &job, const QString &fileName, const QString &title)
{
    Result r;
    // The writer's page buffers kept as the program's print keeps them
    // (PrintJob::paint): else the raw time is mostly page faults, which swing
    // with the allocator's state and the machine's memory load.
    const ReusedPageBuffers buffers;
    QFile::remove(fileName);
    QPdfWriter writer(fileName);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(title);
    Capture capture;
    CaptureDevice device(writer, capture);
    QPainter drawn;
    if (!drawn.begin(&device)) {
        r.failure = QStringLiteral("the capturing device refused the painter");
        return r;
    }
    const std::unique_ptr<PageSequence> pages = job.pages(device);
    CpuTimer t;
    QPainter raw;
    bool began = false;
    {
        const Counted counted;
        t.start();
        began = raw.begin(&writer);
        r.ms += t.take();
    }
    if (!began) {
        r.failure = QStringLiteral("the PDF writer refused the painter");
        return r;
    }
    for (int page = 1; pages->layOut(page) >= page; ++page) {
        capture.steps.clear();
        pages->draw(page, drawn);
        const Counted counted;
        t.start();
        if (page > 1 && !writer.newPage())
            r.failure = QStringLiteral("the PDF writer refused page %1").arg(page);
        replay(raw, capture);
        r.ms += t.take();
        r.pages = page;
    }
    drawn.end();
    {
        const Counted counted;
        t.start();
        if (!raw.end() && r.failure.isEmpty())
            r.failure = QStringLiteral("the PDF writer failed");
        r.ms += t.take();
    }
    r.pixmaps = capture.pixmaps;
    return r;
}
} // namespace RawPdf
