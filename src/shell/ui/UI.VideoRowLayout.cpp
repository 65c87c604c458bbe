/*
 * Lays out the fixed parts of a video row inside the row's rectangle and mirrors them for
 * right-to-left layouts. It also finds the part under a point, tells from the row's state whether
 * a part is visible or enabled, and gives each part a caption, name and hint. Press runs the row's
 * click handler only for a button that is both visible and enabled. PartAt and Press share the
 * visibility and enabled checks, so a hidden or disabled button can be neither hit nor pressed.
 */
#include "shell/ui/UI.VideoRowLayout.h"

#include "shell/ui/UI.VideoUIItem.h"

#include <QGuiApplication>

namespace {

constexpr int kMargin = 3;
constexpr int kPreviewWidth = 89;
constexpr int kPreviewHeight = 69;
constexpr int kColumnWidth = 84;
constexpr int kButtonHeight = 24;
constexpr int kChooserWidth = 150;
constexpr int kPartWidth = 110;
constexpr int kStateImgWidth = 30;
constexpr int kStateImgHeight = 18;
constexpr int kProgressWidth = 120;
constexpr int kProgressHeight = 14;
constexpr int kMarkSize = 18;

} // namespace

QRect TVideoRowLayout::PartRect(TPart Part, const QRect& Row)
{
    const QRect rect = LeftToRightRect(Part, Row);
    // A null rectangle, as for None, is returned unmirrored.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || rect.isNull())
        return rect;
    // The same distance from the right edge as from the left one.
    return QRect(Row.left() + Row.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

QRect TVideoRowLayout::LeftToRightRect(TPart Part, const QRect& Row)
{
    // The text area starts after the margin, the preview and a gap of 6. For a row whose left edge
    // is 0, left is 0 + 3 + 89 + 6 = 98.
    const int left = Row.left() + kMargin + kPreviewWidth + 6;
    // The right column is 84 wide and ends one margin before the right edge. For a row ending at
    // 799, it spans 799 - 3 - 84 + 1 = 713 to 796, and middle is 707.
    const int column = Row.right() - kMargin - kColumnWidth + 1;
    const int middle = column - 6;
    const int top = Row.top();
    switch (Part) {
    case TPart::None: return QRect();
    case TPart::Preview: return QRect(Row.left() + kMargin, top + kMargin, kPreviewWidth, kPreviewHeight);
    case TPart::Title: return QRect(QPoint(left, top + 3), QPoint(middle, top + 20));
    case TPart::FormatBtn: return QRect(left, top + 23, kChooserWidth, kButtonHeight);
    // This starts after the format chooser and a gap of 4: 98 + 154 = 252.
    case TPart::PartBtn: return QRect(left + kChooserWidth + 4, top + 23, kPartWidth, kButtonHeight);
    case TPart::SubtitleBtn:
        // With left 98, this is 98 + 150 + 110 + 8 = 366.
        return QRect(left + kChooserWidth + kPartWidth + 8, top + 23, kChooserWidth, kButtonHeight);
    case TPart::EncodingBtn: {
        // With left 98, start is 98 + 308 + 110 + 4 = 520. The right edge is at least start + 40,
        // so a narrow row still gets a button; with middle 707 it spans 520 to 707.
        const int start = left + 2 * (kChooserWidth + 4) + kPartWidth + 4;
        return QRect(QPoint(start, top + 23), QPoint(qMax(start + 40, middle), top + 23 + kButtonHeight - 1));
    }
    case TPart::StateImg: return QRect(left, top + 52, kStateImgWidth, kStateImgHeight);
    case TPart::StateLabel:
        // The label fills the space between the state picture and the progress bar. With middle
        // 707 its right edge is 707 - 120 - 6 = 581, but never less than left + 70.
        return QRect(
            QPoint(left + kStateImgWidth + 4, top + 52),
            QPoint(qMax(left + kStateImgWidth + 40, middle - kProgressWidth - 6), top + 52 + kStateImgHeight - 1));
    // The bar ends at middle: 707 - 120 + 1 = 588 to 707.
    case TPart::ProgressBar: return QRect(middle - kProgressWidth + 1, top + 54, kProgressWidth, kProgressHeight);
    case TPart::DownloadBtn:
    // Download and Stop share one rectangle. Download shows only in the normal look and Stop only
    // while downloading, so at most one is visible.
    case TPart::StopBtn: return QRect(column, top + kMargin, kColumnWidth, kButtonHeight + 4);
    case TPart::DeleteBtn:
        return QRect(column, top + kRowHeight - kMargin - kButtonHeight, kColumnWidth, kButtonHeight);
    case TPart::DownloadedMark: {
        const QRect preview = LeftToRightRect(TPart::Preview, Row);
        // The mark sits 1 inside the preview's bottom-right corner. With the preview at 3..91 by
        // 3..71, it covers 72..89 by 52..69.
        return QRect(preview.right() - kMarkSize - 1, preview.bottom() - kMarkSize - 1, kMarkSize, kMarkSize);
    }
    }
    return QRect();
}

bool TVideoRowLayout::IsButton(TPart Part)
{
    for (const TPart button : kButtons)
        if (button == Part)
            return true;
    return false;
}

bool TVideoRowLayout::IsVisible(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::None: return false;
    case TPart::DownloadBtn: return Item.DownloadBtnVisible();
    case TPart::StopBtn: return Item.StopBtnVisible();
    // The mark shows only for a video downloaded before; other parts outside the switch are always
    // visible.
    case TPart::DownloadedMark: return Item.DownloadedBefore();
    default: return true;
    }
}

bool TVideoRowLayout::IsEnabled(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::FormatBtn: return Item.FormatBtnEnabled();
    case TPart::PartBtn: return Item.PartBtnEnabled();
    case TPart::SubtitleBtn: return Item.SubtitleBtnEnabled();
    case TPart::EncodingBtn: return Item.EncodingBtnEnabled();
    case TPart::DeleteBtn: return Item.DeleteBtnEnabled();
    case TPart::None: return false;
    // Parts not listed, including Download and Stop, count as enabled; whether they can be pressed
    // depends on their visibility.
    default: return true;
    }
}

