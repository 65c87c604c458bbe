#pragma once

#include <QString>

#include <stdexcept>

class QImage;

// Raised when a preview image cannot be read, scaled or written.
class EImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a fetched preview image into the small JPEG a video row shows. No state.
class TImageResizer {
public:
    // Replaces the image file by a JPEG copy Width pixels wide (see TargetHeight), scaled with
    // cubic convolution (a = -0.5). Throws EImageError.
    static void Resize(const QString& ImageFilePath, int Width);
    // Decodes a WebP file and writes it as JPEG beside it, with the extension ".jpeg"; returns
    // that path. Throws EImageError.
    static QString ConvertWebpToJpeg(const QString& WebpFilePath);

    // Width x (ImageHeight / ImageWidth), rounded to the nearest whole number with halves to even;
    // at least 1.
    static int TargetHeight(int Width, int ImageWidth, int ImageHeight);
    // The picture scaled to Width x TargetHeight as 32 bits per pixel. Throws EImageError.
    static QImage Scale(const QImage& Image, int Width);
};
