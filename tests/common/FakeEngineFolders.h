#pragma once

#include "common/FakeEngine.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QString>

// A test's folders for the program run by the fake engine, with a window or without: a fresh
// root called Name, its install folder whose yt-dlp and ffmpeg are the fake engine, an output
// folder and the folder of dumps the engine answers from.
struct TFakeEngineFolders {
    explicit TFakeEngineFolders(const QString& Name)
        : Root(TTestEnvironment::NewFolder(Name))
        , Install(Root + QStringLiteral("/install"))
        , Output(Root + QStringLiteral("/output"))
        , Dumps(Root + QStringLiteral("/dumps"))
    {
        QDir().mkpath(Output);
        QDir().mkpath(Dumps);
        TStartedMainWindow::PrepareInstallFolder(Install, TFakeEngine::Path());
    }

    // The per-user folders of a program started without a window (a window's start makes its own).
    void PrepareUserFolders() const { TStartedMainWindow::PrepareUserFolders(Root, Output); }
    // The dump the engine answers for the link of Id.
    void WriteDump(const QString& Id, const QByteArray& Json) const
    {
        WriteFile(Dumps + QLatin1Char('/') + Id + QStringLiteral(".json"), Json);
    }
    // A plain video of 5 seconds titled "Title <Id>" with two audio formats.
    void WritePlainDump(const QString& Id) const
    {
        WriteDump(Id, QStringLiteral(R"({"id":"%1","extractor_key":"Youtube","fulltitle":"Title %1","duration":5,)"
                                     R"("formats":[{"format_id":"140"},{"format_id":"251"}]})")
                          .arg(Id)
                          .toUtf8());
    }
    // The control file's first line: the engine answers from the dumps.
    QString DumpsRule() const { return QStringLiteral("json_dir=") + Dumps + QLatin1Char('\n'); }

    const QString Root;
    const QString Install;
    const QString Output;
    const QString Dumps;
};
