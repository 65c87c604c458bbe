/*
 * Acts on several selected rows at once when a button on one of them is pressed. SelectedSerials
 * turns the view's selected rows into the serials of the rows that can take the pressed part.
 * SelectionPressed sends a chooser button to TVideoListChoices, whose offer the matching
 * Open...Selection method shows. It sends Download to DownloadSelection, which hands the serials
 * to LaunchBatch as a filter. It sends Delete to DeleteSelection, which asks once and then finds
 * each row again by its serial before removing it.
 */
#include "shell/ui/UI.Main.h"

#include "videolist/ui/UI.VideoListChoices.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QSet>

// ---------------------------------------------------------------------------------------------
// Several rows at once

using TPart = TVideoRowLayout::TPart;

QList<quint64> TMainForm::SelectedSerials(TPart Part) const
{
    QList<quint64> serials;
    for (const int row : FVideoList->SelectedRows()) {
        const TVideoUIItem& item = FList.Item(row);
        // A row counts only when the pressed part is both visible and enabled on it. For example,
        // with rows 2, 5 and 7 selected and Delete disabled on row 5, the result holds the serials
        // of rows 2 and 7, in the order SelectedRows gives them.
        if (TVideoRowLayout::IsVisible(item, Part) && TVideoRowLayout::IsEnabled(item, Part))
            serials.append(item.Serial());
    }
    return serials;
}

void TMainForm::SelectionPressed(int Row, TPart Part)
{
    // A row index outside the list, or a press on a list that is disabled, does nothing.
    if (Row < 0 || Row >= FList.Count() || !FVideoList->isEnabled())
        return;
    // What the selected rows have in common, the pressed row's choice marked.
    const auto choices = [&] { return TVideoListChoices(FList, SelectedSerials(Part), FList.Item(Row).Serial()); };
    // The choices are built only in the chooser cases, so Download, Delete and any other part
    // never pay for them.
    switch (Part) {
    case TPart::FormatBtn: {
        const auto offer = choices().Formats();
        OpenFormatSelection(offer.Entries, offer.Current, offer.Pick);
        break;
    }
    case TPart::SubtitleBtn: {
        const auto offer = choices().Subtitles();
        OpenSubtitleSelection(offer.Entries, offer.Current, offer.Pick);
        break;
    }
    case TPart::EncodingBtn: {
        const auto offer = choices().Templates();
        OpenEncodingSelection(offer.Entries, offer.Current, offer.Pick);
        break;
    }
    case TPart::PresetBtn: {
        const auto offer = choices().Presets();
        OpenPresetSelection(offer.Entries, offer.Current, offer.Pick);
        break;
    }
    case TPart::PartBtn: {
        const auto offer = choices().Parts();
        // The part chooser gets the video's duration and the current time range instead of a list
        // of entries.
        OpenPartSelection(offer.Duration, offer.Current, offer.Pick);
        break;
    }
    case TPart::DownloadBtn: DownloadSelection(); break;
    case TPart::DeleteBtn: DeleteSelection(); break;
    default: break;
    }
}

void TMainForm::DownloadSelection()
{
    // While the whole list runs in batch download mode, a selection launch does nothing.
    if (FList.IsBatchDownloadMode())
        return;
    const QList<quint64> serials = SelectedSerials(TPart::DownloadBtn);
    if (serials.isEmpty())
        return;
    // The selected rows download as a batch does: no more at once than the settings allow.
    LaunchBatch([this, chosen = QSet<quint64>(serials.begin(), serials.end())](int ItemIndex) {
        // The serials are copied into a set, so each item index LaunchBatch asks about costs one
        // hash lookup.
        return chosen.contains(FList.Item(ItemIndex).Serial());
    });
}

void TMainForm::DeleteSelection()
{
    const QList<quint64> serials = SelectedSerials(TPart::DeleteBtn);
    if (serials.isEmpty())
        return;
    // A single row gets its own wording. For several rows, the count goes in as the %n argument so
    // that translations can choose the plural form.
    const QString question = serials.size() == 1 ? tr("Are you sure you want to delete this?")
                                                 : tr("Are you sure you want to delete these %n videos?", nullptr,
                                                      static_cast<int>(serials.size()));
    if (!Ask(question))
        return;
    // Found again after the question: the list may have changed while it was asked.
    for (const quint64 serial : serials) {
        const int row = FList.IndexOfSerial(serial);
        // A row removed meanwhile gives -1 and is skipped. A row whose Delete has become disabled
        // is kept.
        if (row >= 0 && FList.Item(row).DeleteBtnEnabled())
            FList.Remove(row);
    }
}
