#include "shell/ui/UI.Program.h"

#include "base/Utils.Progress.h"
#include "model/Types.SettingsChange.h"
#include "shell/Main.Session.h"
#include "shell/Main.Startup.h"
#include "shell/ui/UI.DownloadNotifier.h"
#include "shell/ui/UI.InterfaceLanguage.h"
#include "shell/ui/UI.Main.h"
#include "subscriptions/ui/UI.SubscriptionRows.h"
#include "videolist/ui/UI.VideoListModel.h"

#include <QPointer>

TProgram::TProgram(IUserInteraction& Interaction, const TAppFolders& Folders, TWindow Window)
    : FLanguage(std::make_unique<TInterfaceLanguage>())
    , FSession(std::make_unique<TSession>(Interaction, Folders))
    , FList(std::make_unique<TVideoListModel>(*FSession, Interaction))
    , FNotifier(std::make_unique<TDownloadNotifier>(*FList, Interaction))
    , FSubscriptionRows(std::make_unique<TSubscriptionRows>(*FList, FSession->Subscriptions(), Interaction))
{
    TVideoListModel& list = *FList;
    TSession& session = *FSession;
    // The settings are read in Start, after the window was made in the system's language: the
    // chosen one reaches it as any later change does.
    QObject::connect(&session, &TSession::SettingsChanged, &session,
                     [language = FLanguage.get()](const TSettingsChange& Change) { language->FollowSettings(Change); });
    // A video done joins the archive, and every row of it shows so; only then the desktop is told.
    QObject::connect(&list, &TVideoListModel::DownloadEnded, &list, [&list, &session](int Index, TDownloadEnd How) {
        if (How != deDone || Index < 0 || Index >= list.Count())
            return;
        session.RememberDownloaded(list.Info(Index));
        list.ShowDownloadedMarks(list.Info(Index));
    });
    QObject::connect(&list, &TVideoListModel::DownloadEnded, FNotifier.get(), &TDownloadNotifier::DownloadEnded);
    if (Window == TWindow::None)
        return;
    FForm = std::make_unique<TMainForm>(session, list, Interaction);
    TMainForm& form = *FForm;
    FNotifier->SetWindow(FForm.get(), [&form](quint64 Serial) { form.ShowRowOfSerial(Serial); });
    // A notification may be clicked once the window is gone.
    FSubscriptionRows->SetShowWindow([window = QPointer<TMainForm>(FForm.get())] {
        if (window)
            window->ShowRowOfSerial(0);
    });
}

TProgram::~TProgram()
{
    // Finished files still on their way to the output folder arrive first, and their rows hear of
    // it, so the kept list keeps them as done: behind the window's progress dialog, or unseen when
    // there is no window. Nothing new starts meanwhile.
    if (FForm)
        FForm->Closing();
    TUnseenProgress unseen;
    FList->Finish([this, &unseen]() -> IProgress& { return FForm ? FForm->Progress() : unseen; });
    FForm.reset();
    FSubscriptionRows.reset();
    FNotifier.reset();
    FList.reset();
    FSession.reset();
    FLanguage.reset();
}

void TProgram::Start(const QStringList& Args)
{
    FSession->Start(Args, [this] { return FList->OpenKeptList(); });
    if (!FSession->TerminateRequested())
        FSubscriptionRows->Begin();
}
