/*
 * Checks TImageResizer, which scales pictures to a given width. TargetHeight computes the height
 * that keeps the picture's proportions, and Scale resamples a QImage to that size. Resize rewrites
 * a picture file in place as a JPEG of the width, and ConvertWebpToJpeg writes a JPEG copy of a
 * WebP file beside it. Inputs are built with the shared fixture helpers, and results are judged by
 * decoding what was written.
 */
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "process/Utils.ImageResizer.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests compare the start of each written file against these three bytes.
const QByteArray kJpegMagic("\xFF\xD8\xFF");

TEST(ImageResizer, HeightFollowsTheWidthRoundedHalfToEven)
{
    struct TCase {
        int ImageWidth;
        int ImageHeight;
        int Expected;
    };
    // Each expected height is 84 times ImageHeight over ImageWidth, rounded half to even and never
    // below 1. For example, 1280 x 720 gives 47.25, so 47. 168 x 5 gives 2.5, so 2, while 24 x 5
    // gives 17.5, so 18. Pictures narrower than 84, such as 40 x 30 or 2 x 3, are scaled up.
    const TCase cases[] = {
        {1280, 720, 47}, {480, 360, 63}, {40, 30, 63}, {84, 84, 84}, {1920, 1080, 47}, {8, 1, 10}, // 10.5
        {24, 5, 18},                                                                               // 17.5
        {56, 1, 2},                                                                                // 1.5
        {168, 5, 2},                                                                               // 2.5
        {1000, 3, 1}, // 0.252: never less than one row
        {2, 3, 126},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ImageWidth << "x" << c.ImageHeight);
        EXPECT_EQ(TImageResizer::TargetHeight(84, c.ImageWidth, c.ImageHeight), c.Expected);
    }
}

// A grey step from 64 to 192 in the middle of each row.
QImage Step(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            image.setPixel(x, y, x < Width / 2 ? qRgb(64, 64, 64) : qRgb(192, 192, 192));
    return image;
}

TEST(ImageResizer, ScalesWithACubicKernelThatHasNegativeLobes)
{
    // A 336 x 8 picture scaled to width 84 gets the height 84 * 8 / 336 = 2, hence the size
    // asserted next.
    const QImage scaled = TImageResizer::Scale(Step(336, 8), 84);
    ASSERT_EQ(scaled.size(), QSize(84, 2));
    int lowest = 255;
    int highest = 0;
    for (int x = 0; x < scaled.width(); ++x) {
        lowest = std::min(lowest, qRed(scaled.pixel(x, 0)));
        highest = std::max(highest, qRed(scaled.pixel(x, 0)));
    }
    // Far from the step the levels stay; next to it cubic convolution undershoots and overshoots,
    // which a linear or box filter never does.
    EXPECT_EQ(qRed(scaled.pixel(0, 0)), 64);
    // The right end is read on the second row, so both of the two output rows are looked at.
    EXPECT_EQ(qRed(scaled.pixel(83, 1)), 192);
    EXPECT_LT(lowest, 64);
    EXPECT_GT(highest, 192);

    QImage plain(500, 300, QImage::Format_RGB32);
    plain.fill(qRgb(12, 130, 250));
    // A 500 x 300 picture gives 84 * 300 / 500 = 50.4, so 50 rows. A single colour must come out
    // unchanged on every pixel, edges included.
    const QImage scaledPlain = TImageResizer::Scale(plain, 84);
    EXPECT_EQ(scaledPlain.size(), QSize(84, 50));
    for (int y = 0; y < scaledPlain.height(); ++y)
        for (int x = 0; x < scaledPlain.width(); ++x)
            ASSERT_EQ(scaledPlain.pixel(x, y), qRgb(12, 130, 250)) << x << "," << y;
}

TEST(ImageResizer, ResizeWritesAJpegOverTheSameFile)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("resize"));
    struct TCase {
        const char* Format;
        QSize Size;
        QSize Expected;
    };
    // Servers send other formats under a JPEG name too; the content decides.
    const TCase cases[] = {
        {"jpeg", {1280, 720}, {84, 47}}, {"png", {480, 360}, {84, 63}}, {"jpeg", {50, 50}, {84, 84}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format);
        // Every name ends in .jpeg whatever the content, and each holds the format and width, so
        // each case writes a file of its own.
        const QString path = folder + QStringLiteral("/%1-%2.jpeg").arg(QLatin1String(c.Format)).arg(c.Size.width());
        WriteFile(path, EncodedPicture(c.Size, c.Format));
        TImageResizer::Resize(path, 84);
        // The 50 x 50 case shows that Resize also scales up, to 84 x 84.
        EXPECT_EQ(PictureSize(path), c.Expected);
        EXPECT_EQ(ReadFile(path).left(3), kJpegMagic);
    }
}

TEST(ImageResizer, WhatIsNoUsablePictureRaises)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("resize"));
    WriteFile(folder + QStringLiteral("/page.jpeg"), "<html>404</html>");
    WriteFile(folder + QStringLiteral("/empty.jpeg"), QByteArray());
    // Scaled to width 84, this 2 x 400 picture would need 84 * 400 / 2 = 16800 rows.
    WriteFile(folder + QStringLiteral("/tall.jpeg"), EncodedPicture(QSize(2, 400), "jpeg"));
    for (const char* name : {"/page.jpeg", "/empty.jpeg", "/tall.jpeg", "/missing.jpeg"}) {
        SCOPED_TRACE(name);
        // A file that is not there fails with the same exception as one whose content is no
        // picture.
        EXPECT_THROW(TImageResizer::Resize(folder + QLatin1String(name), 84), EImageError);
    }
    // A Resize that failed leaves the file it could not read exactly as it was.
    EXPECT_EQ(ReadFile(folder + QStringLiteral("/page.jpeg")), QByteArray("<html>404</html>"));
}

TEST(ImageResizer, WebpBecomesAJpegBesideIt)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("webp"));
    const QString webp = folder + QStringLiteral("/{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}.webp");
    WriteFile(webp, EncodedPicture(QSize(320, 180), "webp"));
    const QString jpeg = TImageResizer::ConvertWebpToJpeg(webp);
    EXPECT_EQ(jpeg, folder + QStringLiteral("/{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}.jpeg"));
    // The conversion keeps the picture's size; no scaling to 84 happens here.
    EXPECT_EQ(PictureSize(jpeg), QSize(320, 180));
    EXPECT_EQ(ReadFile(jpeg).left(3), kJpegMagic);

    const QString broken = folder + QStringLiteral("/broken.webp");
    // A few bytes that the test expects ConvertWebpToJpeg to fail on.
    WriteFile(broken, QByteArrayLiteral("RIFF\x10\0\0\0WEBPVP8 "));
    EXPECT_THROW(TImageResizer::ConvertWebpToJpeg(broken), EImageError);
    // A failed conversion leaves no JPEG beside the WebP.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/broken.jpeg")));
}

} // namespace
