#pragma once

#include "videolist/ui/UI.VideoRowLayout.h"

#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QStringList>
#include <QStyledItemDelegate>

class TVideoListModel;
class TVideoUIItem;

// Paints a video row from its state alone. Previews are decoded on demand into the bounded
// pixmap cache, so a list of thousands holds only the pictures on the screen and some more; the
// four state icons are loaded once.
class TVideoItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // IconFolder holds 0.png .. 3.png, one per state icon.
    TVideoItemDelegate(const TVideoListModel& Model, const QString& IconFolder, QObject* Parent = nullptr);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

    // The part shown pressed while the mouse button is down on it.
    void SetPressed(const TVideoUIItem* Item, TVideoRowLayout::TPart Part);
    void SetHovered(const TVideoUIItem* Item, TVideoRowLayout::TPart Part);

    // Fits the rows to their captions as Metrics writes them (see TVideoRowLayout::Fit); the view
    // calls it whenever its language or font changes. The captions are measured when a row first
    // needs them: a start with an empty list measures nothing.
    void Refit(const QFontMetrics& Metrics, const QStringList& FormatTitles)
    {
        FFitMetrics = Metrics;
        FFitTitles = FormatTitles;
        FFitDue = true;
    }
    const TVideoRowLayout::TFit& Fit() const
    {
        if (FFitDue) {
            FFit = TVideoRowLayout::Fit(FFitMetrics, FFitTitles);
            FFitDue = false;
        }
        return FFit;
    }
    // The rectangle of Part in a row drawn into Row, as it is painted.
    QRect PartRect(TVideoRowLayout::TPart Part, const QRect& Row) const
    {
        return TVideoRowLayout::PartRect(Part, Row, Fit());
    }

    // Where the frame of the current row is drawn, in a row drawn into Row.
    static QRect FocusFrame(const QRect& Row);
    static constexpr int kFocusFrameWidth = 2;
    // How strongly the highlight colour tints a selected row (of 255).
    static constexpr int kSelectionAlpha = 70;

    // The preview as painted, scaled to fit its box; null when the row has none or it cannot be read.
    static QPixmap Preview(const TVideoUIItem& Item);

private:
    void PaintRow(QPainter& Painter, const QStyleOptionViewItem& Option, const TVideoUIItem& Item) const;
    static void PaintDownloadedMark(QPainter& Painter, const QPalette& Palette, const QRect& Box);
    void PaintButton(QPainter& Painter, const QStyleOptionViewItem& Option, const TVideoUIItem& Item,
                     TVideoRowLayout::TPart Part) const;

    const TVideoListModel& FModel;
    QPixmap FStateIcons[4];
    mutable TVideoRowLayout::TFit FFit;
    mutable bool FFitDue = true;
    QFontMetrics FFitMetrics{QFont()};
    QStringList FFitTitles;
    const TVideoUIItem* FPressedItem = nullptr;
    TVideoRowLayout::TPart FPressedPart = TVideoRowLayout::TPart::None;
    const TVideoUIItem* FHoveredItem = nullptr;
    TVideoRowLayout::TPart FHoveredPart = TVideoRowLayout::TPart::None;
};
