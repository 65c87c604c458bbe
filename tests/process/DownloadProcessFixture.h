#pragma once

// The download process run against the fake engine and fake ffmpeg: a command line generated
// as a row generates it, every event of the run as text, and the folders it fills.
#include "base/Utils.Logger.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Parse.FFMetadata.h"
#include "common/EngineArguments.h"
#include "common/FakeEngine.h"
#include "common/HardArgumentValues.h"
#include "common/HeldMoves.h"
#include "common/TestCatalogue.h"
#include "common/TestDownloadHost.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace DownloadProcessTesting {

inline const QString kUrl = QStringLiteral("https://www.example.com/watch?v=abc");
inline const QString kCopying = QStringLiteral("Copying temp file, please wait...");

// Every event of one download, in order, as text.
struct TEvents {
    QStringList All;
    QList<int> Progress;
    QList<int> Totals;
    QStringList ProgressTexts;
    bool Ended = false;

    QStringList Of(const QString& Kind) const
    {
        QStringList result;
        for (const QString& event : All)
            if (event.startsWith(Kind + QLatin1Char(':')))
                result.append(event.mid(Kind.size() + 1));
        return result;
    }
};

class DownloadProcessTest : public ::testing::Test {
protected:
    DownloadProcessTest()
        : FTemp(TTestEnvironment::NewFolder(QStringLiteral("temp")))
        , FOutput(TTestEnvironment::NewFolder(QStringLiteral("output")))
        , FCatalogue(MakeCatalogue({{QStringLiteral("140"), ftAudio, tofM4a},
                                    {QStringLiteral("137"), ftVideo, tofMp4},
                                    {QStringLiteral("18"), ftVideoAudio, tofMp4},
                                    {QStringLiteral("43"), ftVideoAudio, tofWebm}}))
    {
        FHost.EnginePath = TFakeEngine::Path();
        FHost.FFmpegPath = FEngine.FFmpegPath();
        FHost.OutputsFolder = TTestEnvironment::NewFolder(QStringLiteral("BackendOutputs"));
        FSettings.OutputFolderPath = FOutput;
    }

    // The folder a finished file that cannot be moved goes to, as the per-user folder holds it;
    // made by the process when it needs it.
    const QString FKeptFiles = TTestEnvironment::NewFolder(QStringLiteral("data")) + QStringLiteral("/Kept files/");

    std::unique_ptr<TCommandLine> Generate(const QString& Code, const QString& Subtitle,
                                           const TEncodingTemplate* Template = nullptr, const TTimeRange& Part = {})
    {
        TCommandLineGenerator generator(FSettings, FTemp, Template, FHost.FFmpegPath);
        // Another try of a stalled download continues its files.
        if (!FResumeStub.isEmpty())
            generator.SetFileNameStub(FResumeStub);
        FStub = generator.FileNameStub();
        FConfigName = generator.ConfigFileName();
        auto commandLine = std::make_unique<TCommandLine>();
        QString error;
        TCommandLineParameters params{FUrl, FindCatalogueFormat(FCatalogue, Code), Subtitle, FTitle, Part};
        params.InfoJson = FInfoJson;
        EXPECT_TRUE(generator.GenerateCommandLine(params, *commandLine, error)) << error.toStdString();
        commandLine->SetKeptFilesFolder(FKeptFiles);
        commandLine->SetStallSeconds(FStallSeconds);
        return commandLine;
    }

    // The control that has the fake engine download these chapter marks as the file, which the
    // fake ffmpeg copies, so that reading the file's marks finds them.
    QString MarksAsTheFile(const QList<TFFMetadata::TChapter>& Marks) const
    {
        const QString body = FEngine.Folder() + QStringLiteral("/body");
        WriteFile(body, TFFMetadata::Text(Marks).toUtf8());
        return QStringLiteral("[*]\nbody=") + body + QLatin1Char('\n');
    }

