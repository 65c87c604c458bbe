#pragma once

#include "common/FakeEngine.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QString>

// The window tests whose rows come from the fake engine's dumps: fresh folders with a folder of
// dumps and an output folder, the fake engine standing in as yt-dlp and ffmpeg, the started window.
class TFakeEngineWindowTest : public TStartedWindowTest {
protected:
    // Name: the test's folder.
    void StartWithFakeEngine(const QString& Name)
    {
        MakeFolders(Name);
        FDumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FDumps);
        QDir().mkpath(FOutput);
        PrepareInstall(TFakeEngine::Path());
        StartWindow();
        SetEngine(QString());
    }
    // The engine answers from the dumps, FEngineBase holds, and Rules (the control file's format)
    // say what else.
    void SetEngine(const QString& Rules)
    {
        FEngine.SetControl(QStringLiteral("json_dir=") + FDumps + QLatin1Char('\n') + FEngineBase + Rules);
    }
    // The dump the engine answers for the link of Id.
    void WriteDump(const QString& Id, const QString& Json) const
    {
        WriteFile(FDumps + QLatin1Char('/') + Id + QStringLiteral(".json"), Json.toUtf8());
    }

    QString FDumps;
    // What every answer of the engine starts with: by default a short download.
    QString FEngineBase = QStringLiteral("progress=3\nsize=2048\n");
    TFakeEngine FEngine;
};
