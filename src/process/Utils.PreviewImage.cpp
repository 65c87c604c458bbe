/*
 * Decodes pictures from outside. The first bytes pick one of three formats, then a QImageReader
 * bound to that format reads the header size, refuses sides above kMaxSide, and, when a box is
 * given, has the decoder scale the picture down before decoding it. The Read overloads and
 * ReadFile wrap a device around Decode. Thumbnail decodes into the thumbnail box and then either
 * hands back the input bytes or re-encodes the picture as JPEG.
 */
#include "process/Utils.PreviewImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <mutex>

namespace {

// The reader's limit is one setting of the whole program; set once, before the first decode.
void LimitAllocations()
{
    // call_once sets the program-wide limit exactly once, even when the first decodes start on
    // several threads together.
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(TPreviewImage::kAllocationLimitMb); });
}

QString SizeText(const QSize& Size)
{
    return QStringLiteral("%1 x %2").arg(Size.width()).arg(Size.height());
}

// Decodes the picture of Device; Size: its size as stated by its header.
QImage Decode(QIODevice& Device, const QSize& Box, QSize& Size, QString& ErrorMsg)
{
    // peek does not consume, so the reader still starts at the first byte; twelve bytes are enough
    // because the WebP tag ends at the twelfth.
    const QByteArray format = TPreviewImage::FormatOf(Device.peek(12));
    if (format.isEmpty()) {
        ErrorMsg = QStringLiteral("The picture is neither JPEG, PNG nor WebP.");
        return QImage();
    }
    LimitAllocations();
    // The format is given and never guessed: only that one decoder sees the bytes.
    QImageReader reader(&Device, format);
    // With detection off, the reader keeps the given format instead of probing the contents for
    // another one.
    reader.setAutoDetectImageFormat(false);
    Size = reader.size();
    if (!Size.isValid() || Size.isEmpty()) {
        ErrorMsg = QStringLiteral("The size of the picture cannot be read. %1").arg(reader.errorString());
        return QImage();
    }
    constexpr int kMax = TPreviewImage::kMaxSide;
    // This check comes before read, so an oversized picture never gets its pixels allocated.
    if (Size.width() > kMax || Size.height() > kMax) {
        ErrorMsg = QStringLiteral("The picture of %1 pixels is larger than %2 pixels.")
                       .arg(SizeText(Size), SizeText(QSize(kMax, kMax)));
        return QImage();
    }
    if (Box.isValid() && (Size.width() > Box.width() || Size.height() > Box.height()))
        reader.setScaledSize(Size.scaled(Box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        ErrorMsg = QStringLiteral("The picture cannot be decoded. %1").arg(reader.errorString());
        return QImage();
    }
    return image;
}

} // namespace

QByteArray TPreviewImage::FormatOf(QByteArrayView Head)
{
    // A head shorter than a signature matches nothing; WebP needs all twelve bytes because its tag
    // starts at offset 8.
    if (Head.startsWith(QByteArrayView("\xFF\xD8\xFF", 3)))
        return QByteArrayLiteral("jpeg");
    if (Head.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return QByteArrayLiteral("png");
    if (Head.size() >= 12 && Head.startsWith("RIFF") && Head.sliced(8, 4) == QByteArrayView("WEBP"))
        return QByteArrayLiteral("webp");
    return QByteArray();
}

QImage TPreviewImage::Read(QIODevice& Device, const QSize& Box, QString& ErrorMsg)
{
    QSize size;
    return Decode(Device, Box, size, ErrorMsg);
}

QImage TPreviewImage::Read(const QByteArray& Data, const QSize& Box, QString& ErrorMsg)
{
    QBuffer buffer;
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer, Box, ErrorMsg);
}

QImage TPreviewImage::ReadFile(const QString& FilePath, const QSize& Box, QString& ErrorMsg)
{
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = QStringLiteral("Cannot read image \"%1\". %2").arg(FilePath, file.errorString());
        return QImage();
    }
    // The size is checked after opening and before any byte is read, so nothing above 20 MiB
    // reaches the decoder.
    if (file.size() > kMaxFileBytes) {
        ErrorMsg = QStringLiteral("The picture \"%1\" is larger than %2 bytes.").arg(FilePath).arg(kMaxFileBytes);
        return QImage();
    }
    const QImage image = Read(file, Box, ErrorMsg);
    if (image.isNull())
        ErrorMsg = QStringLiteral("Cannot read image \"%1\". %2").arg(FilePath, ErrorMsg);
    return image;
}

QByteArray TPreviewImage::Thumbnail(const QByteArray& Data, QString& ErrorMsg)
{
    QBuffer buffer;
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    QSize size;
    const QImage image = Decode(buffer, QSize(kThumbnailSide, kThumbnailSide), size, ErrorMsg);
    if (image.isNull())
        return QByteArray();
    // An equal size means the decoder did not scale, so the picture already fits 84 x 84. An 84 x
    // 60 picture of 10 KiB comes back unchanged, one of 30 KiB is re-encoded, and 200 x 100 is
    // decoded at 84 x 42 and re-encoded.
    if (image.size() == size && Data.size() <= kMaxKeptBytes)
        return Data;
    // JPEG has no transparency: what is see-through shows the black of the picture's box.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    // Painting over the black fill blends transparent pixels onto black before the alpha is
    // dropped.
    QPainter(&opaque).drawImage(0, 0, image);
    QByteArray bytes;
    QBuffer target(&bytes);
    target.open(QIODevice::WriteOnly);
    QImageWriter writer(&target, QByteArrayLiteral("jpeg"));
    if (!writer.write(opaque)) {
        ErrorMsg = QStringLiteral("The picture cannot be written as JPEG. %1").arg(writer.errorString());
        return QByteArray();
    }
    return bytes;
}
