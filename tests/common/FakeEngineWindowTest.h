#pragma once

#include "base/Utils.WaitLoop.h"
#include "common/FakeEngine.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListView.h"

#include <QDir>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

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

    TVideoListView& View() const { return FForm->VideoListView(); }
    // The window in front and the list of videos with the keyboard's focus.
    void FocusList()
    {
        FForm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FForm));
        View().setFocus();
    }
    // A key on the list, and the press it made handled.
    void Key(int KeyCode, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&View(), static_cast<Qt::Key>(KeyCode), Modifiers);
        Settle();
    }
    static void Settle()
    {
        TWaitLoop::ServeFor(0);
        TWaitLoop::ServeFor(0);
    }

    QString FDumps;
    // What every answer of the engine starts with: by default a short download.
    QString FEngineBase = QStringLiteral("progress=3\nsize=2048\n");
    TFakeEngine FEngine;
};
