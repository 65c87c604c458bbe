/*
 * Holds what one row of the video list shows and acts on: the chosen format, subtitle, conversion,
 * part and preset, the captions of their choosers, and the state, text and progress of its
 * download. Choices pass through Take* methods, which also drop a resume stub that no longer
 * matches. A user's own choice then goes through OwnChoice, which marks it against the preset and
 * tells the host. The download process is made on first need, and its callbacks feed progress,
 * state and the end back into the row. Visible changes end in Changed, which asks the host to
 * repaint the row by FItemIndex.
 */
#include "videolist/ui/UI.VideoUIItem.h"

#include "base/Utils.BidiIsolate.h"
#include "base/Utils.Methods.h"
#include "base/Utils.UserInteraction.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Types.CommandLine.h"
#include "commandline/Types.DownloadContext.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/Manager.Settings.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "model/Utils.LanguageNames.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.RowTexts.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace {

// Shared by all rows and safe across threads; the first row gets 1, so no row has serial 0 and no
// two rows share one.
quint64 NextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

} // namespace

// QT_TRANSLATE_NOOP only marks these for translation; they hold the untranslated source text.
const QString TVideoUIItem::kIdle = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Idle"));
const QString TVideoUIItem::kSkipped = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Skipped"));
const QString TVideoUIItem::kInterrupted = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Interrupted"));
const QString TVideoUIItem::kFormatHint =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Select video or audio format to download"));
const QString TVideoUIItem::kSubtitleHint =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Select subtitle language to download and mux"));
const QString TVideoUIItem::kEncodingHint =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Select the format to encode downloaded video or audio"));
const QString TVideoUIItem::kPartHint =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Download only a part of the video (F5)"));
const QString TVideoUIItem::kPartOffHint = QStringLiteral(QT_TRANSLATE_NOOP(
    "TVideoRow", "youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads."));
const QString TVideoUIItem::kDownloadHint = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Download this video"));
const QString TVideoUIItem::kStopHint = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Stop downloading this video"));
const QString TVideoUIItem::kDeleteHint = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Remove this video from list"));
const QString TVideoUIItem::kDownloadedBefore = QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "Downloaded before"));

QString TVideoUIItem::Shown(const QString& Text)
{
    return TRowTexts::Shown(Text);
}

// The row takes ownership of Video, which must not be null: every method dereferences FVideo.
TVideoUIItem::TVideoUIItem(IVideoRowHost& Host, const TDownloadContext& Context, std::unique_ptr<TVideoInfo> Video)
    : FHost(Host)
    , FContext(Context)
    , FVideo(std::move(Video))
    , FSerial(NextSerial())
{
    // The row shows the first format and subtitle when the chosen one is out of range; the
    // download takes what the row shows.
    if (!FVideo->SelectedFormat() && !FVideo->InterfaceFormats().empty())
        FVideo->SetSelectedFormatIndex(0);
    // For example, an index of 5 with two subtitles becomes 0; with no subtitles the index is left
    // as it is.
    const qint32 subtitle = FVideo->SelectedSubtitleIndex();
    if ((subtitle < 0 || subtitle >= FVideo->Subtitles().size()) && !FVideo->Subtitles().isEmpty())
        FVideo->SetSelectedSubtitleIndex(0);
    // FTitleText keeps the plain title, while ShownTitleText isolates it.
    FTitleText = DurationPrefix() + FVideo->Title();
    // Not in the list yet: nothing is repainted.
    TakeFormatCaption();
    // The offered templates depend on the format type, so the format must be settled above first.
    FEncodingTemplates = FContext.Templates.OfferedTemplates(FormatType());
    TakeEncodingCaption();
    FStateImg = siIdle;
    // Without a runtime the engine may have left formats out: the row says where to look.
    FStateText = TEngineWarnings::FormatsMayBeMissing(*FVideo) ? TEngineWarnings::kFormatsMayBeMissing : kIdle;
}

