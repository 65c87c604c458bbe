#pragma once

#include "model/Types.Enums.h"
#include "model/Types.ProgressData.h"
#include "model/Types.SubtitleItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class IVideoRowHost;
class TCommandLine;
class TDownloadProcess;
class TEncodingTemplate;
class TInterfaceFormat;

// One video of the list as the user sees it: preview, title, the three choosers, state icon,
// state text, progress bar and the download, stop and delete buttons. The row is plain state that
// the list's delegate paints and its clicks reach; it is not a widget. It owns its download
// process, shows what that reports, and tells its host which row changed.
class TVideoUIItem {
public:
    explicit TVideoUIItem(IVideoRowHost& Host);
    // Destroys the download process, killing a step that runs; no event of it follows.
    ~TVideoUIItem();
    TVideoUIItem(const TVideoUIItem&) = delete;
    TVideoUIItem& operator=(const TVideoUIItem&) = delete;

    // Creates the download process for the row's index with the current overwrite setting.
    void CreateDownloader();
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
    // What the choosers report.
    void HandleFormatSelected(int Index);
    void HandleSubtitleSelected(int Index);
    void HandleEncodingSelected(int Index);

    // Position in the list; the download process follows it, so it asks for its own video's length.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

    QList<TInterfaceFormat*>& InterfaceFormats() { return FInterfaceFormats; }
    const QList<TInterfaceFormat*>& InterfaceFormats() const { return FInterfaceFormats; }
    int SelectedFormatIndex() const { return FSelectedFormatIndex; }
    void SetSelectedFormatIndex(int Value) { FSelectedFormatIndex = Value; }
    QList<TSubtitleItem>& Subtitles() { return FSubtitles; }
    const QList<TSubtitleItem>& Subtitles() const { return FSubtitles; }
    int SelectedSubtitleIndex() const { return FSelectedSubtitleIndex; }
    void SetSelectedSubtitleIndex(int Value) { FSelectedSubtitleIndex = Value; }
    std::vector<const TEncodingTemplate*>& EncodingTemplates() { return FEncodingTemplates; }
    const std::vector<const TEncodingTemplate*>& EncodingTemplates() const { return FEncodingTemplates; }
    int SelectedEncodingIndex() const { return FSelectedEncodingIndex; }
    void SetSelectedEncodingIndex(int Value) { FSelectedEncodingIndex = Value; }
    // The template at SelectedEncodingIndex; null when there is none.
    const TEncodingTemplate* SelectedEncodingTemplate() const;

    // The download process's state; idle when there is no process.
    TDownloadState State() const;
    // Bytes per second of the running engine step; 0 when there is no process.
    qint64 DownloadSpeed() const;
    TDownloadProcess* DownloadProcess() const { return FDownloadProcess.get(); }
    // The command steps the download process holds.
    TCommandLine& CommandLine() const;
    void SetCommandLine(std::unique_ptr<TCommandLine> Value);

    // What the row shows.
    const QString& TitleText() const { return FTitleText; }
    void SetTitleText(const QString& Value) { FTitleText = Value; }
    TVideoUIState Look() const { return FLook; }
    TStateImg StateImg() const { return FStateImg; }
    const QString& StateText() const { return FStateText; }
    int ProgressMaximum() const { return FProgressMaximum; }
    int ProgressPosition() const { return FProgressPosition; }
    const QString& FormatCaption() const { return FFormatCaption; }
    const QString& SubtitleCaption() const { return FSubtitleCaption; }
    const QString& EncodingCaption() const { return FEncodingCaption; }
    bool DownloadBtnVisible() const { return FLook == usNormal; }
    bool StopBtnVisible() const { return FLook == usDownloading && FStopVisible; }
    bool DeleteBtnEnabled() const { return FLook == usNormal; }
    bool FormatBtnEnabled() const { return FLook == usNormal; }
    bool SubtitleBtnEnabled() const { return FLook == usNormal && FSubtitleEnabled; }
    // The conversion button follows the format button.
    bool EncodingBtnEnabled() const { return FormatBtnEnabled(); }

    // The preview picture: a file, or the bytes of one (from an export file); either may be empty.
    const QString& PreviewFile() const { return FPreviewFile; }
    const QByteArray& PreviewData() const { return FPreviewData; }
    void SetPreviewFile(const QString& Value) { FPreviewFile = Value; }
    void SetPreviewData(const QByteArray& Value) { FPreviewData = Value; }
    bool HasPreview() const { return !FPreviewFile.isEmpty() || !FPreviewData.isEmpty(); }
    // Names the row's picture among all pictures of the run, for caches.
    quint64 Serial() const { return FSerial; }

    // The captions, hints and state texts of a row.
    static const QString kIdle;
    static const QString kSkipped;
    static const QString kFormatHint;
    static const QString kSubtitleHint;
    static const QString kEncodingHint;
    static const QString kDownloadHint;
    static const QString kStopHint;
    static const QString kDeleteHint;

private:
    void HandleDownloadProgress(const TProgressData& ProgressData, const QString& StateMsg);
    void HandleDownloadState(const QString& StateMsg);
    void HandleDownloadDone(bool Success, const QString& ErrorMsg);
    void HandleDownloadSkipped();
    void HandleDownloadUpdateUIState(TVideoUIState UIState);
    void Changed();
    // A callback for a chooser that does nothing once the row is gone.
    template <typename F> auto Guarded(F Handler);

    IVideoRowHost& FHost;
    std::unique_ptr<TDownloadProcess> FDownloadProcess;
    int FItemIndex = 0;
    QList<TInterfaceFormat*> FInterfaceFormats;
    int FSelectedFormatIndex = 0;
    QList<TSubtitleItem> FSubtitles;
    int FSelectedSubtitleIndex = 0;
    std::vector<const TEncodingTemplate*> FEncodingTemplates;
    int FSelectedEncodingIndex = 0;

    QString FTitleText;
    TVideoUIState FLook = usNormal;
    bool FStopVisible = false;
    bool FSubtitleEnabled = true;
    TStateImg FStateImg = siIdle;
    QString FStateText;
    int FProgressMaximum = 100;
    int FProgressPosition = 0;
    QString FFormatCaption;
    QString FSubtitleCaption;
    QString FEncodingCaption;
    QString FPreviewFile;
    QByteArray FPreviewData;
    quint64 FSerial;
    // Cleared by the destructor; callbacks held by the choosers look at it.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