    // Every transcript of the steps so far, joined.
    QString Transcripts() const
    {
        QString all;
        for (const QString& name : Files(FHost.OutputsFolder))
            all += QString::fromUtf8(ReadFile(FHost.OutputsFolder + QLatin1Char('/') + name));
        return all;
    }
    // The calls of the engine itself, ffmpeg's left out.
    QList<QStringList> EngineCalls() const
    {
        QList<QStringList> calls;
        for (const QStringList& call : FEngine.Calls())
            if (call.contains(QStringLiteral("-o")))
                calls.append(call);
        return calls;
    }

    // Duration: the video's length, the total of the ffmpeg steps.
    std::unique_ptr<TDownloadProcess> MakeProcess(std::unique_ptr<TCommandLine> CommandLine, qint64 Duration = 10)
    {
        auto process = std::make_unique<TDownloadProcess>(FHost, Duration);
        process->SetCommandLine(std::move(CommandLine));
        TDownloadProcess* raw = process.get();
        process->DownloadProgress = [this, raw](const TProgressData& Data, const QString& StateMsg) {
            FEvents.All.append(QStringLiteral("progress:%1/%2 %3").arg(Data.Progress).arg(Data.Total).arg(StateMsg));
            FEvents.Progress.append(Data.Progress);
            FEvents.Totals.append(Data.Total);
            FEvents.ProgressTexts.append(StateMsg);
            if (OnProgress)
                OnProgress(*raw, Data);
        };
        process->DownloadState = [this](const QString& StateMsg) {
            FEvents.All.append(QStringLiteral("state:") + StateMsg);
            if (OnState)
                OnState(StateMsg);
        };
        // The end is told once: "done:<how>:<message>", or "skipped:" for a skipped file.
        process->DownloadDone = [this](TDownloadEnd How, const QString& Msg) {
            static const char* const kHow[] = {"ok", "failed", "stopped", "skipped", "limited"};
            FEvents.All.append(How == deSkipped ? QStringLiteral("skipped:") + Msg
                                                : QStringLiteral("done:%1:%2").arg(QLatin1String(kHow[How]), Msg));
            FEvents.Ended = true;
        };
        process->DownloadUpdateUIState = [this](TVideoUIState State) {
            FEvents.All.append(QStringLiteral("ui:%1").arg(static_cast<int>(State)));
        };
        return process;
    }

    // Starts the download and serves events until it has ended and the runner is quiet.
    void Run(TDownloadProcess& Process, TOverwrite Overwrite = owOverwrite)
    {
        Process.Start(Overwrite);
        ASSERT_TRUE(WaitFor([&]() { return FEvents.Ended; }, 30000)) << FEvents.All.join('\n').toStdString();
        // Anything that would still follow the end arrives now.
        TWaitLoop::ServeFor(50);
        TWaitLoop::ServeFor(0);
    }

    QStringList Files(const QString& Folder) const
    {
        return QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // The states of the run, the progress texts left out.
    QStringList Steps() const
    {
        QStringList steps;
        for (const QString& event : FEvents.All)
            if (!event.startsWith(QLatin1String("progress:")))
                steps.append(event);
        return steps;
    }

    TFakeEngine FEngine;
    TTestDownloadHost FHost;
    QString FTemp;
    QString FOutput;
    TSettings FSettings;
    TInterfaceFormatList FCatalogue;
    QString FTitle = QStringLiteral("clip");
    QString FUrl = kUrl;
    // Where the information run's answer is kept for the steps to load; empty: none is kept.
    QString FInfoJson;
    QString FStub;
    // The name of the engine's config file of the last command line generated.
    QString FConfigName;
    // The stub the next command line is generated with; empty for a new one.
    QString FResumeStub;
    // Steps end after this many seconds without progress; 0: never.
    qint64 FStallSeconds = 0;
    TEvents FEvents;
    std::function<void(TDownloadProcess&, const TProgressData&)> OnProgress;
    std::function<void(const QString&)> OnState;
};

} // namespace DownloadProcessTesting
