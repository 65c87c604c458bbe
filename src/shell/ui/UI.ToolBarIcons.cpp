/*
 * Draws the toolbar pictures as outlines in one colour on a transparent square. Draw makes a
 * pixmap sized for the screen's pixel ratio and sets a round-capped pen with no fill. It then
 * hands the painter to one helper per picture, and each helper strokes its shape in the same
 * 32-unit logical coordinates.
 */
#include "shell/ui/UI.ToolBarIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

// This is the logical side of every icon; all helper coordinates lie between 0 and 32.
constexpr int kSize = 32;

void DrawPaste(QPainter& P)
{
    P.drawRoundedRect(QRectF(7, 6, 18, 22), 2, 2);
    P.drawRoundedRect(QRectF(12, 3, 8, 6), 1.5, 1.5);
    for (const qreal y : {14.0, 18.5, 23.0})
        P.drawLine(QPointF(11, y), QPointF(21, y));
}

void DrawAddLink(QPainter& P)
{
    P.drawEllipse(QPointF(16, 16), 12, 12);
    P.drawLine(QPointF(16, 9), QPointF(16, 23));
    P.drawLine(QPointF(9, 16), QPointF(23, 16));
}

void DrawFolder(QPainter& P)
{
    QPainterPath path;
    path.moveTo(4, 9);
    path.lineTo(12, 9);
    path.lineTo(15, 12);
    path.lineTo(28, 12);
    path.lineTo(28, 26);
    path.lineTo(4, 26);
    path.closeSubpath();
    P.drawPath(path);
    P.drawLine(QPointF(4, 15), QPointF(28, 15));
}

void DrawDonate(QPainter& P)
{
    QPainterPath heart;
    heart.moveTo(16, 27);
    heart.cubicTo(4, 19, 3, 12, 6.5, 8.5);
    heart.cubicTo(10, 5, 14.5, 7, 16, 11);
    heart.cubicTo(17.5, 7, 22, 5, 25.5, 8.5);
    heart.cubicTo(29, 12, 28, 19, 16, 27);
    P.drawPath(heart);
}

void DrawSettings(QPainter& P)
{
    QPainterPath gear;
    constexpr int kTeeth = 8;
    // There are 16 steps of pi/8 each. Even steps use the outer radius 13 and odd steps the inner
    // radius 9.5, and each step adds two corners 0.17 of a step apart. For example, i=0 gives
    // angles 0.33*pi/8 and 0.67*pi/8 at radius 13.
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Alternating outer and inner radius, two corners each, make the teeth.
        const qreal radius = i % 2 == 0 ? 13.0 : 9.5;
        for (const qreal offset : {-0.17, 0.17}) {
            const qreal angle = (i + 0.5 + offset) * std::numbers::pi / kTeeth;
            const QPointF point(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
            // The first corner starts the path and every later one continues it; closeSubpath then
            // joins the last corner back to the first.
            if (gear.elementCount() == 0)
                gear.moveTo(point);
            else
                gear.lineTo(point);
        }
    }
    gear.closeSubpath();
    P.drawPath(gear);
    P.drawEllipse(QPointF(16, 16), 4, 4);
}

void DrawDownloadAll(QPainter& P)
{
    P.drawLine(QPointF(16, 4), QPointF(16, 20));
    P.drawPolyline(QPolygonF({QPointF(9, 13), QPointF(16, 20), QPointF(23, 13)}));
    P.drawPolyline(QPolygonF({QPointF(5, 20), QPointF(5, 27), QPointF(27, 27), QPointF(27, 20)}));
}

void DrawStopAll(QPainter& P)
{
    P.drawRoundedRect(QRectF(7, 7, 18, 18), 3, 3);
}

} // namespace

QIcon TToolBarIcons::Draw(TPicture Picture, const QColor& Color)
{
    // Without a QGuiApplication the ratio falls back to 1.0. With a ratio of 1.1, the pixmap side
    // is ceil(35.2) = 36 pixels.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(static_cast<int>(std::ceil(kSize * ratio)), static_cast<int>(std::ceil(kSize * ratio)));
    // The pixel ratio keeps the painter in 32 logical units, so the helpers need no scaling.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Color, 2.2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    // With no brush, even the closed heart and gear paths are drawn as outlines only.
    painter.setBrush(Qt::NoBrush);
    switch (Picture) {
    case TPicture::Paste: DrawPaste(painter); break;
    case TPicture::AddLink: DrawAddLink(painter); break;
    case TPicture::Folder: DrawFolder(painter); break;
    case TPicture::Donate: DrawDonate(painter); break;
    case TPicture::Settings: DrawSettings(painter); break;
    case TPicture::DownloadAll: DrawDownloadAll(painter); break;
    case TPicture::StopAll: DrawStopAll(painter); break;
    }
    // The painter is ended before the pixmap is turned into an icon, so the drawing is complete
    // when the icon is made.
    painter.end();
    return QIcon(pixmap);
}
