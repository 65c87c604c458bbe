// Pictures from outside: which ones are decoded at all, and what a row keeps of them.
#include "common/BaitPicture.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "process/Utils.PreviewImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QSize SizeOf(const QByteArray& Data)
{
    QString error;
    return TPreviewImage::Read(Data, QSize(), error).size();
}

// What Qt makes of the bytes when it may guess the format itself, as the program once let it.
QSize GuessedSize(const QByteArray& Data)
{
    QBuffer buffer;
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read().size();
}

TEST(PreviewImage, TheFirstBytesDecideTheFormat)
{
    const struct {
        QByteArray Head;
        QByteArray Format;
    } cases[] = {
        {EncodedPicture(QSize(8, 8), "jpeg"), "jpeg"},
        {EncodedPicture(QSize(8, 8), "png"), "png"},
        {EncodedPicture(QSize(8, 8), "webp"), "webp"},
        {EncodedPicture(QSize(8, 8), "bmp"), ""},
        {SmallGif(), ""},
        {SvgNaming(QStringLiteral("/etc/passwd")), ""},
        {"RIFF\x10\0\0\0WAVE", ""},
        {"\xFF\xD8", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Head.left(12).toHex().toStdString());
        EXPECT_EQ(TPreviewImage::FormatOf(c.Head), c.Format);
    }
}

TEST(PreviewImage, JpegPngAndWebpAreDecodedAndScaledDownIntoTheBox)
{
    for (const char* format : {"jpeg", "png", "webp"}) {
        SCOPED_TRACE(format);
        const QByteArray data = EncodedPicture(QSize(320, 180), format);
        QString error;
        EXPECT_EQ(TPreviewImage::Read(data, QSize(), error).size(), QSize(320, 180)) << error.toStdString();
        EXPECT_EQ(TPreviewImage::Read(data, QSize(89, 70), error).size(), QSize(89, 50)) << error.toStdString();
        EXPECT_EQ(TPreviewImage::Read(data, QSize(400, 400), error).size(), QSize(320, 180)) << "never enlarged";
    }
    // The largest sides are accepted.
    EXPECT_EQ(SizeOf(EncodedPicture(QSize(TPreviewImage::kMaxSide, 2), "png")), QSize(4096, 2));
    EXPECT_EQ(SizeOf(EncodedPicture(QSize(2, TPreviewImage::kMaxSide), "jpeg")), QSize(2, 4096));
}

TEST(PreviewImage, OtherFormatsAreRefusedEvenWhereQtCouldReadThem)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("preview"));
    TBaitPicture bait(folder);
    const struct {
        const char* Case;
        QByteArray Data;
    } cases[] = {
        {"GIF", SmallGif()},
        {"BMP", EncodedPicture(QSize(84, 47), "bmp")},
        {"SVG naming a local file", SvgNaming(bait.Path())},
    };
    // Left to guess, Qt's SVG decoder opens the file the picture names.
    GuessedSize(SvgNaming(bait.Path()));
    const int opens = bait.Opens();
    ASSERT_GT(opens, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ASSERT_TRUE(GuessedSize(c.Data).isValid()) << "a picture Qt would decode if asked";
        const int before = bait.Opens();
        QString error;
        EXPECT_TRUE(TPreviewImage::Read(c.Data, QSize(), error).isNull());
        EXPECT_EQ(error, QStringLiteral("The picture is neither JPEG, PNG nor WebP."));
        EXPECT_TRUE(TPreviewImage::Thumbnail(c.Data, error).isEmpty());
        EXPECT_EQ(bait.Opens(), before) << "the file the picture names was never opened";
    }
}

