#pragma once

#include <QStringList>

#include <memory>

class IUserInteraction;
class TDownloadNotifier;
class TInterfaceLanguage;
class TMainForm;
class TSession;
class TSubscriptionRows;
class TVideoListModel;
struct TAppFolders;

// The parts of the running program, made in their order and connected: the session, which owns the
// run; the list of videos, which owns the rows, their batch and the kept list; then the window that
// shows them. The end of every download of the list reaches those who care: the archive (the rows
// of the same video show the mark), the desktop's notification, and through the list's batch the
// window's look. The new videos of the subscriptions become rows of the list once the kept rows
// are in (TSubscriptionRows). The language of the interface comes first and goes last: the system's before
// anything is made, the chosen one as soon as the settings are read and whenever they change. The
// others go in the reverse order. The entry point makes one with a window, the tests
// of the list alone one without.
class TProgram {
public:
    enum class TWindow { Shown, None };

    TProgram(IUserInteraction& Interaction, const TAppFolders& Folders, TWindow Window = TWindow::Shown);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    // The start-up steps; Args are the command-line arguments without the program name. The kept
    // rows' list is opened through the list.
    void Start(const QStringList& Args);

    TSession& Session() const { return *FSession; }
    TVideoListModel& List() const { return *FList; }
    // Only with a window.
    TMainForm& Form() const { return *FForm; }
    bool HasForm() const { return FForm != nullptr; }
    TSubscriptionRows& SubscriptionRows() const { return *FSubscriptionRows; }

private:
    std::unique_ptr<TInterfaceLanguage> FLanguage;
    std::unique_ptr<TSession> FSession;
    std::unique_ptr<TVideoListModel> FList;
    // Outlives the window: the files still moved when the window goes end downloads too.
    std::unique_ptr<TDownloadNotifier> FNotifier;
    // Adds rows to the list: it goes before the list.
    std::unique_ptr<TSubscriptionRows> FSubscriptionRows;
    std::unique_ptr<TMainForm> FForm;
};
