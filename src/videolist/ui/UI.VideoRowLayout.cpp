#include "videolist/ui/UI.VideoRowLayout.h"

#include "base/Utils.BidiIsolate.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.TimeRange.h"
#include "model/Utils.LanguageNames.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

constexpr int kMargin = 3;
constexpr int kPreviewWidth = 89;
constexpr int kPreviewHeight = 69;
// A caption leaves this much of its button to the frame, as the styles draw it.
constexpr int kCaptionPadding = 12;
constexpr int kButtonHeight = 24;
constexpr int kChooserGap = 4;
// The shares of the choosers' line, in the order of kChoosers: the part's times are short.
constexpr int kChooserShares[] = {3, 3, 2, 3, 3};
constexpr int kStateImgWidth = 30;
constexpr int kStateImgHeight = 18;
constexpr int kProgressWidth = 120;
constexpr int kProgressHeight = 14;
constexpr int kMarkSize = 18;

// The most a chooser asks for its own captions: a long name must not squeeze the others.
constexpr int kMaxChooserNeed = 260;

// The choosers share the line from Left to Right: each first gets what it needs, the rest of the
// line goes by their shares; on a line too short for their needs they shrink alike, each at least
// the narrowest a chooser gets, and on a row too narrow for that they run on past Right rather
// than over each other.
QRect ChooserRect(TVideoRowLayout::TPart Part, int Left, int Right, int Top, const TVideoRowLayout::TFit& Fit)
{
    constexpr int count = int(std::size(kChooserShares));
    const int shares = std::accumulate(std::begin(kChooserShares), std::end(kChooserShares), 0);
    const int room = qMax(0, Right - Left + 1 - (count - 1) * kChooserGap);
    int needs = 0;
    for (int i = 0; i < count; ++i)
        needs += qMax(TVideoRowLayout::kMinChooserWidth, Fit.Choosers[size_t(i)]);
    int start = Left;
    for (int i = 0; i < count; ++i) {
        const int need = qMax(TVideoRowLayout::kMinChooserWidth, Fit.Choosers[size_t(i)]);
        const int width = needs <= room ? need + (room - needs) * kChooserShares[i] / shares
                                        : qMax(TVideoRowLayout::kMinChooserWidth, room * need / needs);
        if (TVideoRowLayout::kChoosers[i] == Part)
            return QRect(start, Top, width, kButtonHeight);
        start += width + kChooserGap;
    }
    return QRect();
}

} // namespace

