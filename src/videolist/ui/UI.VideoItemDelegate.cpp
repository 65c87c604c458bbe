/*
 * Paints each video row from its item alone: background and selection tint, the preview in a black
 * box, the downloaded mark, the bold title, the visible buttons, the state icon and text, a
 * style-drawn progress bar and the focus frame. Every rectangle comes from PartRect, so painting
 * uses the same layout and fit as anything else that asks the delegate where a part is. SetHovered
 * and SetPressed only store an item address and a part, which PaintButton compares; nothing here
 * repaints when they change. Previews live in QPixmapCache under a key made from the item's
 * serial.
 */
#include "videolist/ui/UI.VideoItemDelegate.h"

#include "base/Utils.BidiIsolate.h"
#include "process/Utils.PreviewImage.h"

#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionProgressBar>

using TPart = TVideoRowLayout::TPart;

// A missing or unreadable icon file leaves a null pixmap in its slot, and PaintRow then draws no
// icon for that state.
TVideoItemDelegate::TVideoItemDelegate(const TVideoListModel& Model, const QString& IconFolder, QObject* Parent)
    : QStyledItemDelegate(Parent)
    , FModel(Model)
{
    for (int i = 0; i < 4; ++i)
        FStateIcons[i].load(IconFolder + QStringLiteral("%1.png").arg(i));
}

// Every row has the same fixed height, and its width follows the view, so Index plays no part.
QSize TVideoItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    Q_UNUSED(Index);
    return QSize(Option.rect.width(), TVideoRowLayout::kRowHeight);
}

// Only the address is kept and compared while painting; passing nullptr or TPart::None leaves no
// button shown pressed.
void TVideoItemDelegate::SetPressed(const TVideoUIItem* Item, TPart Part)
{
    FPressedItem = Item;
    FPressedPart = Part;
}

void TVideoItemDelegate::SetHovered(const TVideoUIItem* Item, TPart Part)
{
    FHoveredItem = Item;
    FHoveredPart = Part;
}

// The key depends only on the serial, so a row finds its picture again after it moves in the list.
QPixmap TVideoItemDelegate::Preview(const TVideoUIItem& Item)
{
    if (!Item.HasPreview())
        return QPixmap();
    const QString key = QStringLiteral("norvan-preview-%1").arg(Item.Serial());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // Decoded with the checks of every outside picture, scaled down into the box as it is read.
    const QRect box = TVideoRowLayout::PartRect(TPart::Preview, QRect(0, 0, 1000, TVideoRowLayout::kRowHeight),
                                                TVideoRowLayout::TFit());
    QString error;
    const QImage image = Item.PreviewFile().isEmpty() ? TPreviewImage::Read(Item.PreviewData(), box.size(), error)
                                                      : TPreviewImage::ReadFile(Item.PreviewFile(), box.size(), error);
    // A failed read is not cached, so the next paint of this row tries to decode it again; the
    // error text is dropped.
    if (image.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// An index at or past the model's count paints nothing; save and restore keep this row's pen, font
// and brush from reaching the next row.
void TVideoItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    if (!Index.isValid() || Index.row() >= FModel.Count())
        return;
    Painter->save();
    PaintRow(*Painter, Option, FModel.Item(Index.row()));
    Painter->restore();
}

void TVideoItemDelegate::PaintRow(QPainter& Painter, const QStyleOptionViewItem& Option, const TVideoUIItem& Item) const
{
    const QRect row = Option.rect;
    const QPalette& palette = Option.palette;
    // The base fill comes first, so the tint, the separator and every part are drawn over it.
    Painter.fillRect(row, palette.color(QPalette::Base));
    // A selected row is tinted, so its texts keep the colours they have everywhere else.
    if (Option.state & QStyle::State_Selected) {
        QColor tint = palette.color(QPalette::Highlight);
        tint.setAlpha(kSelectionAlpha);
        Painter.fillRect(row, tint);
    }
    Painter.setPen(palette.color(QPalette::Mid));
    Painter.drawLine(row.bottomLeft(), row.bottomRight());

    // Preview: black box, picture centred and scaled to fit.
    const QRect previewBox = PartRect(TPart::Preview, row);
    Painter.fillRect(previewBox, Qt::black);
    const QPixmap preview = Preview(Item);
    if (!preview.isNull()) {
        // The picture was already scaled into the box when it was decoded, so it is drawn at its
        // own size, centred.
        QRect target(QPoint(), preview.size());
        target.moveCenter(previewBox.center());
        Painter.drawPixmap(target, preview);
    }
    // The mark is painted after the preview, so it sits on top of the picture.
    if (TVideoRowLayout::IsVisible(Item, TPart::DownloadedMark))
        PaintDownloadedMark(Painter, palette, PartRect(TPart::DownloadedMark, row));

    // Title, with the duration in front.
    QFont titleFont = Option.font;
    titleFont.setBold(true);
    Painter.setFont(titleFont);
    Painter.setPen(palette.color(QPalette::Text));
    const QRect titleBox = PartRect(TPart::Title, row);
    Painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(Item.ShownTitleText(), Qt::ElideRight, titleBox.width()));
    // The buttons and the state text use the plain font again.
    Painter.setFont(Option.font);

    for (const TPart part : TVideoRowLayout::kButtons)
        if (TVideoRowLayout::IsVisible(Item, part))
            PaintButton(Painter, Option, Item, part);

    // State icon, state text and progress.
    const int state = static_cast<int>(Item.StateImg());
    // A state outside 0..3 or a slot whose icon failed to load draws no icon.
    if (state >= 0 && state < 4 && !FStateIcons[state].isNull()) {
        const QRect iconBox = PartRect(TPart::StateImg, row);
        // An icon is shrunk only along the sides that are too big: a 24×24 icon in a 20×30 box is
        // drawn into 20×24.
        QRect target(QPoint(), FStateIcons[state].size().boundedTo(iconBox.size()));
        target.moveCenter(iconBox.center());
        Painter.drawPixmap(target, FStateIcons[state]);
    }
    const QRect stateBox = PartRect(TPart::StateLabel, row);
    Painter.setPen(palette.color(QPalette::Text));
    Painter.drawText(
        stateBox, Qt::AlignLeft | Qt::AlignVCenter,
        Option.fontMetrics.elidedText(BidiIsolate(Item.ShownStateText()), Qt::ElideRight, stateBox.width()));

    QStyleOptionProgressBar bar;
    bar.rect = PartRect(TPart::ProgressBar, row);
    bar.palette = palette;
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.minimum = 0;
    // The maximum is at least 1 and the position is clamped into 0..maximum: maximum 0 with
    // position 5 becomes a full bar of 1 of 1, and position -1 shows as empty.
    bar.maximum = qMax(1, Item.ProgressMaximum());
    bar.progress = qBound(0, Item.ProgressPosition(), bar.maximum);
    bar.textVisible = false;
    const QWidget* widget = Option.widget;
    // Without a widget in the option, the application style draws the bar.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ProgressBar, &bar, &Painter, widget);

    // The row the keyboard works on, while the list has the focus.
    if (Option.state & QStyle::State_HasFocus) {
        Painter.setPen(QPen(palette.color(QPalette::Highlight), kFocusFrameWidth));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(FocusFrame(row));
    }
}

