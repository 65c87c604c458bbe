#pragma once

#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "videolist/ui/UI.VideoRowLayout.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class TMainForm;
class TVideoListModel;
class TVideoUIItem;
class QWidget;

// The set-up the window tests share: fresh folders, the started main window answering to a
// scripted user, and what the tests read of it. A test makes its folders, prepares what the
// window meets at its start and then starts it; the window is closed in TearDown, before anything
// the test itself keeps (an engine, a server) goes.
class TStartedWindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    // FRoot: a fresh test folder called Name; FOutput: its OutputName folder; FInstall: its
    // "install" folder, made only by PrepareInstall.
    void MakeFolders(const QString& Name, const QString& OutputName = QStringLiteral("output"));
    // The install folder with the program's data files; with EnginePath standing in as yt-dlp and ffmpeg.
    void PrepareInstall(const QString& EnginePath = QString());
    // Starts the window anew; from InstallFolder, else from FInstall.
    void StartWindow(const QString& InstallFolder = QString());
    // Waits until the kept rows, which come after the window shows, are all in the list.
    void WaitForKeptRows() const;

    TVideoListModel& List() const;
    TVideoUIItem& Row(int I) const;
    // Presses a part of row RowIndex as a click does, and serves the press.
    void Press(int RowIndex, TVideoRowLayout::TPart Part);
    // Picks Text in the list List of a chooser the last press opened, then closes it.
    static void Pick(QWidget& Chooser, const char* List, const QString& Text);
    // The messages of the window's log list, one a line.
    QString LogText() const;
    // What the steps of the downloads so far wrote, their transcripts joined.
    QString Transcripts() const;
    QStringList Titles() const { return FWindow->Titles(); }
    QStringList LogLines() const { return FWindow->LogLines(); }
    bool LogWindowShown() const { return FWindow->LogWindowShown(); }

    QString FRoot;
    QString FOutput;
    QString FInstall;
    TScriptedInteraction FInteraction;
    std::unique_ptr<TStartedMainWindow> FWindow;
    TMainForm* FForm = nullptr;
};
