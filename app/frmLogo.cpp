/*
 * Draws the logo: a painted tax form above a title and a version line, in a frameless widget of
 * fixed size. The picture takes its proportions from the height it is given, so it scales with its
 * place in the layout, while pen widths, margins and the shadow offset stay in pixels. Painting
 * runs from back to front, so the order of the steps matters.
 */
#include "app/frmLogo.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPerPixel = 15;

// The picture: a sheet of a tax return with its lines and a stamp.
class LogoPicture : public QWidget
{
public:
    explicit LogoPicture(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("imgLogo"));
        setMinimumSize(200, 170);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(4, 4, -4, -4);
        const qreal h = r.height();
        const qreal w = h * 0.78;
        // The height sets the size, and the sheet is centred across. At the minimum of 200 by 170
        // the margins leave 192 by 162, and the sheet is 162 * 0.78 = 126 pixels wide.
        const QRectF sheet(r.center().x() - w / 2, r.top(), w, h);

        // shadow and sheet with a folded corner
        const qreal fold = w * 0.22;
        QPainterPath page;
        page.moveTo(sheet.topLeft());
        page.lineTo(sheet.right() - fold, sheet.top());
        page.lineTo(sheet.right(), sheet.top() + fold);
        page.lineTo(sheet.bottomRight());
        page.lineTo(sheet.bottomLeft());
        page.closeSubpath();
        // The shadow goes first, since the sheet has to cover all of it but the right and lower
        // edges.
        p.fillPath(page.translated(5, 5), QColor(0, 0, 0, 60));
        QLinearGradient g(sheet.topLeft(), sheet.bottomRight());
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(222, 232, 245));
        p.fillPath(page, g);
        p.setPen(QPen(QColor(40, 70, 120), 2));
        p.drawPath(page);
        // The path stays open: filling closes the triangle by itself, while drawing strokes only
        // the two sides of the fold. The slanted edge is already part of the page's outline.
        QPainterPath corner;
        corner.moveTo(sheet.right() - fold, sheet.top());
        corner.lineTo(sheet.right() - fold, sheet.top() + fold);
        corner.lineTo(sheet.right(), sheet.top() + fold);
        p.fillPath(corner, QColor(190, 205, 230));
        p.drawPath(corner);

        // text lines of the form
        p.setPen(QPen(QColor(120, 140, 175), 3, Qt::SolidLine, Qt::RoundCap));
        const qreal left = sheet.left() + w * 0.12;
        for (int i = 0; i < 7; ++i) {
            const qreal y = sheet.top() + h * (0.28 + i * 0.08);
            // The short lines are those with i = 2 and i = 5.
            const qreal len = w * (i % 3 == 2 ? 0.45 : 0.72);
            p.drawLine(QPointF(left, y), QPointF(left + len, y));
        }

        // the stamp
        const qreal d = w * 0.42;
        // The stamp sticks out of the sheet by 15% of its size on the right and 10% at the bottom.
        const QRectF stamp(sheet.right() - d * 0.85, sheet.bottom() - d * 0.9, d, d);
        p.setPen(QPen(QColor(180, 30, 30), 3));
        p.setBrush(QColor(200, 40, 40, 40));
        p.drawEllipse(stamp);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(int(d * 0.28));
        p.setFont(f);
        p.drawText(stamp, Qt::AlignCenter, QStringLiteral("PPh"));
    }
};
} // namespace

frmLogo::frmLogo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Clicks go through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setFixedSize(logoSize());

    auto *title = new QLabel(QStringLiteral("Pajak Penghasilan Zuzo"), this);
    title->setObjectName(QStringLiteral("lblJudul"));
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setPixelSize(30);
    tf.setBold(true);
    title->setFont(tf);

    auto *version = new QLabel(QStringLiteral("Version 2.0"), this);
    version->setObjectName(QStringLiteral("lblVersi"));
    version->setAlignment(Qt::AlignCenter);
    QFont vf = version->font();
    vf.setPixelSize(16);
    version->setFont(vf);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(new LogoPicture(this), 1);
    layout->addWidget(title);
    layout->addWidget(version);
}

QSize frmLogo::logoSize()
{
    // Gives 530 by 344 pixels.
    return QSize(7950 / kTwipsPerPixel, 5160 / kTwipsPerPixel);
}
