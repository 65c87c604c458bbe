#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class IUserInteraction;
class QAbstractItemModelTester;
class TMainForm;
class TProgram;
class TSession;
class TVideoListModel;

// The session, the list of videos and the main window made and started as the program's entry point
// does it, from InstallFolder with Args, in the per-user folders of the environment; the window is
// not shown. Without a window, the session and the list alone. The window goes before the list, the
// list before the session.
class TStartedProgram {
public:
    TStartedProgram(IUserInteraction& Interaction, const QString& InstallFolder, const QStringList& Args = {},
                    bool WithWindow = true);
    ~TStartedProgram();
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;

    TSession& Session() const;
    TVideoListModel& List() const;
    TMainForm& Form() const;
    TProgram& Program() const { return *FProgram; }
    // Destroys the window, the list and then the session now.
    void Reset();

private:
    std::unique_ptr<TProgram> FProgram;
};

// The session and the main window as the program starts them, the window shown offscreen at 1000×600, in fresh per-user
// folders under Root whose settings put downloads into OutputFolder, check for no updates and hold the Extra lines. Its
// video list is watched by a model tester for as long as it lives, unless it is timed. What the first show logged is
// cleared.
class TStartedMainWindow {
public:
    enum class TModelCheck { Watched, Unwatched };

    TStartedMainWindow(IUserInteraction& Interaction, const QString& InstallFolder, const QString& Root,
                       const QString& OutputFolder, const QString& Extra = QString(),
                       TModelCheck ModelCheck = TModelCheck::Watched);
    ~TStartedMainWindow();
    TStartedMainWindow(const TStartedMainWindow&) = delete;
    TStartedMainWindow& operator=(const TStartedMainWindow&) = delete;

    TMainForm& Form() const { return FProgram->Form(); }
    TSession& Session() const { return FProgram->Session(); }
    // The titles of the rows, in list order.
    QStringList Titles() const;
    // The log list's entries as "<type number>:<message>".
    QStringList LogLines() const;
    bool LogWindowShown() const;

    // Rewrites the settings file with the test's folders and the Extra lines and has the session
    // read it again, as every download then reads it.
    void ChangeSettings(const QString& Extra);

    // Closes and destroys the window and then the session now, as the end of the program does.
    void Close();

    // Makes Folder an install folder with the program's data files (and changelog.txt); with an
    // EnginePath, that program stands in Tools/ as yt-dlp and as ffmpeg.
    static void PrepareInstallFolder(const QString& Folder, const QString& EnginePath = QString());
    // Points the per-user folders at Root and writes the settings the windows of the tests start
    // with, and the Extra lines.
    static void PrepareUserFolders(const QString& Root, const QString& OutputFolder, const QString& Extra = QString());
    // The engine whose update at start the test windows have declined, as the engine of the tests
    // (the fake one and Debian's yt-dlp) reports itself: they are not asked about it.
    static inline const QString kDeclinedEngine = QStringLiteral("yt-dlp 2023.03.04");
    // The settings file of those folders: OutputFolder, no update checks, kDeclinedEngine, and the
    // Extra lines.
    static void WriteSettings(const QString& Root, const QString& OutputFolder, const QString& Extra = QString());

private:
    std::unique_ptr<TStartedProgram> FProgram;
    std::unique_ptr<QAbstractItemModelTester> FTester;
    QString FRoot;
    QString FOutputFolder;
};
