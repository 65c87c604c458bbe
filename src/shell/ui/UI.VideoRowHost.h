#pragma once

#include "model/Types.Enums.h"
#include "model/Types.SubtitleItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class IDownloadHost;
class IUserInteraction;
class TEncodingTemplate;
class TInterfaceFormat;
class TSettingsManager;

// What a video row needs from the main window. The row knows nothing else of it, so a row can be
// tested with a small host of its own.
class IVideoRowHost {
public:
    using TSelected = std::function<void(int Index)>;

    virtual ~IVideoRowHost() = default;

    virtual TSettingsManager& SettingsStore() = 0;
    // What the row's download process asks the main window.
    virtual IDownloadHost& DownloadHost() = 0;
    virtual IUserInteraction& Interaction() = 0;

    // Builds the command steps of row ItemIndex into its download process; false with the reason.
    virtual bool PrepareCommandline(int ItemIndex, QString& ErrorMsg, bool IsBatchMode) = 0;
    virtual void DeleteVideoUIItem(int Index) = 0;
    virtual void UpdateSelectedFormat(int ItemIndex, int SelectedFormatIndex) = 0;
    virtual void UpdateSelectedSubtitle(int ItemIndex, int SelectedSubtitleIndex) = 0;
    virtual bool EnableSubtitleList(int ItemIndex) = 0;
    virtual void UpdateUIItemEncodingTemplates(int Index) = 0;
    virtual bool IsBatchDownloadMode() const = 0;
    virtual void IncreaseBatchModeSuccessCount() = 0;
    virtual void IncreaseBatchModeErrorCount() = 0;
    virtual void IncreaseBatchModeSkippedCount() = 0;
    virtual void AddToLog(const QString& Msg, TLogType LogType) = 0;

    // The three choosers: filled with the list and the current index; every pick calls Selected.
    virtual void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Selected) = 0;
    virtual void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Selected) = 0;
    virtual void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                                       TSelected Selected) = 0;

    // Row ItemIndex shows something new: its look, icon, texts, bar or choices.
    virtual void RowChanged(int ItemIndex) = 0;
};