TVideoRowLayout::TPart TVideoRowLayout::PartAt(const TVideoUIItem& Item, const QRect& Row, const QPoint& Point)
{
    // Buttons first: they lie on top of nothing else, but checking them first keeps it so.
    for (const TPart part : kButtons)
        if (IsVisible(Item, part) && PartRect(part, Row).contains(Point))
            return part;
    // The mark comes before the preview because it lies inside it. A point over a hidden button,
    // such as Download during a download, falls through here and gives None if nothing else
    // contains it.
    for (const TPart part :
         {TPart::DownloadedMark, TPart::Preview, TPart::Title, TPart::StateImg, TPart::StateLabel, TPart::ProgressBar})
        if (IsVisible(Item, part) && PartRect(part, Row).contains(Point))
            return part;
    return TPart::None;
}

QString TVideoRowLayout::Caption(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::FormatBtn: return Item.FormatCaption();
    case TPart::PartBtn: return Item.PartCaption();
    case TPart::SubtitleBtn: return Item.SubtitleCaption();
    case TPart::EncodingBtn: return Item.EncodingCaption();
    case TPart::Title: return Item.TitleText();
    case TPart::StateLabel: return Item.ShownStateText();
    // Parts without a caption of their own fall back to their name.
    default: return Name(Part);
    }
}

QString TVideoRowLayout::Name(TPart Part)
{
    switch (Part) {
    case TPart::None: return QString();
    case TPart::Preview: return tr("Preview", "a video row's picture");
    case TPart::Title: return tr("Title", "a video row's title");
    case TPart::FormatBtn: return tr("Format", "a video row's chooser of the format");
    case TPart::PartBtn: return tr("Part", "a video row's chooser of the part of the video");
    case TPart::SubtitleBtn: return tr("Subtitle", "a video row's chooser of the subtitle");
    case TPart::EncodingBtn: return tr("Conversion", "a video row's chooser of the conversion");
    case TPart::StateImg: return tr("State", "a video row's state picture");
    case TPart::StateLabel: return tr("State text", "a video row's state text");
    case TPart::ProgressBar: return tr("Progress", "a video row's progress bar");
    case TPart::DownloadBtn: return tr("Download", "a video row's button");
    case TPart::StopBtn: return tr("Stop", "a video row's button");
    case TPart::DeleteBtn: return tr("Delete", "a video row's button");
    case TPart::DownloadedMark: return TVideoUIItem::Shown(TVideoUIItem::kDownloadedBefore);
    }
    return QString();
}

bool TVideoRowLayout::IsChooser(TPart Part)
{
    return Part == TPart::FormatBtn || Part == TPart::PartBtn || Part == TPart::SubtitleBtn ||
           Part == TPart::EncodingBtn;
}

QString TVideoRowLayout::Hint(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::FormatBtn: return TVideoUIItem::Shown(TVideoUIItem::kFormatHint);
    case TPart::PartBtn:
        // The hint depends on whether the row can cut parts.
        return TVideoUIItem::Shown(Item.CanCutParts() ? TVideoUIItem::kPartHint : TVideoUIItem::kPartOffHint);
    case TPart::SubtitleBtn: return TVideoUIItem::Shown(TVideoUIItem::kSubtitleHint);
    case TPart::EncodingBtn: return TVideoUIItem::Shown(TVideoUIItem::kEncodingHint);
    case TPart::DownloadBtn: return TVideoUIItem::Shown(TVideoUIItem::kDownloadHint);
    case TPart::StopBtn: return TVideoUIItem::Shown(TVideoUIItem::kStopHint);
    case TPart::DeleteBtn: return TVideoUIItem::Shown(TVideoUIItem::kDeleteHint);
    // The engine's reason of a failure, or what a finished download did and could not do.
    case TPart::StateLabel: return TVideoUIItem::Shown(Item.StateHint());
    case TPart::DownloadedMark: return TVideoUIItem::Shown(TVideoUIItem::kDownloadedBefore);
    default: return QString();
    }
}

bool TVideoRowLayout::Press(TVideoUIItem& Item, TPart Part)
{
    // A part that is not a button, or a button that is hidden or disabled, returns false and calls
    // no handler.
    if (!IsButton(Part) || !IsVisible(Item, Part) || !IsEnabled(Item, Part))
        return false;
    switch (Part) {
    case TPart::FormatBtn: Item.FormatBtnClick(); break;
    case TPart::PartBtn: Item.PartBtnClick(); break;
    case TPart::SubtitleBtn: Item.SubtitleBtnClick(); break;
    case TPart::EncodingBtn: Item.EncodingBtnClick(); break;
    case TPart::DownloadBtn: Item.DownloadBtnClick(); break;
    case TPart::StopBtn: Item.StopBtnClick(); break;
    case TPart::DeleteBtn: Item.DeleteBtnClick(); break;
    default: return false;
    }
    return true;
}