// The duration in square brackets and a space; its time format is whatever SecondsToTimeStr gives.
QString TVideoUIItem::DurationPrefix() const
{
    return QStringLiteral("[") + SecondsToTimeStr(FVideo->Duration()) + QStringLiteral("] ");
}

// The title goes through BidiIsolate, so its direction is kept apart from the prefix before it.
QString TVideoUIItem::ShownTitleText() const
{
    return DurationPrefix() + BidiIsolate(FVideo->Title());
}

// FLifetime is ended first, before the members a pending dialog callback would touch are
// destroyed.
TVideoUIItem::~TVideoUIItem()
{
    FLifetime.End();
}

void TVideoUIItem::Changed()
{
    FHost.RowChanged(FItemIndex);
}

// Delete is off while the row is downloading or queued and during any batch.
bool TVideoUIItem::DeleteBtnEnabled() const
{
    return FLook == usNormal && !FHost.IsBatchDownloadMode();
}

// Setting the same value again repaints nothing.
void TVideoUIItem::SetDownloadedBefore(bool Value)
{
    if (Value == FDownloadedBefore)
        return;
    FDownloadedBefore = Value;
    Changed();
}

TDownloadProcess& TVideoUIItem::Downloader()
{
    // Made for the first download: a list of thousands holds no process for each of its rows.
    if (FDownloadProcess)
        return *FDownloadProcess;
    // The process is given the video's duration and the host's download interface.
    FDownloadProcess = std::make_unique<TDownloadProcess>(FHost.DownloadHost(), FVideo->Duration());
    // The row owns the process, so the process never reports to a row that is gone.
    FDownloadProcess->DownloadProgress = [this](const TProgressData& Data, const QString& StateMsg) {
        HandleDownloadProgress(Data, StateMsg);
    };
    FDownloadProcess->DownloadState = [this](const QString& StateMsg) { HandleDownloadState(StateMsg); };
    FDownloadProcess->DownloadDone = [this](TDownloadEnd How, const QString& Msg) { HandleDownloadDone(How, Msg); };
    FDownloadProcess->DownloadUpdateUIState = [this](TVideoUIState UIState) { HandleDownloadUpdateUIState(UIState); };
    return *FDownloadProcess;
}

void TVideoUIItem::SetItemIndex(int Value)
{
    FItemIndex = Value;
}

// A negative or stale index gives null rather than reading outside FEncodingTemplates.
const TEncodingTemplate* TVideoUIItem::SelectedEncodingTemplate() const
{
    if (FSelectedEncodingIndex < 0 || static_cast<size_t>(FSelectedEncodingIndex) >= FEncodingTemplates.size())
        return nullptr;
    return FEncodingTemplates[static_cast<size_t>(FSelectedEncodingIndex)];
}

// A row without a process reads as idle, with no speed and an empty command line.
TDownloadState TVideoUIItem::State() const
{
    return FDownloadProcess ? FDownloadProcess->State() : tdsIdle;
}

qint64 TVideoUIItem::DownloadSpeed() const
{
    return FDownloadProcess ? FDownloadProcess->DownloadSpeed() : 0;
}

const TCommandLine& TVideoUIItem::CommandLine() const
{
    // A row that never downloaded has prepared nothing.
    static const TCommandLine none;
    return FDownloadProcess ? FDownloadProcess->CommandLine() : none;
}

// Unlike the const overload, this one makes the process if there is none.
TCommandLine& TVideoUIItem::CommandLine()
{
    return Downloader().CommandLine();
}

void TVideoUIItem::SetCommandLine(std::unique_ptr<TCommandLine> Value)
{
    Downloader().SetCommandLine(std::move(Value));
}

