#include "process/Utils.ImageResizer.h"

#include "process/Utils.PreviewImage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <limits>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

namespace {

// A picture a hundred times taller than wide would still give a sensible strip; anything beyond
// is not a preview and would cost hundreds of megabytes.
constexpr int kMaxTargetHeight = 4096;
// JPEG quality of the full-size copy of a WebP picture, which is scaled down right after.
constexpr int kIntermediateQuality = 95;

QImage LoadImage(const QString& FilePath)
{
    // The content decides, not the extension: servers send PNG under ".jpg" too. Only JPEG, PNG
    // and WebP within the pixel cap are decoded at all.
    QString error;
    const QImage image = TPreviewImage::ReadFile(FilePath, QSize(), error);
    if (image.isNull())
        throw EImageError(error.toStdString());
    return image;
}

void SaveJpeg(const QImage& Image, const QString& FilePath, int Quality = -1)
{
    QImageWriter writer(FilePath, QByteArrayLiteral("jpeg"));
    writer.setQuality(Quality);
    if (!writer.write(Image))
        throw EImageError(
            QStringLiteral("Cannot write image \"%1\". %2").arg(FilePath, writer.errorString()).toStdString());
}

} // namespace

int TImageResizer::TargetHeight(int Width, int ImageWidth, int ImageHeight)
{
    if (Width <= 0 || ImageWidth <= 0 || ImageHeight <= 0)
        return 1;
    // Exact in integers, so a height that lands on a half is rounded to the even neighbour.
    const qint64 numerator = qint64(Width) * ImageHeight;
    qint64 height = numerator / ImageWidth;
    const qint64 twiceRest = 2 * (numerator % ImageWidth);
    if (twiceRest > ImageWidth || (twiceRest == ImageWidth && height % 2 == 1))
        ++height;
    return static_cast<int>(std::clamp<qint64>(height, 1, std::numeric_limits<int>::max()));
}

QImage TImageResizer::Scale(const QImage& Image, int Width)
{
    if (Image.isNull() || Width <= 0)
        throw EImageError("There is no picture to scale.");
    const int height = TargetHeight(Width, Image.width(), Image.height());
    if (height > kMaxTargetHeight)
        throw EImageError(QStringLiteral("The picture of %1 x %2 pixels is too tall for a preview.")
                              .arg(Image.width())
                              .arg(Image.height())
                              .toStdString());
    const QImage source = Image.convertToFormat(QImage::Format_RGBX8888);
    QImage target(Width, height, QImage::Format_RGBX8888);
    if (source.isNull() || target.isNull())
        throw EImageError("Out of memory while scaling the picture.");
    // Catmull-Rom is cubic convolution with a = -0.5; the values are scaled as they are stored.
    const int ok = stbir_resize_uint8_generic(
        source.constBits(), source.width(), source.height(), static_cast<int>(source.bytesPerLine()), target.bits(),
        target.width(), target.height(), static_cast<int>(target.bytesPerLine()), 4, STBIR_ALPHA_CHANNEL_NONE, 0,
        STBIR_EDGE_CLAMP, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    if (!ok)
        throw EImageError("The picture cannot be scaled.");
    return target;
}

void TImageResizer::Resize(const QString& ImageFilePath, int Width)
{
    SaveJpeg(Scale(LoadImage(ImageFilePath), Width), ImageFilePath);
}

QString TImageResizer::ConvertWebpToJpeg(const QString& WebpFilePath)
{
    const QFileInfo info(WebpFilePath);
    const QString jpegPath = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".jpeg");
    SaveJpeg(LoadImage(WebpFilePath), jpegPath, kIntermediateQuality);
    return jpegPath;
}