QRect TVideoRowLayout::PartRect(TPart Part, const QRect& Row, const TFit& Fit)
{
    const QRect rect = LeftToRightRect(Part, Row, Fit);
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || rect.isNull())
        return rect;
    // The same distance from the right edge as from the left one.
    return QRect(Row.left() + Row.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

TVideoRowLayout::TFit TVideoRowLayout::Fit(const QFontMetrics& Metrics, const QStringList& FormatTitles)
{
    // A pixel to spare on each side: rounding in the style must not cut the last letter.
    const auto need = [&Metrics](const QStringList& Captions) {
        int widest = 0;
        for (const QString& caption : Captions)
            widest = qMax(widest, Metrics.horizontalAdvance(caption));
        return widest + kCaptionPadding + 2;
    };
    TFit fit;
    fit.Column = qMax(kMinColumnWidth, need({Name(TPart::DownloadBtn), Name(TPart::StopBtn), Name(TPart::DeleteBtn)}));
    for (size_t i = 0; i < std::size(kChoosers); ++i) {
        QStringList captions;
        switch (kChoosers[i]) {
        case TPart::PresetBtn: captions = TVideoUIItem::BuiltInPresetCaptions(); break;
        case TPart::FormatBtn: captions = FormatTitles; break;
        // A plain sentence: translated as it is, without the rows' table of filled-in sentences,
        // which the start would otherwise build for nothing.
        case TPart::PartBtn:
            captions = {QCoreApplication::translate("TVideoRow", TTimeRange::kWholeVideo.toUtf8().constData())};
            break;
        case TPart::SubtitleBtn: captions = {TLanguageNames::Shown(TSubtitleItem())}; break;
        case TPart::EncodingBtn: captions = {TEncodingTemplate::ShownDoNotConvert()}; break;
        default: break;
        }
        fit.Choosers[i] = qMin(kMaxChooserNeed, need(captions));
    }
    return fit;
}

QString TVideoRowLayout::FittedCaption(const QString& Caption, const QRect& Rect, const QFontMetrics& Metrics)
{
    return Metrics.elidedText(Caption, Qt::ElideRight, Rect.width() - kCaptionPadding);
}

QRect TVideoRowLayout::LeftToRightRect(TPart Part, const QRect& Row, const TFit& Fit)
{
    const int left = Row.left() + kMargin + kPreviewWidth + 6;
    const int column = Row.right() - kMargin - Fit.Column + 1;
    const int middle = column - 6;
    const int top = Row.top();
    switch (Part) {
    case TPart::None: return QRect();
    case TPart::Preview: return QRect(Row.left() + kMargin, top + kMargin, kPreviewWidth, kPreviewHeight);
    case TPart::Title: return QRect(QPoint(left, top + 3), QPoint(middle, top + 20));
    case TPart::PresetBtn:
    case TPart::FormatBtn:
    case TPart::PartBtn:
    case TPart::SubtitleBtn:
    case TPart::EncodingBtn: return ChooserRect(Part, left, middle, top + 23, Fit);
    case TPart::StateImg: return QRect(left, top + 52, kStateImgWidth, kStateImgHeight);
    case TPart::StateLabel:
        return QRect(
            QPoint(left + kStateImgWidth + 4, top + 52),
            QPoint(qMax(left + kStateImgWidth + 40, middle - kProgressWidth - 6), top + 52 + kStateImgHeight - 1));
    case TPart::ProgressBar: return QRect(middle - kProgressWidth + 1, top + 54, kProgressWidth, kProgressHeight);
    case TPart::DownloadBtn:
    case TPart::StopBtn: return QRect(column, top + kMargin, Fit.Column, kButtonHeight + 4);
    case TPart::DeleteBtn: return QRect(column, top + kRowHeight - kMargin - kButtonHeight, Fit.Column, kButtonHeight);
    case TPart::DownloadedMark: {
        const QRect preview = LeftToRightRect(TPart::Preview, Row, Fit);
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
    case TPart::DownloadedMark: return Item.DownloadedBefore();
    default: return true;
    }
}

bool TVideoRowLayout::IsEnabled(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::PresetBtn: return Item.PresetBtnEnabled();
    case TPart::FormatBtn: return Item.FormatBtnEnabled();
    case TPart::PartBtn: return Item.PartBtnEnabled();
    case TPart::SubtitleBtn: return Item.SubtitleBtnEnabled();
    case TPart::EncodingBtn: return Item.EncodingBtnEnabled();
    case TPart::DeleteBtn: return Item.DeleteBtnEnabled();
    case TPart::None: return false;
    default: return true;
    }
}

TVideoRowLayout::TPart TVideoRowLayout::PartAt(const TVideoUIItem& Item, const QRect& Row, const TFit& Fit,
                                               const QPoint& Point)
{
    // Buttons first: they lie on top of nothing else, but checking them first keeps it so.
    for (const TPart part : kButtons)
        if (IsVisible(Item, part) && PartRect(part, Row, Fit).contains(Point))
            return part;
    for (const TPart part :
         {TPart::DownloadedMark, TPart::Preview, TPart::Title, TPart::StateImg, TPart::StateLabel, TPart::ProgressBar})
        if (IsVisible(Item, part) && PartRect(part, Row, Fit).contains(Point))
            return part;
    return TPart::None;
}

QString TVideoRowLayout::Caption(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::PresetBtn: return Item.PresetCaption();
    case TPart::FormatBtn: return Item.FormatCaption();
    case TPart::PartBtn: return TVideoUIItem::Shown(Item.PartCaption());
    case TPart::SubtitleBtn: return Item.SubtitleCaption();
    case TPart::EncodingBtn: return Item.EncodingCaption();
    case TPart::Title: return Item.TitleText();
    case TPart::StateLabel: return Item.ShownStateText();
    default: return Name(Part);
    }
}

QString TVideoRowLayout::Name(TPart Part)
{
    switch (Part) {
    case TPart::None: return QString();
    case TPart::Preview: return tr("Preview", "a video row's picture");
    case TPart::Title: return tr("Title", "a video row's title");
    case TPart::PresetBtn: return tr("Preset", "a video row's chooser of the preset");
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
    return std::find(std::begin(kChoosers), std::end(kChoosers), Part) != std::end(kChoosers);
}

QString TVideoRowLayout::Hint(const TVideoUIItem& Item, TPart Part)
{
    switch (Part) {
    case TPart::PresetBtn: return TVideoUIItem::PresetHint();
    case TPart::FormatBtn: return TVideoUIItem::Shown(TVideoUIItem::kFormatHint);
    case TPart::PartBtn:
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

QString TVideoRowLayout::ToolTip(const TVideoUIItem& Item, TPart Part)
{
    QString text = Hint(Item, Part);
    if (IsChooser(Part))
        text = Caption(Item, Part) + QLatin1Char('\n') + text;
    // Only these hold outside text (the engine's, a format's or a preset's name).
    if (text.isEmpty() || (!IsChooser(Part) && Part != TPart::StateLabel))
        return text;
    // The state text holds the engine's words: isolated, they keep their own direction.
    if (Part == TPart::StateLabel)
        text = BidiIsolate(text);
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

bool TVideoRowLayout::Press(TVideoUIItem& Item, TPart Part)
{
    if (!IsButton(Part) || !IsVisible(Item, Part) || !IsEnabled(Item, Part))
        return false;
    switch (Part) {
    case TPart::PresetBtn: Item.PresetBtnClick(); break;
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