// The settings are loaded again on each call. FOverwrite is taken here and used by Download, so a
// download must be prepared before it starts.
bool TVideoUIItem::PrepareCommandline(QString& ErrorMsg)
{
    // The settings of this download, read once: its command line and its overwrite option.
    FContext.Settings.Load();
    FOverwrite = FContext.Settings.Settings().Overwrite;
    std::unique_ptr<TCommandLine> commandLine = ::PrepareCommandLine(
        *FVideo, SelectedEncodingTemplate(), FContext, ErrorMsg, FResumeStub, FPart, Preset(), FRowPreset);
    if (!commandLine) {
        FHost.AddToLog(QStringLiteral("Prepare command failed with error ") + ErrorMsg, ltInfo);
        return false;
    }
    // The command line is stamped with the row's current index.
    commandLine->SetListIndex(FItemIndex);
    SetCommandLine(std::move(commandLine));
    return true;
}

// The first case that holds wins. A running download is kept as interrupted, with its own stub. A
// success keeps the finished file, and a failure keeps its kept file and resume stub. An idle row
// with a stub is kept as interrupted, and any other row keeps its choices with the state's default
// kind.
TKeptRowState TVideoUIItem::KeptState() const
{
    TKeptRowState state;
    state.SelectedEncodingIndex = FSelectedEncodingIndex;
    state.Part = FPart;
    state.Preset = FRowPreset;
    if (State() == tdsDownloading) {
        state.Kind = TKeptRowState::TKind::Interrupted;
        state.Message = kInterrupted;
        state.PartialStub = CommandLine().FileNameStub();
    } else if (FStateImg == siSuccess) {
        state.Kind = TKeptRowState::TKind::Done;
        state.Message = FStateText;
        state.OutputFile = FinishedFile();
    } else if (FStateImg == siFailed) {
        state.Kind = TKeptRowState::TKind::Failed;
        state.Message = FStateText;
        state.OutputFile = FKeptFile;
        state.PartialStub = FResumeStub;
    } else if (!FResumeStub.isEmpty()) {
        state.Kind = TKeptRowState::TKind::Interrupted;
        state.Message = kInterrupted;
        state.PartialStub = FResumeStub;
    }
    return state;
}

// A row that downloaded in this session asks its command line for the path; a row restored as done
// uses the file it was restored with.
QString TVideoUIItem::FinishedFile() const
{
    if (FStateImg != siSuccess)
        return QString();
    return FDownloadProcess ? CommandLine().FinalOutputFilePath() : FDoneFile;
}

QString TVideoUIItem::FileShown() const
{
    return FStateImg == siFailed ? FKeptFile : FinishedFile();
}

// Only the folder has to exist: a deleted file still lets the folder be opened.
bool TVideoUIItem::OpenFolderEnabled() const
{
    const QString file = FileShown();
    return !file.isEmpty() && QFileInfo(file).absoluteDir().exists();
}

void TVideoUIItem::OpenFolderClick()
{
    if (!OpenFolderEnabled())
        return;
    const QString file = FileShown();
    // An existing file is shown in its folder; a missing one opens the folder's path.
    if (QFileInfo::exists(file))
        FHost.Interaction().ShowFile(file);
    else
        FHost.Interaction().OpenUrl(QFileInfo(file).absolutePath());
}

// An encoding index outside the current templates is ignored, and a stub counts only if
// IsValidStub accepts it. The host is not told of a kept-state change here.
void TVideoUIItem::RestoreKeptState(const TKeptRowState& State)
{
    if (State.SelectedEncodingIndex >= 0 &&
        static_cast<size_t>(State.SelectedEncodingIndex) < FEncodingTemplates.size()) {
        FSelectedEncodingIndex = State.SelectedEncodingIndex;
        ShowSelectedEncoding();
    }
    FPart = State.Part.Checked();
    FRowPreset = State.Preset;
    switch (State.Kind) {
    case TKeptRowState::TKind::Done: {
        FStateImg = siSuccess;
        FStateText = State.Message;
        // The bar is filled to whatever maximum the row has at this point.
        FProgressPosition = FProgressMaximum;
        FDoneFile = State.OutputFile;
        break;
    }
    case TKeptRowState::TKind::Failed:
        FStateImg = siFailed;
        FStateText = State.Message;
        FKeptFile = State.OutputFile;
        FResumeStub = TKeptRowState::IsValidStub(State.PartialStub) ? State.PartialStub : QString();
        break;
    case TKeptRowState::TKind::Interrupted:
        FStateImg = siIdle;
        FStateText = kInterrupted;
        FResumeStub = TKeptRowState::IsValidStub(State.PartialStub) ? State.PartialStub : QString();
        break;
    case TKeptRowState::TKind::Idle: break;
    }
    Changed();
}

