#include "shell/ui/UI.Main.h"

#include "base/Utils.UserInteraction.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Utils.CommonChoices.h"
#include "shell/Main.Session.h"
#include "shell/Manager.BatchModeLaunch.h"
#include "shell/ui/UI.VideoListModel.h"
#include "shell/ui/UI.VideoListView.h"
#include "shell/ui/UI.VideoUIItem.h"

#include <QSet>

#include <utility>

// ---------------------------------------------------------------------------------------------
// Several rows at once

using TPart = TVideoRowLayout::TPart;

namespace {

QList<quint64> Serials(const QList<TVideoUIItem*>& Items)
{
    QList<quint64> serials;
    for (const TVideoUIItem* item : Items)
        serials.append(item->Serial());
    return serials;
}

// Each pick reaches the rows selected when the chooser opened that can still take it, found by
// their serial numbers: a row that went meanwhile is left out.
template <class TApply>
void ForEachRow(TVideoListModel& List, const QList<quint64>& RowSerials, TPart Part, TApply Apply)
{
    for (const quint64 serial : RowSerials) {
        const int row = List.IndexOfSerial(serial);
        if (row < 0)
            continue;
        TVideoUIItem& item = List.Item(row);
        if (TVideoRowLayout::IsEnabled(item, Part))
            Apply(item);
    }
}

} // namespace

QList<TVideoUIItem*> TMainForm::SelectedItems(TPart Part) const
{
    QList<TVideoUIItem*> items;
    for (const int row : FVideoList->SelectedRows()) {
        TVideoUIItem& item = FVideoListModel->Item(row);
        if (TVideoRowLayout::IsVisible(item, Part) && TVideoRowLayout::IsEnabled(item, Part))
            items.append(&item);
    }
    return items;
}

void TMainForm::SelectionPressed(int Row, TPart Part)
{
    if (Row < 0 || Row >= FVideoListModel->Count() || !FVideoList->isEnabled())
        return;
    const quint64 pressed = FVideoListModel->Item(Row).Serial();
    switch (Part) {
    case TPart::FormatBtn: OpenCommonFormatSelection(pressed); break;
    case TPart::SubtitleBtn: OpenCommonSubtitleSelection(pressed); break;
    case TPart::EncodingBtn: OpenCommonEncodingSelection(pressed); break;
    case TPart::DownloadBtn: DownloadSelection(); break;
    case TPart::DeleteBtn: DeleteSelection(); break;
    default: break;
    }
}

void TMainForm::OpenCommonFormatSelection(quint64 Pressed)
{
    const QList<TVideoUIItem*> items = SelectedItems(TPart::FormatBtn);
    std::vector<TVideoInfo*> videos;
    for (TVideoUIItem* item : items)
        videos.push_back(&item->Video());
    const TInterfaceFormatList& catalogue = FSession.FormatDataAccess().InterfaceFormats();
    const QList<TInterfaceFormat*> formats = TCommonChoices::Formats(videos, catalogue);
    // What a pick means, kept apart from the rows' own formats, which go with their rows.
    QList<std::pair<qint32, TInterfaceFormatType>> entries;
    for (const TInterfaceFormat* format : formats)
        entries.append({format->Index(), format->InterfaceFormatType()});
    int current = 0;
    const int pressed = FVideoListModel->IndexOfSerial(Pressed);
    if (const TInterfaceFormat* chosen = pressed >= 0 ? FVideoListModel->Info(pressed).SelectedFormat() : nullptr)
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].first == chosen->Index())
                current = static_cast<int>(i);
    OpenFormatSelection(formats, current, [this, serials = Serials(items), entries](int Index) {
        if (Index < 0 || Index >= entries.size())
            return;
        const TInterfaceFormatList& formatCatalogue = FSession.FormatDataAccess().InterfaceFormats();
        ForEachRow(*FVideoListModel, serials, TPart::FormatBtn, [&](TVideoUIItem& Item) {
            const int own =
                TCommonChoices::FormatFor(Item.Video(), entries[Index].first, entries[Index].second, formatCatalogue);
            if (own >= 0 && own != Item.Video().SelectedFormatIndex())
                Item.HandleFormatSelected(own);
        });
    });
}

