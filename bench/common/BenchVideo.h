/*
 * Builds benchmark input in memory: a TVideoInfo filled like an engine's result from a format
 * catalogue, and a small JPEG preview whose pixels vary with a number, so that pictures of
 * different videos differ.
 */
#pragma once

#include "model/Types.VideoInfo.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

// A video as the engine describes it: six formats of the shipped catalogue, three subtitles.
inline std::unique_ptr<TVideoInfo> BenchVideo(int Number, const TInterfaceFormatList& Catalogue)
{
    auto info = std::make_unique<TVideoInfo>();
    info->SetUrl(QStringLiteral("https://www.example.com/watch?v=video%1").arg(Number));
    info->SetTitle(QStringLiteral("Une vidéo de la longue liste, numéro %1").arg(Number));
    // For a non-negative Number, the duration cycles through 60 to 3659 seconds.
    info->SetDuration(60 + Number % 3600);
    // Takes up to six formats, stepping four entries at a time round the catalogue: with 10
    // entries, the indices are 0, 4, 8, 2, 6, 0. An empty catalogue gives none.
    for (size_t i = 0; i < Catalogue.size() && i < 6; ++i)
        info->InterfaceFormats().push_back(std::make_unique<TInterfaceFormat>(
            TInterfaceFormat::CreateReference(*Catalogue[i * 4 % Catalogue.size()])));
    info->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                         {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")},
                         {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")}};
    return info;
}

// A preview as the engine's thumbnails come: 84 pixels wide, JPEG, a few kilobytes.
inline QByteArray PreviewPicture(int Number)
{
    QImage image(84, 47, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + Number) % 256, (y * 5) % 256, (x * y + Number) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg");
    return bytes;
}
