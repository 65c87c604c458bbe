#pragma once

#include "base/Types.Enums.h"
#include "base/Utils.Lifetime.h"
#include "model/Types.KeptRowState.h"
#include "model/Types.Preset.h"
#include "model/Types.ProgressData.h"
#include "model/Types.TimeRange.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class IVideoRowHost;
class TCommandLine;
class TDownloadProcess;
class TEncodingTemplate;
class TPresetList;
class TVideoInfo;
struct TDownloadContext;

// One video of the list as the user sees it: preview, title, the choosers, state icon,
// state text, progress bar and the download, stop and delete buttons. The row is plain state that
// the list's delegate paints and its clicks reach; it is not a widget. It owns its video, which
// keeps the one copy of the chosen format and subtitle, and its download process; it shows what
// that reports, and tells its host which row changed.
class TVideoUIItem {
    Q_DECLARE_TR_FUNCTIONS(TVideoUIItem)

public:
    // Shows the video's title and choices, the conversion templates its format offers and the idle
    // state; a choice out of range falls back to the first entry, which the row shows.
    TVideoUIItem(IVideoRowHost& Host, const TDownloadContext& Context, std::unique_ptr<TVideoInfo> Video);
    // Destroys the download process, killing a step that runs; no event of it follows.
    ~TVideoUIItem();
    TVideoUIItem(const TVideoUIItem&) = delete;
    TVideoUIItem& operator=(const TVideoUIItem&) = delete;

    void Download();
    // Stops a running step and shows the normal look at once.
    void Stop();
    void UpdateProgress(const TProgressData& ProgressData);
    void UpdateState(const QString& Msg);
    void NormalState();
    void DownloadingState();
    void QueuedState();
    void UpdateStateImg(TStateImg State);
    void ShowSelectedFormat();
    void ShowSelectedSubtitle();
    void ShowSelectedEncoding();

    // What the row's buttons do when pressed.
    void DownloadBtnClick();
    void StopBtnClick();
    void DeleteBtnClick();
    void FormatBtnClick();
    void SubtitleBtnClick();
    void EncodingBtnClick();
    // Opens "Part of the video" for the row's video.
    void PartBtnClick();
    // Opens the chooser of the user's presets.
    void PresetBtnClick();
    // Shows the command the row's download would run now, with who set each part of it; a command
    // that cannot be made shows why.
    void ShowCommandClick();
    // That text: each step's program and arguments (secrets masked), then one line per part of
    // the command with the layer that set it and one per option set twice.
    QString CommandText() const;
    // Shows the finished file in its folder, or the folder when the file is gone.
    void OpenFolderClick();
    // What the choosers report.
    void HandleFormatSelected(int Index);
    void HandleSubtitleSelected(int Index);
    void HandleEncodingSelected(int Index);
    void HandlePartSelected(const TTimeRange& Part);
    // The preset at Index of the user's list.
    void HandlePresetSelected(int Index);

    // The row takes Preset's choices for its video (the nearest where the video lacks what it
    // asks) and follows it; what it chose on its own before is forgotten.
    void ApplyPreset(const TPreset& Preset);
    // The same for a row not yet in the list: nothing is repainted or kept.
    void TakePreset(const TPreset& Preset);
    // The preset the row follows, by id, and which choices it changed on its own since.
    const TRowPreset& RowPreset() const { return FRowPreset; }
    // The preset the row follows; null when it follows none, or the preset is gone.
    const TPreset* Preset() const;
    // Its position in the user's list; -1 as for Preset() null.
    int PresetIndex() const;
    // Position in the list: what the row's host knows it by.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

