// The JavaScript runtime as the user meets it in the window: the Settings line and its Install deno,
// the question at start, and what the engine runs are given. The fake engine tells the version of
// a recent yt-dlp; small scripts on PATH stand in for node, the deno release is served on 127.0.0.1.
#include "common/DenoRelease.h"
#include "common/EnvironmentValue.h"
#include "common/FakeEngine.h"
#include "common/LoopbackHttpServer.h"
#include "common/ModalWindow.h"
#include "common/ScriptedInteraction.h"
#include "common/StartedMainWindow.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Manager.StaleEngine.h"
#include "model/Manager.Settings.h"
#include "process/Process.Downloader.h"
#include "shell/Main.EngineInUse.h"
#include "shell/Main.Session.h"
#include "shell/ui/UI.Main.h"
#include "videolist/ui/UI.VideoListIntake.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"
#include "windows/UI.Settings.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TAnswer = IUserInteraction::TAnswer;

class JsRuntimeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("jsruntime-window"));
        FInstall = FRoot + QStringLiteral("/install");
        FBin = FRoot + QStringLiteral("/bin");
        FDumps = FRoot + QStringLiteral("/dumps");
        QDir().mkpath(FBin);
        QDir().mkpath(FDumps);
        TStartedMainWindow::PrepareInstallFolder(FInstall, TFakeEngine::Path());
        // Only the runtimes of the test are found.
        FPath = std::make_unique<TEnvironmentValue>("PATH", QFile::encodeName(FBin));
        SetEngineVersion(QStringLiteral("2026.12.01"));
    }
    void TearDown() override { Close(); }

    void SetEngineVersion(const QString& Version)
    {
        FEngineVersion = Version;
        FEngine.SetControl(QStringLiteral("json_dir=%1\nversion=%2\n").arg(FDumps, Version));
    }
    // A node that tells Version.
    QString Node(const QString& Version) const
    {
        const QString path = FBin + QStringLiteral("/node");
        WriteExecutable(path, "#!/bin/sh\necho v" + Version.toUtf8() + "\n");
        return path;
    }

    // Starts the program with settings that decline the old-engine question for DeclinedEngine and
    // hold the Extra lines; the engine's probe has been told when it returns.
    TMainForm& Start(const QString& Extra = QString(), const QString& DeclinedEngine = QString())
    {
        Close();
        TStartedMainWindow::PrepareUserFolders(FRoot, FRoot + QStringLiteral("/output"));
        WriteFile(SettingsFile(),
                  QStringLiteral("[General]\nOutputFolderPath=%1/output\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\n"
                                 "DeclinedEngineUpdate=%2\n%3")
                      .arg(FRoot, DeclinedEngine.isNull() ? QStringLiteral("yt-dlp ") + FEngineVersion : DeclinedEngine,
                           Extra)
                      .toUtf8());
        return Reopen();
    }
    // Starts the program again on the settings as they are.
    TMainForm& Reopen()
    {
        Close();
        FProgram = std::make_unique<TStartedProgram>(FInteraction, FInstall);
        FForm = &FProgram->Form();
        FForm->resize(1000, 600);
        FForm->show();
        FForm->Session().Engine().WaitForEngineProbe();
        return *FForm;
    }
    void Close()
    {
        FForm = nullptr;
        FProgram.reset();
    }
    QString SettingsFile() const { return FRoot + QStringLiteral("/data/NorvanVideoDownloader/settings.ini"); }
    QStringList Questions() const
    {
        QStringList questions;
        for (const auto& message : FInteraction.Messages)
            if (message.Caption == QLatin1String("Question"))
                questions.append(message.Text);
        return questions;
    }

    // Opens Settings; Act gets the window and closes it.
    void OpenSettings(const std::function<void(TSettingsForm&, QLabel&, QPushButton&)>& Act)
    {
        const bool reached =
            WhenModal<TSettingsForm>([this] { FForm->findChild<QAction*>(QStringLiteral("SettingsBtn"))->trigger(); },
                                     [&](TSettingsForm& Form) {
                                         auto* line = Form.findChild<QLabel*>(QStringLiteral("JsRuntimeLabel"));
                                         auto* install = Form.findChild<QPushButton*>(QStringLiteral("InstallDenoBtn"));
                                         if (line && install)
                                             Act(Form, *line, *install);
                                         else
                                             ADD_FAILURE() << "no runtime line";
                                         if (Form.isVisible())
                                             Form.reject();
                                     });
        EXPECT_TRUE(reached);
        FForm->Session().Engine().WaitForEngineProbe();
    }

    // What the engine was given for a video: the arguments of each run and the options of each
    // config file read.
    struct TGiven {
        QList<QStringList> Calls;
        QList<QStringList> Configs;
    };
    // Adds a video and downloads it to its end.
    TGiven AddAndDownload(const QString& Id)
    {
        const qsizetype callsBefore = FEngine.Calls().size();
        const qsizetype configsBefore = FEngine.ConfigReads().size();
        WriteFile(FDumps + QLatin1Char('/') + Id + QStringLiteral(".json"),
                  QStringLiteral(R"({"id":"%1","fulltitle":"Title %1","duration":5,"formats":[{"format_id":"140"}]})")
                      .arg(Id)
                      .toUtf8());
        const TVideoListIntake::TResult added =
            TVideoListIntake(FForm->VideoList())
                .AddLinks({QStringLiteral("https://www.example.com/watch?v=") + Id}, FForm->Progress());
        EXPECT_EQ(added.Added, 1) << FForm->Session().Logs().Count();
        TVideoUIItem& row = FForm->VideoList().Item(FForm->VideoList().Count() - 1);
        row.DownloadBtnClick();
        EXPECT_TRUE(WaitFor([&] { return row.State() != tdsDownloading; }));
        EXPECT_EQ(row.StateText(), TDownloadProcess::kDone);
        TGiven given;
        given.Calls = FEngine.Calls().mid(callsBefore);
        for (const TFakeEngine::TConfigRead& read : FEngine.ConfigReads().mid(configsBefore))
            given.Configs.append(read.Options);
        return given;
    }

    QString FRoot;
    QString FInstall;
    QString FBin;
    QString FDumps;
    QString FEngineVersion;
    std::unique_ptr<TEnvironmentValue> FPath;
    TFakeEngine FEngine;
    TScriptedInteraction FInteraction;
    std::unique_ptr<TStartedProgram> FProgram;
    TMainForm* FForm = nullptr;
};

