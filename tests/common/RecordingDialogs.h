#pragma once

#include "model/Types.EncodingTemplates.h"
#include "model/Types.IntefaceFormat.h"
#include "model/Types.SubtitleItem.h"
#include "videolist/ui/UI.VideoRowDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What only a window does for a row, answered by the test. Each question is recorded and answered
// from Answers (No when none is left). Each chooser records what it offered ("format 1 of 3") and
// its entries' captions, and keeps what a pick calls; with PickAtOnce set it picks that entry
// itself. "Part of the video" and "Show the command" record what they were opened with.
class TRecordingDialogs : public IVideoRowDialogs {
public:
    QStringList Questions;
    QList<bool> Answers;
    QStringList Opened;
    QStringList ChooserEntries;
    int ChooserIndex = -1;
    TSelected Selected;
    std::optional<int> PickAtOnce;
    qint64 PartDuration = -1;
    TTimeRange PartShown;
    TPartSelected PickPart;
    QString CommandShown;

    bool Ask(const QString& Question) override
    {
        Questions.append(Question);
        return !Answers.isEmpty() && Answers.takeFirst();
    }
    void OpenFormatSelection(const QList<TInterfaceFormat*>& Formats, int Index, TSelected Chosen) override
    {
        QStringList entries;
        for (const TInterfaceFormat* format : Formats)
            entries.append(format->Text());
        Chooser(QStringLiteral("format"), entries, Index, std::move(Chosen));
    }
    void OpenSubtitleSelection(const QList<TSubtitleItem>& Subtitles, int Index, TSelected Chosen) override
    {
        QStringList entries;
        for (const TSubtitleItem& subtitle : Subtitles)
            entries.append(subtitle.DisplayName);
        Chooser(QStringLiteral("subtitle"), entries, Index, std::move(Chosen));
    }
    void OpenEncodingSelection(const std::vector<const TEncodingTemplate*>& Templates, int Index,
                               TSelected Chosen) override
    {
        QStringList entries;
        for (const TEncodingTemplate* entry : Templates)
            entries.append(entry->Title());
        Chooser(QStringLiteral("conversion"), entries, Index, std::move(Chosen));
    }
    void OpenPartSelection(qint64 Duration, const TTimeRange& Part, TPartSelected Chosen) override
    {
        Opened.append(QStringLiteral("part of %1 s").arg(Duration));
        PartDuration = Duration;
        PartShown = Part;
        PickPart = std::move(Chosen);
    }
    void OpenPresetSelection(const QStringList& Names, int Index, TSelected Chosen) override
    {
        Chooser(QStringLiteral("preset"), Names, Index, std::move(Chosen));
    }
    void ShowCommand(const QString& Title, const QString& Text) override
    {
        Opened.append(QStringLiteral("command of ") + Title);
        CommandShown = Text;
    }

private:
    void Chooser(const QString& Kind, const QStringList& Entries, int Index, TSelected Chosen)
    {
        Opened.append(QStringLiteral("%1 %2 of %3").arg(Kind).arg(Index).arg(Entries.size()));
        ChooserEntries = Entries;
        ChooserIndex = Index;
        Selected = std::move(Chosen);
        if (PickAtOnce)
            Selected(*PickAtOnce);
    }
};