    // The row's video: its formats, subtitles and the choices among them.
    TVideoInfo& Video() { return *FVideo; }
    const TVideoInfo& Video() const { return *FVideo; }
    // The conversion templates the chosen format's kind offers, and the chosen one.
    const std::vector<const TEncodingTemplate*>& EncodingTemplates() const { return FEncodingTemplates; }
    int SelectedEncodingIndex() const { return FSelectedEncodingIndex; }
    // The template at SelectedEncodingIndex; null when there is none.
    const TEncodingTemplate* SelectedEncodingTemplate() const;
    // The part of the video the row downloads; the whole video at first.
    const TTimeRange& Part() const { return FPart; }
    // Whether the engine of the settings can download a part of a video (youtube-dl cannot).
    bool CanCutParts() const;
    // Builds the command steps of the chosen format, subtitle and conversion into the download
    // process, from the settings as they are now; false with the reason (also in the log list).
    bool PrepareCommandline(QString& ErrorMsg);

    // The download process's state; idle when there is no process.
    TDownloadState State() const;
    // Bytes per second of the running engine step; 0 when there is no process.
    qint64 DownloadSpeed() const;
    TDownloadProcess* DownloadProcess() const { return FDownloadProcess.get(); }
    // The command steps the download process holds.
    const TCommandLine& CommandLine() const;
    TCommandLine& CommandLine();
    void SetCommandLine(std::unique_ptr<TCommandLine> Value);

    // What the row shows.
    const QString& TitleText() const { return FTitleText; }
    // As the row shows it: the site's title isolated, so its direction cannot reorder the row.
    QString ShownTitleText() const;
    void SetTitleText(const QString& Value) { FTitleText = Value; }
    TVideoUIState Look() const { return FLook; }
    TStateImg StateImg() const { return FStateImg; }
    // The state as kept (the program's own words in English, or the engine's); ShownStateText as the
    // row shows it, in the interface's language.
    const QString& StateText() const { return FStateText; }
    QString ShownStateText() const { return Shown(FStateText); }
    // The state text's tooltip: the engine's own text of a failed download; what a finished one
    // did beyond its format (its part, its chapters, SponsorBlock) and what it could not do.
    const QString& StateHint() const { return FStateHint; }
    int ProgressMaximum() const { return FProgressMaximum; }
    int ProgressPosition() const { return FProgressPosition; }
    const QString& FormatCaption() const { return FFormatCaption; }
    // The chosen subtitle as the row shows it: its language named in the language of the moment.
    QString SubtitleCaption() const;
    // The chosen conversion as the row shows it, in the language of the moment.
    QString EncodingCaption() const;
    QString PartCaption() const { return FPart.Text(); }
    // "Audio only", "Audio only (changed)" once the row changed a choice of its own, "No preset".
    QString PresetCaption() const;
    // Every caption the preset chooser can show for a built-in preset, and "No preset".
    static QStringList BuiltInPresetCaptions();
    bool DownloadBtnVisible() const { return FLook == usNormal; }
    bool StopBtnVisible() const { return FLook == usDownloading && FStopVisible; }
    // Not while a batch runs: it knows its rows by their places, which a deletion would move.
    bool DeleteBtnEnabled() const;
    bool FormatBtnEnabled() const { return FLook == usNormal; }
    bool SubtitleBtnEnabled() const { return FLook == usNormal && FSubtitleEnabled; }
    // The conversion button follows the format button, and so does the part's, with an engine
    // that can cut.
    bool EncodingBtnEnabled() const { return FormatBtnEnabled(); }
    bool PartBtnEnabled() const { return FormatBtnEnabled() && CanCutParts(); }
    bool PresetBtnEnabled() const { return FormatBtnEnabled() && PresetList() != nullptr; }
    // Where the row's finished file went; empty unless the row is done.
    QString FinishedFile() const;
    // The file Open Folder shows: the finished one, or the one kept when it could not be moved.
    QString FileShown() const;
    bool OpenFolderEnabled() const;