// DownloadingState comes before Start, so the row shows the downloading look before the process
// reports anything.
void TVideoUIItem::Download()
{
    // A new try starts from an empty bar, not from where the last one ended.
    FProgressMaximum = TProgressData::kDefaultTotal;
    FProgressPosition = 0;
    DownloadingState();
    Downloader().Start(FOverwrite);
}

// The row returns to the normal look even when it never had a process.
void TVideoUIItem::Stop()
{
    if (FDownloadProcess)
        FDownloadProcess->Stop();
    NormalState();
}

void TVideoUIItem::UpdateProgress(const TProgressData& ProgressData)
{
    FProgressMaximum = ProgressData.Total;
    FProgressPosition = ProgressData.Progress;
    Changed();
}

void TVideoUIItem::UpdateState(const QString& Msg)
{
    FStateText = Msg;
    Changed();
}

void TVideoUIItem::NormalState()
{
    FLook = usNormal;
    FSubtitleEnabled = true;
    Changed();
}

// Stop is shown only outside a batch.
void TVideoUIItem::DownloadingState()
{
    FLook = usDownloading;
    // In a batch the queue decides; a single row can be stopped on its own.
    FStopVisible = !FHost.IsBatchDownloadMode();
    Changed();
}

void TVideoUIItem::QueuedState()
{
    FLook = usQueued;
    Changed();
}

void TVideoUIItem::UpdateStateImg(TStateImg State)
{
    FStateImg = State;
    Changed();
}

// With no format selected, the previous caption stays.
void TVideoUIItem::TakeFormatCaption()
{
    if (const TInterfaceFormat* selected = FVideo->SelectedFormat())
        FFormatCaption = selected->Text();
}

QString TVideoUIItem::SubtitleCaption() const
{
    const qint32 index = FVideo->SelectedSubtitleIndex();
    if (index >= 0 && index < FVideo->Subtitles().size())
        return TLanguageNames::Shown(FVideo->Subtitles()[index]);
    return QString();
}

// Without a valid template, this falls back to the last stored title, which the row keeps when its
// templates change.
QString TVideoUIItem::EncodingCaption() const
{
    const TEncodingTemplate* entry = SelectedEncodingTemplate();
    return entry ? entry->ShownTitle() : FEncodingCaption;
}

void TVideoUIItem::TakeEncodingCaption()
{
    if (const TEncodingTemplate* entry = SelectedEncodingTemplate())
        FEncodingCaption = entry->Title();
}

TInterfaceFormatType TVideoUIItem::FormatType() const
{
    const TInterfaceFormat* selected = FVideo->SelectedFormat();
    return selected ? selected->InterfaceFormatType() : iftAny;
}

void TVideoUIItem::ShowSelectedFormat()
{
    TakeFormatCaption();
    Changed();
}

void TVideoUIItem::ShowSelectedSubtitle()
{
    Changed();
}

void TVideoUIItem::ShowSelectedEncoding()
{
    TakeEncodingCaption();
    Changed();
}

