#pragma once

#include "shell/ui/UI.VideoRowLayout.h"

#include <QListView>

class TVideoItemDelegate;
class TVideoListModel;
class TVideoUIItem;

// The scrolling list of video rows. Rows are drawn, not built of widgets: the view turns clicks on
// a row's drawn buttons into the row's button handlers, shows their hints, and takes dropped links.
class TVideoListView : public QListView {
    Q_OBJECT
public:
    TVideoListView(TVideoListModel& Model, TVideoItemDelegate& Delegate, QWidget* Parent = nullptr);

    TVideoListModel& Model() const { return FModel; }
    // The rectangle of a part of row Row in viewport coordinates; empty when the row is not laid out.
    QRect PartRect(int Row, TVideoRowLayout::TPart Part) const;
    // Presses a part of row Row as a click would, after the current event; false when the part
    // cannot be pressed now.
    bool PressPart(int Row, TVideoRowLayout::TPart Part);

signals:
    // A link was dropped at Position (global coordinates).
    void LinkDropped(const QString& Link, const QPoint& Position);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // The row and part under a viewport position.
    TVideoRowLayout::TPart HitTest(const QPoint& Position, int& Row) const;
    void Repaint(const TVideoUIItem* Item);

    TVideoListModel& FModel;
    TVideoItemDelegate& FDelegate;
    const TVideoUIItem* FPressedItem = nullptr;
    TVideoRowLayout::TPart FPressedPart = TVideoRowLayout::TPart::None;
    const TVideoUIItem* FHoveredItem = nullptr;
};