    // The preview picture: a file, or the bytes of one (from an export file); either may be empty.
    const QString& PreviewFile() const { return FPreviewFile; }
    const QByteArray& PreviewData() const { return FPreviewData; }
    void SetPreviewFile(const QString& Value) { FPreviewFile = Value; }
    void SetPreviewData(const QByteArray& Value) { FPreviewData = Value; }
    bool HasPreview() const { return !FPreviewFile.isEmpty() || !FPreviewData.isEmpty(); }
    // What the kept list holds of the row's state, and the row shown again from it.
    TKeptRowState KeptState() const;
    void RestoreKeptState(const TKeptRowState& State);
    // The temporary files an interrupted or stalled download of the row left; its next download
    // continues them. Empty when there are none, or the choices changed since.
    const QString& ResumeStub() const { return FResumeStub; }
    void SetResumeStub(const QString& Value) { FResumeStub = Value; }

    // The row's video was downloaded before: the row shows a mark.
    bool DownloadedBefore() const { return FDownloadedBefore; }
    void SetDownloadedBefore(bool Value);

    // Names the row's picture among all pictures of the run, for caches.
    quint64 Serial() const { return FSerial; }

    // The captions, hints and state texts of a row.
    // The row's own texts below (and the download's, in TDownloadProcess) are kept in English (the
    // kept list stores the state as it is) and shown through Shown, so a change of language reaches
    // rows already there; a text not among them (the engine's) shows as it is.
    static QString Shown(const QString& Text);
    static const QString kIdle;
    static const QString kSkipped;
    static const QString kInterrupted;
    static const QString kFormatHint;
    static const QString kSubtitleHint;
    static const QString kEncodingHint;
    static const QString kPartHint;
    static const QString kPartOffHint;
    static QString PresetHint();
    static const QString kDownloadHint;
    static const QString kStopHint;
    static const QString kDeleteHint;
    static const QString kDownloadedBefore;

private:
    // The download process of the row's video, made when first needed.
    TDownloadProcess& Downloader();
    void HandleDownloadProgress(const TProgressData& ProgressData, const QString& StateMsg);
    void HandleDownloadState(const QString& StateMsg);
    void HandleDownloadDone(TDownloadEnd How, const QString& Msg);
    void HandleDownloadUpdateUIState(TVideoUIState UIState);
    void Changed();
    // The captions of the choices as the video and the templates have them, without a repaint.
    void TakeFormatCaption();
    void TakeEncodingCaption();
    // The kind of the chosen format; any kind when none is chosen.
    TInterfaceFormatType FormatType() const;
    // The choices themselves, without a repaint and without counting as the row's own. A format
    // offers the templates of its kind, the first of them chosen; without one the last choice stays.
    void TakeFormat(int Index);
    void TakeSubtitle(int Index);
    void TakePart(const TTimeRange& Part);
    // A choice the user made on the row: its own from now on, and kept.
    void OwnChoice(TRowChoice Choice);
    // The user's presets; null in a run without them.
    const TPresetList* PresetList() const;

    IVideoRowHost& FHost;
    const TDownloadContext& FContext;
    std::unique_ptr<TVideoInfo> FVideo;
    std::unique_ptr<TDownloadProcess> FDownloadProcess;
    int FItemIndex = 0;
    // What the download prepared last does when its file exists.
    TOverwrite FOverwrite = owOverwrite;
    std::vector<const TEncodingTemplate*> FEncodingTemplates;
    int FSelectedEncodingIndex = 0;

    QString DurationPrefix() const;

    QString FTitleText;
    TVideoUIState FLook = usNormal;
    bool FStopVisible = false;
    bool FSubtitleEnabled = true;
    TStateImg FStateImg = siIdle;
    QString FStateText;
    QString FStateHint;
    int FProgressMaximum = 100;
    int FProgressPosition = 0;
    QString FFormatCaption;
    QString FEncodingCaption;
    QString FPreviewFile;
    QByteArray FPreviewData;
    quint64 FSerial;
    QString FResumeStub;
    bool FDownloadedBefore = false;
    // The finished file of a failed download that was kept because it could not be moved.
    QString FKeptFile;
    // The finished file of a row kept as done from the last run, which has no download process.
    QString FDoneFile;
    TTimeRange FPart;
    TRowPreset FRowPreset;
    // Ended by the destructor; callbacks held by the choosers look at it.
    TLifetime FLifetime;
};
