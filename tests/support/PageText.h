/*
 * Lets a document page be read as a list of strings. PageText::of opens a QPainter on a PageText
 * device, the painter asks paintEngine() for the device's one Engine, and each text item the page
 * draws lands in Engine::texts through drawTextItem, while pixmaps, polygons and paths go to empty
 * handlers. The metrics describe a fixed, very large sheet to whatever lays out on the device.
 */
#pragma once
#include "library/printing/PrintJob.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>

// The texts a page of a document draws, in the order it draws them: the page
// is drawn on a device that keeps the text items and paints nothing.
class PageText : public QPaintDevice
{
public:
    static QStringList of(PageSequence &pages, int page)
    {
        PageText device;
        {
            // The inner block ends the painting before the texts are read and before the device
            // goes: a QPaintDevice must outlive its painter.
            QPainter painter(&device);
            pages.draw(page, painter);
        }
        return device.m_engine.texts;
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            // At the 1200 dpi given below, 100000 dots are about 83 inches a side.
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Engine : QPaintEngine
    {
        Engine() : QPaintEngine(AllFeatures) {}
        QStringList texts;
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        Type type() const override { return User; }
    };
    mutable Engine m_engine;
};