TEST(PreviewImage, APictureLargerThanTheCapIsRefusedBeforeItsPixelsAreDecoded)
{
    const struct {
        QSize Claimed;
        QString Error;
    } cases[] = {
        {QSize(20000, 20000), "The picture of 20000 x 20000 pixels is larger than 4096 x 4096 pixels."},
        {QSize(4097, 1), "The picture of 4097 x 1 pixels is larger than 4096 x 4096 pixels."},
        {QSize(1, 4097), "The picture of 1 x 4097 pixels is larger than 4096 x 4096 pixels."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Claimed.width());
        // The file holds no pixels: only a check of the header gives this message.
        const QByteArray data = PngHeaderClaiming(c.Claimed);
        ASSERT_LT(data.size(), 100);
        QString error;
        EXPECT_TRUE(TPreviewImage::Read(data, QSize(89, 70), error).isNull());
        EXPECT_EQ(error, c.Error);
        EXPECT_TRUE(TPreviewImage::Thumbnail(data, error).isEmpty());
        EXPECT_EQ(error, c.Error);
    }
    // Within the cap the same empty picture is broken, and says so.
    QString error;
    EXPECT_TRUE(TPreviewImage::Read(PngHeaderClaiming(QSize(64, 64)), QSize(), error).isNull());
    EXPECT_TRUE(error.startsWith(QStringLiteral("The picture cannot be decoded."))) << error.toStdString();
    // A real picture beyond the cap, whole: refused just the same.
    EXPECT_TRUE(TPreviewImage::Read(EncodedPicture(QSize(4097, 2), "png"), QSize(), error).isNull());
    EXPECT_EQ(error, QStringLiteral("The picture of 4097 x 2 pixels is larger than 4096 x 4096 pixels."));
}

TEST(PreviewImage, ARowKeepsSmallPicturesAsTheyCameAndAJpegCopyOfLargerOnes)
{
    QString error;
    for (const char* format : {"jpeg", "png", "webp"}) {
        SCOPED_TRACE(format);
        const QByteArray small = EncodedPicture(QSize(84, 47), format);
        EXPECT_EQ(TPreviewImage::Thumbnail(small, error), small) << error.toStdString();

        const QByteArray large = EncodedPicture(QSize(1280, 720), format);
        const QByteArray thumbnail = TPreviewImage::Thumbnail(large, error);
        EXPECT_EQ(TPreviewImage::FormatOf(thumbnail), QByteArray("jpeg"));
        EXPECT_EQ(SizeOf(thumbnail), QSize(84, 47));
        EXPECT_LT(thumbnail.size(), TPreviewImage::kMaxKeptBytes);
    }
    // Standing pictures fit the box by their height.
    EXPECT_EQ(SizeOf(TPreviewImage::Thumbnail(EncodedPicture(QSize(180, 320), "png"), error)), QSize(47, 84));
    // A small picture padded to many bytes is made small in bytes too.
    QByteArray padded = EncodedPicture(QSize(40, 30), "jpeg");
    padded.insert(2, QByteArray("\xFF\xFE\xFF\xF0", 4) + QByteArray(0xFFF0 - 2, 'x'));
    ASSERT_EQ(SizeOf(padded), QSize(40, 30));
    const QByteArray made = TPreviewImage::Thumbnail(padded, error);
    EXPECT_EQ(SizeOf(made), QSize(40, 30));
    EXPECT_LT(made.size(), 4096);
    // What cannot be decoded gives nothing.
    EXPECT_TRUE(TPreviewImage::Thumbnail(QByteArray("\xFF\xD8\xFF\xE0garbage", 11), error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(PreviewImage, FilesAreJudgedLikeBytes)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("preview"));
    const QString jpeg = folder + QStringLiteral("/a.jpeg");
    const QString huge = folder + QStringLiteral("/huge.jpeg");
    WriteFile(jpeg, EncodedPicture(QSize(160, 90), "png"));
    WriteFile(huge, PngHeaderClaiming(QSize(20000, 20000)));
    QString error;
    EXPECT_EQ(TPreviewImage::ReadFile(jpeg, QSize(84, 84), error).size(), QSize(84, 47));
    EXPECT_TRUE(TPreviewImage::ReadFile(huge, QSize(), error).isNull());
    EXPECT_EQ(error, QStringLiteral("Cannot read image \"") + huge +
                         QStringLiteral("\". The picture of 20000 x 20000 pixels is larger than 4096 x 4096 pixels."));
    EXPECT_TRUE(TPreviewImage::ReadFile(folder + QStringLiteral("/missing.jpeg"), QSize(), error).isNull());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot read image"))) << error.toStdString();
}

} // namespace
