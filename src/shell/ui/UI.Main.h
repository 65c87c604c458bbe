#pragma once

#include "maintenance/Manager.EngineHealth.h"
#include "shell/ui/UI.ToolBarIcons.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowLayout.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class IProgress;
class IUserInteraction;
class TAboutForm;
class TBatchAddForm;
class TClipboardWatch;
class TEncodingSelectionForm;
class TFeedbackForm;
class TFormatSelectionForm;
class TLogForm;
class TProgressForm;
class TSession;
class TSettingsChange;
class TSubscriptionsForm;
class TSubtitleSelectionForm;
class TVideoPartForm;
class TPresetSelectionForm;
class TCommandViewForm;
class TUpdateChecks;
class TUpdateChecksHost;
class TUpdateForm;
class TVideoItemDelegate;
class TVideoListModel;
class TEngineHealthForm;
class TQueueHeldBanner;
class TVideoListView;
class TWhenExposed;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QWheelEvent;

// The main window: it shows the list of videos, the menus, the tool bar and the status bar, and
// opens the dialogs. What the run holds (folders, stores, the engine, the log list, the moves of
// finished files) is the session's, and the rows, their batch and the kept list are the list's; the
// window wires each command to the unit that does the work, and serves the list's rows the dialogs
// only a window can show.
//
// UI.Main.cpp: layout and the command table; UI.Main.Videos.cpp: adding videos and the rows'
// dialogs; UI.Main.Queue.cpp: the queue, the status bar and playlists; UI.Main.Maintenance.cpp:
// update checks, feedback, About, settings, export and import; UI.Main.KeptList.cpp: the kept rows'
// coming; UI.Main.Selection.cpp: the choosers, Download and Delete of several rows;
// UI.Main.Desktop.cpp: videos downloaded before, notifications and the clipboard watch.
class TMainForm : public QMainWindow, public IVideoRowDialogs {
    Q_OBJECT
public:
    TMainForm(TSession& Session, TVideoListModel& List, IUserInteraction& Interaction, QWidget* Parent = nullptr);
    ~TMainForm() override;
    // The program is ending: no row asks the window anything more and its delayed checks do not
    // start while the files on their way are finished behind its progress dialog.
    void Closing();

    TSession& Session() const { return FSession; }
    QString StatusText(int Panel) const;

    // The list of videos it shows: row i shows video i.
    TVideoListModel& VideoList() const { return FList; }
    TVideoListView& VideoListView() const { return *FVideoList; }
    // The progress dialog every long operation shows (made when first needed).
    IProgress& Progress();

    // The look applied from the setting SkinIndex.
    const QString& SkinName() const { return FSkinName; }

    // ---------------------------------------------------------------------------------------------
    // Adding videos (UI.Main.Videos.cpp)

    // Adds each text as one video, behind the progress dialog; the log window shows the failures.
    void AddVideoLinksInBatch(const QStringList& Links);

    void PasteBtnClick();
    void A2Click();
    void A3Click();
    void ShowLogWindow();
    void AsSingleVideo1Click();
    // A link was dropped on the list at Position (global coordinates).
    void VideoListLinkDropped(const QString& Link, const QPoint& Position);
    void DropDelayTimerTimer();
    const QString& DroppedUrl() const { return FDroppedUrl; }
    // "Subscribe…": the dialog on the link the clipboard holds; "Subscriptions…": their window.
    void SubscribeClick();
    void SubscriptionsClick();

