/*
 * Builds a download context from the shipped data.db and a settings file written into Folder, and
 * makes videos whose formats are references into that catalogue.
 */
#include "common/TestDownloadContext.h"

#include "common/SupportFailure.h"
#include "common/TestEnvironment.h"

#include <QDir>

// Members are made in declaration order, so FFormats, FTemplates and FSettings all exist before
// FContext is built from them.
TTestDownloadContext::TTestDownloadContext(const QString& Folder)
    : FFormats(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    , FTemplates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"))
    , FSettings(Folder + QStringLiteral("/settings.ini"), TSettingsManager::CreateDefaultSettings(), nullptr)
    , FContext{FSettings, Folder + QStringLiteral("/tmp"), QStringLiteral("/usr/bin/ffmpeg"), FFormats, FTemplates}
{
    FContext.KeptFilesFolder = Folder + QStringLiteral("/data/Kept files/");
    QDir().mkpath(Folder + QStringLiteral("/tmp"));
    // The settings file is written before FSettings.Load reads it, which is how the output folder
    // becomes Folder/output.
    WriteFile(Folder + QStringLiteral("/settings.ini"),
              ("[General]\nOutputFolderPath=" + Folder + "/output\n").toUtf8());
    FFormats.LoadData();
    FTemplates.LoadData();
    FSettings.Load();
    // Load errors are reported through SupportCheck rather than stopping construction, so the
    // context is built even when data.db fails to load.
    SupportCheck(FFormats.ErrorMsg().isEmpty(), FFormats.ErrorMsg());
    SupportCheck(FTemplates.ErrorMsg().isEmpty(), FTemplates.ErrorMsg());
}

std::unique_ptr<TVideoInfo> TTestDownloadContext::Video(const QStringList& FormatTitles) const
{
    auto video = std::make_unique<TVideoInfo>();
    video->SetUrl(QStringLiteral("https://www.example.com/watch?v=row"));
    video->SetTitle(QStringLiteral("Row Clip"));
    video->SetDuration(65);
    // Each title is matched against the catalogue texts. The first match wins, and an unknown
    // title adds nothing, which the size check below then reports.
    for (const QString& title : FormatTitles) {
        for (const auto& entry : FFormats.InterfaceFormats()) {
            if (entry->Text() == title) {
                video->InterfaceFormats().push_back(
                    std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*entry)));
                break;
            }
        }
    }
    SupportCheck(video->InterfaceFormats().size() == static_cast<size_t>(FormatTitles.size()),
                 QStringLiteral("not every format is in the catalogue: ") + FormatTitles.join(QStringLiteral(", ")));
    // The first subtitle entry has an empty code and an empty format.
    video->Subtitles() = {{QString(), QStringLiteral("No subtitles"), QString()},
                          {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")},
                          {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")}};
    return video;
}