// The order matters: PrepareCommandline loads the overwrite option that Download passes on. A
// failure is logged here as an error, after PrepareCommandline has logged it as info.
void TVideoUIItem::DownloadBtnClick()
{
    // A running download keeps its steps; a stopped one shows the button before its end is in.
    if (FHost.IsBatchDownloadMode() || State() == tdsDownloading)
        return;
    QString error;
    if (PrepareCommandline(error))
        Download();
    else
        FHost.AddToLog(error, ltError);
}

void TVideoUIItem::StopBtnClick()
{
    if (FHost.Dialogs().Ask(
            QCoreApplication::translate("TVideoUIItem", "Are you sure you want to stop this download?")))
        Stop();
}

// Nothing may touch the row after DeleteVideoUIItem, which destroys it.
void TVideoUIItem::DeleteBtnClick()
{
    if (FHost.Dialogs().Ask(QCoreApplication::translate("TVideoUIItem", "Are you sure you want to delete this?")))
        FHost.DeleteVideoUIItem(FItemIndex); // destroys this row
}

// The dialog gets raw pointers to formats that FVideo still owns.
void TVideoUIItem::FormatBtnClick()
{
    QList<TInterfaceFormat*> formats;
    formats.reserve(static_cast<qsizetype>(FVideo->InterfaceFormats().size()));
    for (const auto& format : FVideo->InterfaceFormats())
        formats.append(format.get());
    FHost.Dialogs().OpenFormatSelection(formats, FVideo->SelectedFormatIndex(),
                                        FLifetime.Guard([this](int Index) { HandleFormatSelected(Index); }));
}

void TVideoUIItem::SubtitleBtnClick()
{
    FHost.Dialogs().OpenSubtitleSelection(FVideo->Subtitles(), FVideo->SelectedSubtitleIndex(),
                                          FLifetime.Guard([this](int Index) { HandleSubtitleSelected(Index); }));
}

void TVideoUIItem::EncodingBtnClick()
{
    FHost.Dialogs().OpenEncodingSelection(FEncodingTemplates, FSelectedEncodingIndex,
                                          FLifetime.Guard([this](int Index) { HandleEncodingSelected(Index); }));
}

bool TVideoUIItem::CanCutParts() const
{
    return !FContext.Settings.Settings().UseYoutubeDl;
}

void TVideoUIItem::PartBtnClick()
{
    if (!CanCutParts())
        return;
    FHost.Dialogs().OpenPartSelection(FVideo->Duration(), FPart,
                                      FLifetime.Guard([this](const TTimeRange& Part) { HandlePartSelected(Part); }));
}

// The stub is dropped only when the part really differs.
void TVideoUIItem::TakePart(const TTimeRange& Part)
{
    if (Part == FPart)
        return;
    FPart = Part;
    // Other bytes than the ones an interrupted download began.
    FResumeStub.clear();
}

// The new format can have another type, so the templates are offered again and the first one is
// selected. The old index may not exist in the new list. If the new list is empty, the index is
// left as it was and SelectedEncodingTemplate returns null when it is out of range.
void TVideoUIItem::TakeFormat(int Index)
{
    FVideo->SetSelectedFormatIndex(Index);
    // Other streams than the ones an interrupted download began.
    FResumeStub.clear();
    TakeFormatCaption();
    FSubtitleEnabled = FVideo->DoesSelectedFormatSupportSubtitles();
    FEncodingTemplates = FContext.Templates.OfferedTemplates(FormatType());
    if (!FEncodingTemplates.empty()) {
        FSelectedEncodingIndex = 0;
        TakeEncodingCaption();
    }
}

void TVideoUIItem::TakeSubtitle(int Index)
{
    FVideo->SetSelectedSubtitleIndex(Index);
    FResumeStub.clear();
}

// A choice is marked only while the row follows a preset. For example, choosing a format marks
// Format, and the preset's caption then reads as changed.
void TVideoUIItem::OwnChoice(TRowChoice Choice)
{
    if (!FRowPreset.PresetId.isEmpty())
        FRowPreset.Changed |= Choice;
    Changed();
    FHost.KeptStateChanged(FItemIndex);
}

