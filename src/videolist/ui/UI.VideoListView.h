#pragma once

#include "process/Process.SitePushback.h"
#include "videolist/ui/UI.VideoRowLayout.h"

#include <QListView>
#include <QPointer>
#include <QStringList>

class TVideoItemDelegate;
class TVideoListAccessible;
class TVideoListModel;
class TVideoRowMenu;
class TVideoUIItem;

// The scrolling list of video rows. Rows are drawn, not built of widgets: the view turns clicks on
// a row's drawn buttons into the row's button handlers, shows their hints, and takes dropped links.
// The keyboard works the current row: the arrows and page keys move it, Enter downloads or stops,
// Delete deletes, F2, F3 and F4 open its choosers, F5 the part of the video it downloads, and the
// menu key opens its menu; every key presses the row's button as a click does. Rows are selected
// as in any list (a click, Ctrl and Shift with it, Shift with the arrows, Ctrl+A); the choosers,
// Download and Delete of a row that is one of several selected act on all of them, through
// SelectionPressed.
class TVideoListView : public QListView {
    Q_OBJECT
public:
    TVideoListView(TVideoListModel& Model, TVideoItemDelegate& Delegate, QWidget* Parent = nullptr);

    TVideoListModel& Model() const { return FModel; }
    // The rectangle of a part of row Row in viewport coordinates; empty when the row is not laid out.
    QRect PartRect(int Row, TVideoRowLayout::TPart Part) const;
    // The row and part under a viewport position.
    TVideoRowLayout::TPart HitTest(const QPoint& Position, int& Row) const;
    // Presses a part of row Row as a click would, after the current event; false when the part
    // cannot be pressed now.
    bool PressPart(int Row, TVideoRowLayout::TPart Part);
    // The row the keyboard works on; -1 when there is none.
    int CurrentRow() const;
    // Opens the menu of row Row at Position (global coordinates); false when the row cannot have one.
    bool ShowRowMenu(int Row, const QPoint& Position);
    // The selected rows in list order.
    QList<int> SelectedRows() const;
    // Whether a press of Part on row Row acts on the selection: the row is one of several selected
    // and the part is one that serves many rows at once.
    bool PressesSelection(int Row, TVideoRowLayout::TPart Part) const;
    // The rows leave their format choosers room for the widest title of the format catalogue,
    // once the session has read it.
    void FitToCatalogue();
    // Makes row Row the current and only selected one and brings it into view.
    void SelectOnly(int Row);

signals:
    // Part was pressed on row Row, which is one of several selected (see PressesSelection).
    void SelectionPressed(int Row, TVideoRowLayout::TPart Part);
    // A link was dropped at Position (global coordinates).
    void LinkDropped(const QString& Link, const QPoint& Position);
    // The user wants what helps against the site's pushing back (Sign) that ended a row.
    void PushbackFixWanted(TPushback Sign);

protected:
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void Repaint(const TVideoUIItem* Item);
    // Fits the rows to their captions in the language and font of the moment.
    void Refit();
    // The screen reader's view of the list; null while no reader listens.
    TVideoListAccessible* Accessible();
    // The menu of row Row, opened from the keyboard: below the row's title, the row scrolled into view.
    bool ShowRowMenuBelowTitle(int Row);
    // Tells a screen reader which row the keyboard is on.
    void AnnounceCurrentRow();
    // Tells a screen reader which rows were selected and which not any more.
    void AnnounceSelection(const QItemSelection& Selected, const QItemSelection& Deselected);

    TVideoListModel& FModel;
    TVideoItemDelegate& FDelegate;
    const TVideoUIItem* FPressedItem = nullptr;
    TVideoRowLayout::TPart FPressedPart = TVideoRowLayout::TPart::None;
    const TVideoUIItem* FHoveredItem = nullptr;
    QPointer<TVideoRowMenu> FRowMenu;
    QStringList FFormatTitles;
};
