#pragma once

#include "model/Types.VideoInfo.h"

#include <QString>

#include <memory>

// A video as the engine describes it: six formats of the shipped catalogue, three subtitles.
inline std::unique_ptr<TVideoInfo> BenchVideo(int Number, const TInterfaceFormatList& Catalogue)
{
    auto info = std::make_unique<TVideoInfo>();
    info->SetUrl(QStringLiteral("https://www.example.com/watch?v=video%1").arg(Number));
    info->SetTitle(QStringLiteral("Une vidéo de la longue liste, numéro %1").arg(Number));
    info->SetDuration(60 + Number % 3600);
    for (size_t i = 0; i < Catalogue.size() && i < 6; ++i)
        info->InterfaceFormats().push_back(std::make_unique<TInterfaceFormat>(
            TInterfaceFormat::CreateReference(*Catalogue[i * 4 % Catalogue.size()])));
    info->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                         {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")},
                         {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")}};
    return info;
}