// Choosing the same part again neither marks the preset as changed nor reports anything.
void TVideoUIItem::HandlePartSelected(const TTimeRange& Part)
{
    if (Part == FPart)
        return;
    TakePart(Part);
    OwnChoice(TRowChoice::Part);
}

void TVideoUIItem::HandleFormatSelected(int Index)
{
    TakeFormat(Index);
    OwnChoice(TRowChoice::Format);
}

void TVideoUIItem::HandleSubtitleSelected(int Index)
{
    TakeSubtitle(Index);
    OwnChoice(TRowChoice::Subtitle);
}

void TVideoUIItem::HandleEncodingSelected(int Index)
{
    FSelectedEncodingIndex = Index;
    TakeEncodingCaption();
    OwnChoice(TRowChoice::Conversion);
}

void TVideoUIItem::HandleDownloadProgress(const TProgressData& ProgressData, const QString& StateMsg)
{
    FProgressMaximum = ProgressData.Total;
    FProgressPosition = ProgressData.Progress;
    FStateText = StateMsg;
    Changed();
}

void TVideoUIItem::HandleDownloadState(const QString& StateMsg)
{
    UpdateState(StateMsg);
}

// The stub and kept file are read from the process before anything else, since a retry may resume
// from them.
void TVideoUIItem::HandleDownloadDone(TDownloadEnd How, const QString& Msg)
{
    // The temporary files are gone with the end of the download, but for a stalled one's.
    FResumeStub = FDownloadProcess->ResumeStub();
    FKeptFile = FDownloadProcess->KeptFile();
    switch (How) {
    case deDone:
        FStateImg = siSuccess;
        // Full also when no step reported a total: a conversion of a video of unknown length
        // counts against 0, and some pages print no progress at all.
        if (FProgressMaximum <= 0)
            FProgressMaximum = TProgressData::kDefaultTotal;
        // For example, a conversion that reported a total of 0 ends with both maximum and position
        // at kDefaultTotal, a full bar.
        FProgressPosition = FProgressMaximum;
        break;
    // A skipped download counts as a success but shows an empty bar and the Skipped text.
    case deSkipped:
        FStateImg = siSuccess;
        FProgressPosition = 0;
        break;
    case deFailed:
    case deLimited:
    case deStopped:
        FStateImg = siFailed;
        FProgressPosition = 0;
        break;
    }
    FStateText = How == deSkipped ? kSkipped : Msg;
    if (How == deDone)
        FStateHint = (CommandLine().Summary() + FDownloadProcess->Notes()).join(QLatin1Char('\n'));
    else
        FStateHint =
            How == deFailed || How == deLimited || How == deStopped ? FDownloadProcess->EngineError() : QString();
    // The download no longer runs: Download tries again from the first step, and the choices can
    // change first. In a batch the row waits in the queued look for the batch's end.
    if (FHost.IsBatchDownloadMode())
        QueuedState();
    else
        NormalState();
    // The kept state is reported before DownloadEnded, while the row is still in its final shape.
    FHost.KeptStateChanged(FItemIndex);
    // Last: the host may start the next download of a batch at once.
    FHost.DownloadEnded(FItemIndex, How);
}

// For usDownloading, the state image changes on every report, but DownloadingState runs only if
// the look was not already set. When it was, the row is just repainted.
void TVideoUIItem::HandleDownloadUpdateUIState(TVideoUIState UIState)
{
    switch (UIState) {
    case usNormal: NormalState(); break;
    case usDownloading:
        FStateImg = siDownloading;
        // Download showed the look already, as the process started.
        if (FLook == usDownloading)
            Changed();
        else
            DownloadingState();
        FHost.KeptStateChanged(FItemIndex);
        break;
    case usQueued: QueuedState(); break;
    }
}