// node 20 is too old for yt-dlp 2026.12.01: Settings names it and why, offers Install deno, and no
// engine run is handed it. node 22 is taken, and every run gets it.
TEST_F(JsRuntimeWindowTest, SettingsNamesARuntimeTheEngineRefusesAndNoRunIsGivenIt)
{
    const QString node = Node(QStringLiteral("20.20.2"));
    Start(QStringLiteral("DeclinedDenoInstall=yt-dlp 2026.12.01\n"));
    EXPECT_TRUE(Questions().isEmpty()) << Questions().join('\n').toStdString();

    const QString tooOld = QStringLiteral("JavaScript runtime: node 20.20.2 (%1) is too old for yt-dlp 2026.12.01, "
                                          "which needs deno 2.3 or node 22 or newer")
                               .arg(node);
    OpenSettings([&](TSettingsForm&, QLabel& Line, QPushButton& Install) {
        EXPECT_EQ(Line.text(), tooOld);
        EXPECT_FALSE(Install.isHidden());
    });
    const TGiven refused = AddAndDownload(QStringLiteral("old"));
    EXPECT_GE(refused.Calls.size(), 2) << "the information run and the download";
    for (const QStringList& given : refused.Calls + refused.Configs)
        EXPECT_FALSE(given.join(' ').contains(QLatin1String("--js-runtimes")) || given.join(' ').contains(node))
            << given.join(' ').toStdString();
    EXPECT_EQ(FForm->Session().Engine().JsRuntimeValue(), QString());

    // The user puts node 22 in its place. Cancel leaves everything as it was; Save decides anew.
    OpenSettings([&](TSettingsForm&, QLabel&, QPushButton&) { Node(QStringLiteral("22.11.0")); });
    OpenSettings([&](TSettingsForm& Form, QLabel& Line, QPushButton&) {
        EXPECT_EQ(Line.text(), tooOld);
        Form.findChild<QPushButton*>(QStringLiteral("SaveBtn"))->click();
    });
    OpenSettings([&](TSettingsForm&, QLabel& Line, QPushButton& Install) {
        EXPECT_EQ(Line.text(), QStringLiteral("JavaScript runtime: node 22.11.0 (%1)").arg(node));
        EXPECT_TRUE(Install.isHidden());
    });
    const TGiven taken = AddAndDownload(QStringLiteral("new"));
    EXPECT_EQ(taken.Configs.size(), taken.Calls.size()) << "each run reads its config file";
    EXPECT_GE(taken.Configs.size(), 2) << "the information run and the download";
    for (const QStringList& options : taken.Configs)
        EXPECT_EQ(options.mid(options.indexOf(QStringLiteral("--js-runtimes")), 2),
                  (QStringList{QStringLiteral("--js-runtimes"), QStringLiteral("node:") + node}))
            << options.join(' ').toStdString();
}

// youtube-dl takes no runtime: with it chosen, Settings names none (not the node it never gets)
// and offers no deno; back on yt-dlp, the node it takes is named again.
TEST_F(JsRuntimeWindowTest, WithYoutubeDlSettingsNamesNoRuntime)
{
    const QString node = Node(QStringLiteral("22.11.0"));
    Start(QStringLiteral("UseYoutubeDl2=1\n"));
    OpenSettings([&](TSettingsForm&, QLabel& Line, QPushButton& Install) {
        EXPECT_EQ(Line.text(), QStringLiteral("JavaScript runtime: none used by youtube-dl"));
        EXPECT_TRUE(Install.isHidden());
    });
    EXPECT_EQ(FForm->Session().Engine().JsRuntimeValue(), QString());

    Start();
    OpenSettings([&](TSettingsForm&, QLabel& Line, QPushButton& Install) {
        EXPECT_EQ(Line.text(), QStringLiteral("JavaScript runtime: node 22.11.0 (%1)").arg(node));
        EXPECT_TRUE(Install.isHidden());
    });
}

