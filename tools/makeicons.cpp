// Draws the four state icons of a video row: makeicons <folder>
// 0 idle, 1 downloading, 2 success, 3 failed; named by their number.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <cstdio>

namespace {

// Every icon is drawn on a kSize square, and the insets of the disc and the idle ring are worked
// out from it: at 32 the disc spans 2 to 30.
constexpr int kSize = 32;

// The fill is needed because a new ARGB32 image has undefined pixels, which would otherwise show
// in the corners outside the round shapes.
QImage NewCanvas()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The disc is inset 2 pixels on each side, so at 32 it is 28 wide and centred on 16, the point the
// fixed stroke coordinates in the other icons are laid out around.
void DrawDisc(QPainter& p, const QColor& fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(2, 2, kSize - 4, kSize - 4));
}

QPen Stroke(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The ring's 3-pixel pen runs along the 24-pixel circle from 4 to 28, so it covers 2.5 to 29.5;
// the 6-pixel dot spans 13 to 19 around the centre.
QImage Idle()
{
    QImage image = NewCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Stroke(QColor(0x80, 0x86, 0x8e), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, kSize - 8, kSize - 8));
    p.setBrush(QColor(0x80, 0x86, 0x8e));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(kSize / 2.0 - 3, kSize / 2.0 - 3, 6, 6));
    return image;
}

QImage Downloading()
{
    QImage image = NewCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDisc(p, QColor(0x1e, 0x6f, 0xd9));
    p.setPen(Stroke(Qt::white, 3.5));
    p.drawLine(QPointF(16, 8), QPointF(16, 22));
    QPainterPath head;
    head.moveTo(9.5, 16);
    head.lineTo(16, 22.5);
    head.lineTo(22.5, 16);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
    return image;
}

QImage Success()
{
    QImage image = NewCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDisc(p, QColor(0x21, 0x9a, 0x4a));
    p.setPen(Stroke(Qt::white, 3.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(9, 16.5);
    tick.lineTo(14, 21.5);
    tick.lineTo(23, 11);
    p.drawPath(tick);
    return image;
}

QImage Failed()
{
    QImage image = NewCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawDisc(p, QColor(0xd3, 0x2f, 0x2f));
    p.setPen(Stroke(Qt::white, 3.5));
    // The two diagonals are symmetric about 16,16 and cross at the disc centre.
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QImage icons[] = {Idle(), Downloading(), Success(), Failed()};
    for (int i = 0; i < 4; ++i) {
        const QString path = folder + "/" + QString::number(i) + ".png";
        // A failed save ends the program, so icons already written stay on disk and the later ones
        // are never saved.
        if (!icons[i].save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