    // What only a window can do for a row.
    bool Ask(const QString& Question) override;
    void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) override;
    void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) override;
    void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                               TSelected Selected) override;
    void OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Selected) override;
    void OpenPresetSelection(const QStringList& Names, int Index, TSelected Selected) override;
    void ShowCommand(const QString& Title, const QString& Text) override;

    // The windows, made when first needed.
    TLogForm& LogForm();
    TBatchAddForm& BatchAddForm();
    TFormatSelectionForm& FormatSelectionForm();
    TSubtitleSelectionForm& SubtitleSelectionForm();
    TEncodingSelectionForm& EncodingSelectionForm();
    TVideoPartForm& VideoPartForm();
    TPresetSelectionForm& PresetSelectionForm();
    TCommandViewForm& CommandViewForm();
    TSubscriptionsForm& SubscriptionsForm();

    // ---------------------------------------------------------------------------------------------
    // Download All, the queue, Clear List, the status bar; playlists (UI.Main.Queue.cpp)

    void DownloadAllBtnClick();
    void StopAllBtnClick();
    void C1Click();
    void N1Click();
    void P2Click();
    void AsPlaylist1Click();
    void BatchModeDisableUI();
    void BatchModeEnableUI();
    // Scrolls the video list so that row ItemIndex is in view.
    void ScrollToItem(int ItemIndex);
    // The queue held because the site pushed back: the banner above the list, and its actions,
    // each followed by the queue going on.
    void ListenToHeldQueue();
    // The check and install of a newer engine in use, at once.
    void UpdateEngineNow();
    // Help → Engine health: one look at the engine in use, shown with the fixes; each fix is
    // followed by another look.
    void EngineHealthClick();
    void ShowEngineHealth(TEngineHealthForm& Form);
    void FixForHealth(THealthLine::TFix Fix);
    // The status bar's line of active downloads and their total speed (every 500 ms).
    void ActiveDownloadsUITimerTimer();
    static QString ActiveDownloadsText(int Count, qint64 Speed);
    // Lists the videos of a playlist or user link and adds them, behind the progress dialog.
    void AddPlaylist(const QString& Link);
    // Adds one row per id, in the order of the ids; ErrorCount: the ids whose video failed.
    // The rows follow the preset of PresetId (the default one when empty).
    void AddPlaylistVideos(const QStringList& Ids, int& ErrorCount, const QString& PresetId = {});
    // "Download these N videos with:" a preset, the default one offered; false when cancelled.
    bool AskPlaylistPreset(int Count, QString& PresetId);

    // ---------------------------------------------------------------------------------------------
    // Update checks, feedback, About, settings, export and import (UI.Main.Maintenance.cpp)

    // A second start handed over its arguments.
    void JvAppInstances1CmdLineReceived(const QStringList& Args);

    void SettingsBtnClick();
    void E3Click();
    void I2Click();
    void E1Click();
    void I1Click();
    // Imports the export file FilePath; a failure ends in one "Error" message, after the videos
    // read before it were added.
    void ImportFromFile(const QString& FilePath);
    // Imports the export file named on a command line or by a second start, once, and forgets it.
    // While another long operation shows its progress, the import waits for its end.
    void ImportParamProjectFile();

    void UpdateProgramCheckDelayTimerTimer();
    void UpdateBackendCheckDelayTimerTimer();

    // "Update download engine", also when the user said Yes to updating an old engine at start.
    void CheckEngineUpdate();
    void C2Click();
    void A4Click();
    void Doante1Click();
    void O1Click();
    void Changelog1Click();

    TUpdateForm& UpdateForm();
    TAboutForm& AboutForm();
    TFeedbackForm& FeedbackForm();

    // ---------------------------------------------------------------------------------------------
    // Several rows at once (UI.Main.Selection.cpp)

    // Part was pressed on row Row, one of several selected: the choosers offer what the selected
    // rows have and set each of them, Download downloads them as a batch, Delete asks once.
    void SelectionPressed(int Row, TVideoRowLayout::TPart Part);

    // ---------------------------------------------------------------------------------------------
    // Videos downloaded before, notifications, the clipboard (UI.Main.Desktop.cpp)

    // The ids that remain once the user chose to leave out those downloaded before (asked once,
    // only when there are some).
    QStringList LeaveOutDownloaded(const QStringList& Ids);
    // Whether the user works in another program: no window of the program is the active one.
    bool InBackground() const;
    // Raises the window and makes the row of Serial the one selected, when it is still there.
    void ShowRowOfSerial(quint64 Serial);
    TClipboardWatch& ClipboardWatch() const { return *FClipboardWatch; }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Has the list bring the kept rows a page at a time, before any other row comes; the status
    // bar says so meanwhile. Once: when the window is first on the screen, or a while after its
    // showing in any case (UI.Main.KeptList.cpp).
    void RestoreKeptRowsOnceSeen();
    void RestoreKeptRows();
    void ListenToKeptRows();
    // Settings, on its cookies page when AtCookies; whether the user saved.
    bool OpenSettings(bool AtCookies);
    // Takes the look, the clipboard watch and yt-dlp's update channel from the settings that
    // changed.
    void FollowSettings(const TSettingsChange& Change);
    // A window made when first needed, owned by this window; the arguments come before the parent.
    template <typename TWindow, typename... TArgs> TWindow& MadeWindow(TWindow*& Window, TArgs&&... Args)
    {
        if (!Window)
            Window = new TWindow(std::forward<TArgs>(Args)..., this);
        return *Window;
    }

    // Every command of the menus, pop-up menus and tool bar; an id indexes the command table and
    // the actions.
    enum class TCommandId {
        PasteLink1,
        P2,
        A2,
        N1,
        A3,
        I1,
        E1,
        I2,
        E3,
        E4,
        C1,
        Settings1,
        L2,
        O1,
        Doante1,
        U1,
        EngineHealth1,
        C2,
        Changelog1,
        A4,
        AddSingleLink1,
        AddPlaylistUser1,
        AddLinksInBatch1,
        PastePlaylist1,
        AsSingleVideo1,
        AsPlaylist1,
        PasteBtn,
        AddLinkBtn,
        OpenOutputFolderBtn,
        DonateBtn,
        SettingsBtn,
        DownloadAllBtn,
        StopAllBtn,
        Subscribe1,
        Subscriptions1,
        Count
    };
    // One command: its object name, caption, shortcut, what it does (none for a button that only
    // opens a menu) and whether a running batch turns it off.
    struct TCommand {
        TCommandId Id;
        const char* Name;
        const char* Caption;
        QKeyCombination Shortcut;
        void (TMainForm::*Handler)();
        bool OffInBatch;
    };
    static constexpr size_t kCommandCount = static_cast<size_t>(TCommandId::Count);
    static const std::array<TCommand, kCommandCount>& Commands();
    static const TCommand& Command(TCommandId Id);
    QAction* Action(TCommandId Id) const { return FActions[static_cast<size_t>(Id)]; }

    // Layout and commands (UI.Main.cpp).
    void BuildLayout();
    // Title is translated with the other texts (RetranslateUi).
    QMenu* AddMenu(QMenu* Parent, const char* Name, const char* Title);
    // The commands Ids into Menu, in this order.
    void AddCommands(QMenu* Menu, std::initializer_list<TCommandId> Ids);
    QToolButton* AddToolButton(TCommandId Id, TToolBarIcons::TPicture Picture);
    QAction* MakeAction(TCommandId Id, QObject* Parent);
    void DrawToolBarIcons();
    // Every text the window sets itself, in the language of the moment; the rows repaint theirs.
    void RetranslateUi();
    // Connects each menu item and tool-bar button to the handler of its command.
    void WireCommands();
    // Whether the command of Action may run now: the window, the action and every menu it sits
    // in are enabled.
    bool CommandEnabled(const QAction& Action) const;

    void RestorePlacement();
    void SavePlacement() const;
    void FormShow();
    void E4Click();
    QString VersionStatusText() const;

    // Adding videos (UI.Main.Videos.cpp).
    // Asks for a link under Caption; false when the user cancelled or typed no link.
    bool AskForLink(const QString& Caption, QString& Link);
    // Adds one link behind the progress dialog; a failure is logged and shows the log window.
    void AddSingleVideo(const QString& Link, const QString& ProgressText);
    // Adds each link as one video behind the progress dialog titled ProgressText, failures to the
    // log list; how many failed.
    int AddLinks(const QStringList& Links, const QString& ProgressText);

    // The queue (UI.Main.Queue.cpp): the rows Chosen picks (all without it) downloaded as a batch;
    // the box says when none could start.
    void LaunchBatch(const std::function<bool(int ItemIndex)>& Chosen = {});

    // Several rows (UI.Main.Selection.cpp): the serial numbers of the selected rows whose Part can
    // be pressed now.
    QList<quint64> SelectedSerials(TVideoRowLayout::TPart Part) const;
    void DownloadSelection();
    void DeleteSelection();

    // The desktop (UI.Main.Desktop.cpp).
    void SetUpDesktop();
    void CopiedLinksArrived(const QStringList& Links);
    // Adds the links copied meanwhile once no other operation runs.
    void AddCopiedLinks();

    // Maintenance (UI.Main.Maintenance.cpp).
    void SetUpUpdateCommands();
    // Enables the start-up check the settings ask for; without one, the remembered export file is
    // imported once the window shows.
    void StartDelayedUpdateChecks();
    // Installs deno into the per-user folder and searches the runtime again; the runtime found
    // then, as the Settings line names it, with Found telling whether there is one.
    QString InstallDeno(bool& Found);
    // The same when the user said Yes to it at start, once no other long operation shows.
    void InstallDenoAtStart();
    // Imports the export file named on the command line once, then forgets it.
    void ImportRememberedExportFile();
    // Scrolls the video list by the wheel's amount, unless the progress dialog shows; true when
    // the event was taken.
    bool FormMouseWheel(QWheelEvent& Event);

    TSession& FSession;
    TVideoListModel& FList;
    IUserInteraction& FInteraction;
    bool FShown = false;
    // The skin applied last; -1 before the settings were read.
    int FSkinIndex = -1;
    QString FSkinName;

    QString FDroppedUrl;
    int FDropDelayCounter = 0;
    bool FDropAsSingleVideo = true;
    QTimer FDropDelayTimer;

    std::unique_ptr<TVideoItemDelegate> FVideoDelegate;
    std::array<QAction*, kCommandCount> FActions{};
    QToolBar* FTopToolBar = nullptr;
    TVideoListView* FVideoList = nullptr;
    TQueueHeldBanner* FQueueBanner = nullptr;
    TProgressForm* FProgressForm = nullptr;
    TLogForm* FLogForm = nullptr;
    TBatchAddForm* FBatchAddForm = nullptr;
    TFormatSelectionForm* FFormatSelectionForm = nullptr;
    TSubtitleSelectionForm* FSubtitleSelectionForm = nullptr;
    TEncodingSelectionForm* FEncodingSelectionForm = nullptr;
    TVideoPartForm* FVideoPartForm = nullptr;
    TPresetSelectionForm* FPresetSelectionForm = nullptr;
    TCommandViewForm* FCommandViewForm = nullptr;
    TSubscriptionsForm* FSubscriptionsForm = nullptr;
    QLabel* FStatusPanels[2] = {nullptr, nullptr};
    QMenu* FAddLinkMenu = nullptr;
    QMenu* FDropMenu = nullptr;
    QList<QPair<QAction*, TToolBarIcons::TPicture>> FToolBarPictures;
    QList<QPair<QMenu*, const char*>> FMenuTitles;

    QTimer FActiveDownloadsUITimer;
    // What BatchModeDisableUI turned off, and BatchModeEnableUI turns on again.
    QList<QAction*> FBatchDisabledActions;

    std::unique_ptr<TUpdateChecksHost> FUpdateHost;
    std::unique_ptr<TUpdateChecks> FUpdateChecks;
    QTimer FUpdateProgramCheckDelayTimer;
    QTimer FUpdateBackendCheckDelayTimer;
    TUpdateForm* FUpdateForm = nullptr;
    TAboutForm* FAboutForm = nullptr;
    TFeedbackForm* FFeedbackForm = nullptr;

    std::unique_ptr<TWhenExposed> FKeptRowsWatch;

    std::unique_ptr<TClipboardWatch> FClipboardWatch;
    // Links copied in other programs that wait for the window to be free.
    QStringList FCopiedLinks;
    QTimer FCopiedLinksTimer;
};