void TMainForm::OpenCommonSubtitleSelection(quint64 Pressed)
{
    const QList<TVideoUIItem*> items = SelectedItems(TPart::SubtitleBtn);
    std::vector<TVideoInfo*> videos;
    for (TVideoUIItem* item : items)
        videos.push_back(&item->Video());
    const QList<TSubtitleItem> subtitles = TCommonChoices::Subtitles(videos, FSession.KnownLangCodes());
    int current = 0;
    const int pressed = FVideoListModel->IndexOfSerial(Pressed);
    if (pressed >= 0) {
        TSubtitleItem chosen;
        FVideoListModel->Info(pressed).SelectedSubtite(chosen);
        for (qsizetype i = 0; i < subtitles.size(); ++i)
            if (subtitles[i].Code == chosen.Code)
                current = static_cast<int>(i);
    }
    OpenSubtitleSelection(subtitles, current, [this, serials = Serials(items), subtitles](int Index) {
        if (Index < 0 || Index >= subtitles.size())
            return;
        ForEachRow(*FVideoListModel, serials, TPart::SubtitleBtn, [&](TVideoUIItem& Item) {
            const int own = TCommonChoices::SubtitleFor(Item.Video(), subtitles[Index]);
            if (own >= 0 && own != Item.Video().SelectedSubtitleIndex())
                Item.HandleSubtitleSelected(own);
        });
    });
}

void TMainForm::OpenCommonEncodingSelection(quint64 Pressed)
{
    const QList<TVideoUIItem*> items = SelectedItems(TPart::EncodingBtn);
    std::vector<std::vector<const TEncodingTemplate*>> offered;
    for (const TVideoUIItem* item : items)
        offered.push_back(item->EncodingTemplates());
    // The catalogue's templates live as long as the program.
    const std::vector<const TEncodingTemplate*> templates =
        TCommonChoices::Templates(offered, FSession.EncodingTemplateDataAccess().Templates());
    int current = 0;
    const int pressed = FVideoListModel->IndexOfSerial(Pressed);
    if (const TEncodingTemplate* chosen =
            pressed >= 0 ? FVideoListModel->Item(pressed).SelectedEncodingTemplate() : nullptr)
        for (size_t i = 0; i < templates.size(); ++i)
            if (templates[i]->Id() == chosen->Id())
                current = static_cast<int>(i);
    OpenEncodingSelection(templates, current, [this, serials = Serials(items), templates](int Index) {
        if (Index < 0 || static_cast<size_t>(Index) >= templates.size())
            return;
        ForEachRow(*FVideoListModel, serials, TPart::EncodingBtn, [&](TVideoUIItem& Item) {
            const int own =
                TCommonChoices::TemplateFor(Item.EncodingTemplates(), *templates[static_cast<size_t>(Index)]);
            if (own >= 0 && own != Item.SelectedEncodingIndex())
                Item.HandleEncodingSelected(own);
        });
    });
}

void TMainForm::DownloadSelection()
{
    if (IsBatchDownloadMode())
        return;
    QSet<quint64> chosen;
    for (const TVideoUIItem* item : SelectedItems(TPart::DownloadBtn))
        chosen.insert(item->Serial());
    if (chosen.isEmpty())
        return;
    // The selected rows download as a batch does: no more at once than the settings allow.
    FDownloadThreadCount = FSession.SettingsManager().Settings().ProcessCount;
    if (!FBatchModeLaunchManager->QueueAndLaunch(FDownloadThreadCount, [this, chosen](int ItemIndex) {
            return chosen.contains(FVideoListModel->Item(ItemIndex).Serial());
        }))
        FInteraction.MessageBox(QStringLiteral("Unable to start batch download. Perhaps all items are already active."),
                                QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

void TMainForm::DeleteSelection()
{
    const QList<TVideoUIItem*> items = SelectedItems(TPart::DeleteBtn);
    if (items.isEmpty())
        return;
    const QString question = items.size() == 1
                                 ? QStringLiteral("Are you sure you want to delete this?")
                                 : QStringLiteral("Are you sure you want to delete these %1 videos?").arg(items.size());
    const QList<quint64> serials = Serials(items);
    if (FInteraction.MessageBox(question, QStringLiteral("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    // Found again after the question: the list may have changed while it was asked.
    for (const quint64 serial : serials) {
        const int row = FVideoListModel->IndexOfSerial(serial);
        if (row >= 0 && FVideoListModel->Item(row).DeleteBtnEnabled())
            FVideoListModel->Remove(row);
    }
}