// With a 2-pixel pen the inset is 1: a row from (0,0) sized 400×80 has right 399 and bottom 79,
// and its frame runs from (1,1) to right 397, bottom 77.
QRect TVideoItemDelegate::FocusFrame(const QRect& Row)
{
    // Inside the row, so the rows beside it never paint over it.
    const int inset = kFocusFrameWidth / 2;
    return Row.adjusted(inset, inset, -inset - 1, -inset - 1);
}

// A disabled button is drawn raised and never hovered or sunken, whatever SetHovered and
// SetPressed stored.
void TVideoItemDelegate::PaintButton(QPainter& Painter, const QStyleOptionViewItem& Option, const TVideoUIItem& Item,
                                     TPart Part) const
{
    QStyleOptionButton button;
    button.rect = PartRect(Part, Option.rect);
    button.palette = Option.palette;
    button.fontMetrics = Option.fontMetrics;
    const bool enabled = TVideoRowLayout::IsEnabled(Item, Part);
    button.state = QStyle::State_Raised;
    if (enabled)
        button.state |= QStyle::State_Enabled;
    if (enabled && &Item == FHoveredItem && Part == FHoveredPart)
        button.state |= QStyle::State_MouseOver;
    if (enabled && &Item == FPressedItem && Part == FPressedPart)
        button.state |= QStyle::State_Sunken;
    const QString caption = TVideoRowLayout::Caption(Item, Part);
    // The caption is shortened by the layout to what fits the button's rectangle in this font.
    button.text = TVideoRowLayout::FittedCaption(caption, button.rect, button.fontMetrics);
    const QWidget* widget = Option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, &Painter, widget);
}

void TVideoItemDelegate::PaintDownloadedMark(QPainter& Painter, const QPalette& Palette, const QRect& Box)
{
    // A tick in a disc of the highlight colour: readable on any preview.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(Palette.color(QPalette::HighlightedText), 1));
    Painter.setBrush(Palette.color(QPalette::Highlight));
    // The disc is pulled in by half a pixel so its antialiased 1-pixel outline stays inside Box.
    Painter.drawEllipse(QRectF(Box).adjusted(0.5, 0.5, -0.5, -0.5));
    QPen tick(Palette.color(QPalette::HighlightedText), 2);
    tick.setCapStyle(Qt::RoundCap);
    Painter.setPen(tick);
    // The tick points are fractions of the box width on both axes; save and restore undo the
    // render hint, pen and brush.
    const QPointF origin = QRectF(Box).topLeft();
    const qreal size = Box.width();
    Painter.drawPolyline(QList<QPointF>{origin + QPointF(size * 0.27, size * 0.52),
                                        origin + QPointF(size * 0.44, size * 0.70),
                                        origin + QPointF(size * 0.74, size * 0.32)});
    Painter.restore();
}