// Without a runtime the engine takes, the start asks once per engine version whether to install
// deno; a No is remembered for that version, a Yes installs it (no older one than the engine takes)
// and the runs are given it.
TEST_F(JsRuntimeWindowTest, AtStartTheUserIsAskedOnceToInstallDenoAndYesInstallsIt)
{
    Node(QStringLiteral("20.20.2"));
    const QString question =
        QStringLiteral("yt-dlp 2026.12.01 needs a JavaScript runtime for some sites. Install deno now?");
    FInteraction.Answers = {TAnswer::No};
    Start();
    ASSERT_EQ(Questions(), QStringList{question});
    EXPECT_EQ(FInteraction.Messages.last().Buttons, IUserInteraction::TButtons::YesNo);
    EXPECT_TRUE(ReadFile(SettingsFile()).contains("DeclinedDenoInstall=yt-dlp 2026.12.01\n"));
    Reopen();
    EXPECT_EQ(Questions().size(), 1) << "not asked again for this version";

    // A newer engine asks again; Yes installs deno from its release, refusing one too old.
    TLoopbackHttpServer server;
    const TEnvironmentValue api("NORVAN_CODEHOSTINGAPIBASE", server.Url(QString()).toUtf8());
    const TEnvironmentValue web("NORVAN_CODEHOSTINGWEBBASE", server.Url(QString()).toUtf8());
    TDenoRelease::Publish(server, TTestEnvironment::NewFolder(QStringLiteral("served")), QStringLiteral("v2.2.9"));
    SetEngineVersion(QStringLiteral("2026.12.02"));
    FInteraction.Answers = {TAnswer::Yes};
    Start();
    ASSERT_EQ(Questions().size(), 2);
    EXPECT_EQ(Questions().last(),
              QStringLiteral("yt-dlp 2026.12.02 needs a JavaScript runtime for some sites. Install deno now?"));
    const QString deno = FForm->Session().Folders().AppDataFolder + QStringLiteral("deno");
    const QString tooOld =
        QStringLiteral("1:The latest deno release v2.2.9 is older than 2.3.0, which yt-dlp 2026.12.02 "
                       "needs; it is not installed.");
    const auto logs = [&] {
        QStringList lines;
        for (const TLogItem& item : FForm->Session().Logs().Items())
            lines.append(QStringLiteral("%1:%2").arg(static_cast<int>(item.LogType)).arg(item.Msg));
        return lines;
    };
    ASSERT_TRUE(WaitFor([&] { return logs().contains(tooOld); })) << logs().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(deno));

    TDenoRelease::Publish(server, TTestEnvironment::NewFolder(QStringLiteral("served")), QStringLiteral("v2.3.1"));
    FInteraction.Answers = {TAnswer::Yes};
    Reopen();
    ASSERT_TRUE(WaitFor([&] { return FForm->Session().Engine().JsRuntime().Path == deno; }))
        << logs().join('\n').toStdString();
    EXPECT_EQ(FForm->Session().Engine().JsRuntimeValue(), QStringLiteral("deno:") + deno);
    const TGiven given = AddAndDownload(QStringLiteral("withdeno"));
    EXPECT_GE(given.Configs.size(), 2);
    for (const QStringList& options : given.Configs)
        EXPECT_TRUE(options.contains(QStringLiteral("deno:") + deno)) << options.join(' ').toStdString();
}

// The old-engine question and the deno question never come at the same start: the old engine is
// named first, deno at the next start.
TEST_F(JsRuntimeWindowTest, TheDenoQuestionWaitsForAStartWithoutTheOldEngineQuestion)
{
    SetEngineVersion(QStringLiteral("2025.11.12"));
    ASSERT_TRUE(TStaleEngine::IsStale(FEngineVersion, QDate::currentDate())) << "an engine old enough to be named";
    FInteraction.Answers = {TAnswer::No, TAnswer::No};
    Start(QString(), QStringLiteral(""));
    ASSERT_EQ(Questions().size(), 1);
    EXPECT_TRUE(Questions()[0].startsWith(QStringLiteral("The download engine (yt-dlp 2025.11.12) is ")))
        << Questions()[0].toStdString();
    Reopen();
    EXPECT_EQ(Questions().size(), 2);
    EXPECT_EQ(Questions().last(),
              QStringLiteral("yt-dlp 2025.11.12 needs a JavaScript runtime for some sites. Install deno now?"));
}

} // namespace
