#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

class QImage;
class QIODevice;

// Pictures from outside (a site's previews, the pictures of an export file) are decoded only
// through here: as JPEG, PNG or WebP, decided by their first bytes and handed to that one
// decoder (no other image plugin is ever asked, so an SVG that names local files is never parsed),
// and only when the header states a size within kMaxSide, checked before any pixel is decoded.
// Safe on any thread. No state.
class TPreviewImage {
public:
    // The largest width and height accepted; previews are far smaller.
    static constexpr int kMaxSide = 4096;
    // What a decoder may allocate for one picture: the largest one at four bytes per pixel.
    static constexpr int kAllocationLimitMb = kMaxSide * kMaxSide * 4 / (1024 * 1024);
    // Largest picture file read from the disk.
    static constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;
    // The box a row's picture is kept in (rows show pictures 84 pixels wide), and the largest
    // bytes kept as they came.
    static constexpr int kThumbnailSide = 84;
    static constexpr qsizetype kMaxKeptBytes = 16 * 1024;

    // "jpeg", "png" or "webp" by the first bytes of a picture; empty for anything else.
    static QByteArray FormatOf(QByteArrayView Head);

    // Decodes the picture, scaled down to fit Box when it is larger (an invalid Box keeps the
    // size). A null image with the reason in ErrorMsg when it is refused or cannot be decoded.
    static QImage Read(QIODevice& Device, const QSize& Box, QString& ErrorMsg);
    static QImage Read(const QByteArray& Data, const QSize& Box, QString& ErrorMsg);
    static QImage ReadFile(const QString& FilePath, const QSize& Box, QString& ErrorMsg);

    // The picture as a row keeps it: Data itself when it decodes and is already small (within
    // kThumbnailSide on both sides and kMaxKeptBytes), else a JPEG copy scaled down to fit
    // kThumbnailSide. Empty with the reason in ErrorMsg when the picture is refused.
    static QByteArray Thumbnail(const QByteArray& Data, QString& ErrorMsg);
};
