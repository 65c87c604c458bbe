/*
 * Turns a list view over the videos' model into rows that are drawn, not built of widgets. Mouse
 * presses, releases, moves and tooltips are hit-tested through the delegate's fit to a part of a
 * row. Keys are mapped to the same buttons, and both paths end in PressPart, which runs the press
 * after the current event and finds the row again by its serial number. The pressed and hovered
 * rows are kept as item pointers, and the delegate is told which part to draw pressed or hovered.
 * Model and selection changes are passed on to the accessible interface only while a screen reader
 * is active.
 */
#include "videolist/ui/UI.VideoListView.h"

#include "model/DataAccess.Formats.h"
#include "shell/Main.Session.h"
#include "videolist/ui/UI.VideoItemDelegate.h"
#include "videolist/ui/UI.VideoListAccessible.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoRowMenu.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>

using TPart = TVideoRowLayout::TPart;

namespace {

// The link a drag carries: a URL list or plain text, as browsers and editors offer them.
QString DroppedLink(const QMimeData* Data)
{
    // A drag with no data carries no link.
    if (!Data)
        return QString();
    // Of several URLs only the first is taken; plain text is the fallback when no URL is offered.
    if (Data->hasUrls() && !Data->urls().isEmpty())
        return Data->urls().first().toString();
    if (Data->hasText())
        return Data->text();
    return QString();
}

} // namespace

TVideoListView::TVideoListView(TVideoListModel& Model, TVideoItemDelegate& Delegate, QWidget* Parent)
    : QListView(Parent)
    , FModel(Model)
    , FDelegate(Delegate)
{
    // The model goes in first: the selection model connected at the end of the constructor exists
    // only once a model is set.
    setModel(&Model);
    setItemDelegate(&Delegate);
    setUniformItemSizes(true);
    // The rows follow the width of the list, so their buttons stay in sight when it narrows.
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // With scrolling by pixel, one step of the scroll bar moves a third of a row.
    verticalScrollBar()->setSingleStep(TVideoRowLayout::kRowHeight / 3);
    setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    // The format titles are still empty here, so the format chooser's width comes from an empty
    // list until FitToCatalogue.
    Refit();

    // A screen reader follows the rows as they come, change and go.
    TVideoListAccessible::InstallFactory();
    connect(&Model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int First, int Last) {
        if (TVideoListAccessible* list = Accessible())
            list->NotifyInserted(First, Last);
    });
    connect(&Model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (TVideoListAccessible* list = Accessible())
            list->ForgetRemovedRows();
    });
    connect(&Model, &QAbstractItemModel::modelReset, this, [this] {
        if (TVideoListAccessible* list = Accessible())
            list->ForgetRemovedRows();
    });
    // The model signals a changed row alone, so the top-left index names the row.
    connect(&Model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& First) {
        if (TVideoListAccessible* list = Accessible())
            list->NotifyChanged(First.row());
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TVideoListView::AnnounceSelection);
}

void TVideoListView::AnnounceSelection(const QItemSelection& Selected, const QItemSelection& Deselected)
{
    TVideoListAccessible* list = Accessible();
    if (!list)
        return;
    // Each index of the selected ranges is announced first, then each index of the deselected
    // ones.
    for (const auto& [range, selected] : {std::pair{Selected, true}, std::pair{Deselected, false}})
        for (const QModelIndex& index : range.indexes())
            list->NotifySelected(index.row(), selected);
}

QList<int> TVideoListView::SelectedRows() const
{
    QList<int> rows;
    // Indexes at or beyond Count are dropped, and the rest sorted: selecting row 5 and then row 2
    // gives {2, 5}.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        if (index.row() < FModel.Count())
            rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool TVideoListView::PressesSelection(int Row, TPart Part) const
{
    // Stop is not among these parts, so Stop on a selected row acts on that row alone.
    switch (Part) {
    case TPart::PresetBtn:
    case TPart::FormatBtn:
    case TPart::PartBtn:
    case TPart::SubtitleBtn:
    case TPart::EncodingBtn:
    case TPart::DownloadBtn:
    case TPart::DeleteBtn: break;
    default: return false;
    }
    // At least two rows must be selected: a single selected row presses its own button.
    return Row >= 0 && Row < FModel.Count() && selectionModel()->isRowSelected(Row, QModelIndex()) &&
           selectionModel()->selectedRows().size() > 1;
}

void TVideoListView::SelectOnly(int Row)
{
    if (Row < 0 || Row >= FModel.Count())
        return;
    const QModelIndex index = FModel.index(Row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

TVideoListAccessible* TVideoListView::Accessible()
{
    // Without this check, asking for the interface would build one even when no reader listens.
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<TVideoListAccessible*>(QAccessible::queryAccessibleInterface(this));
}

void TVideoListView::AnnounceCurrentRow()
{
    if (TVideoListAccessible* list = Accessible())
        list->NotifyFocus(CurrentRow());
}

QRect TVideoListView::PartRect(int Row, TPart Part) const
{
    // A row that is out of range or not laid out has an invalid visual rectangle, which gives an
    // empty part rectangle.
    const QRect row = visualRect(FModel.index(Row));
    return row.isValid() ? FDelegate.PartRect(Part, row) : QRect();
}

TPart TVideoListView::HitTest(const QPoint& Position, int& Row) const
{
    const QModelIndex index = indexAt(Position);
    Row = index.isValid() ? index.row() : -1;
    if (Row < 0)
        return TPart::None;
    return TVideoRowLayout::PartAt(FModel.Item(Row), visualRect(index), FDelegate.Fit(), Position);
}

void TVideoListView::Repaint(const TVideoUIItem* Item)
{
    // A null item or one no longer in the list has index -1 and repaints nothing.
    const int row = FModel.IndexOf(Item);
    if (row >= 0)
        viewport()->update(visualRect(FModel.index(row)));
}

bool TVideoListView::PressPart(int Row, TPart Part)
{
    // A window that waits for a dialog or an operation takes no press, from any side.
    if (Row < 0 || Row >= FModel.Count() || !isEnabled())
        return false;
    TVideoUIItem& item = FModel.Item(Row);
    // The same checks Press makes, done now so the caller learns at once whether the press will
    // happen.
    if (!TVideoRowLayout::IsButton(Part) || !TVideoRowLayout::IsVisible(item, Part) ||
        !TVideoRowLayout::IsEnabled(item, Part))
        return false;
    // After the event that pressed it: a handler may ask questions in a dialog or remove the row,
    // which must not happen inside the view's own event handling.
    // The view is the timer's context: no press reaches a view that is gone.
    const quint64 pressed = item.Serial();
    QTimer::singleShot(0, this, [this, pressed, Part] {
        const int row = FModel.IndexOfSerial(pressed);
        if (row < 0)
            return;
        // The selection is read again when the press runs, since it may have changed in between.
        if (PressesSelection(row, Part))
            emit SelectionPressed(row, Part);
        else
            TVideoRowLayout::Press(FModel.Item(row), Part);
    });
    return true;
}

int TVideoListView::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && current.row() < FModel.Count() ? current.row() : -1;
}

bool TVideoListView::ShowRowMenu(int Row, const QPoint& Position)
{
    if (Row < 0 || Row >= FModel.Count() || !isEnabled())
        return false;
    // An older menu that is still open goes first; FRowMenu is a QPointer, so a menu already
    // deleted leaves it null.
    delete FRowMenu;
    FRowMenu = new TVideoRowMenu(*this, Row);
    // The menu deletes itself once it hides.
    connect(FRowMenu, &QMenu::aboutToHide, FRowMenu, &QObject::deleteLater);
    FRowMenu->popup(Position);
    return true;
}

void TVideoListView::FitToCatalogue()
{
    FFormatTitles.clear();
    // The fit is computed again from the new titles, and every row is redrawn.
    for (const auto& format : FModel.Session().FormatDataAccess().InterfaceFormats())
        FFormatTitles.append(format->Text());
    Refit();
    viewport()->update();
}

void TVideoListView::Refit()
{
    FDelegate.Refit(fontMetrics(), FFormatTitles);
}

void TVideoListView::changeEvent(QEvent* Event)
{
    QListView::changeEvent(Event);
    // Download, Stop and Delete keep their whole captions in every language and font.
    if (Event->type() == QEvent::LanguageChange || Event->type() == QEvent::FontChange) {
        Refit();
        viewport()->update();
    }
}

void TVideoListView::keyPressEvent(QKeyEvent* Event)
{
    const int row = CurrentRow();
    // The keypad modifier is dropped so that Enter on the keypad counts as a key without
    // modifiers.
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    TPart part = TPart::None;
    bool menu = false;
    // The menu key and Shift+F10 open the menu; the other keys count only without modifiers, so
    // Ctrl+Delete and the like go to the list view.
    if (Event->key() == Qt::Key_Menu || (Event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        menu = true;
    } else if (modifiers == Qt::NoModifier) {
        switch (Event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter stops a row that shows Stop; otherwise it presses Download, which PressPart
            // refuses when that button is hidden.
            part = row >= 0 && TVideoRowLayout::IsVisible(FModel.Item(row), TPart::StopBtn) ? TPart::StopBtn
                                                                                            : TPart::DownloadBtn;
            break;
        case Qt::Key_Delete: part = TPart::DeleteBtn; break;
        case Qt::Key_F2: part = TPart::FormatBtn; break;
        case Qt::Key_F3: part = TPart::SubtitleBtn; break;
        case Qt::Key_F4: part = TPart::EncodingBtn; break;
        case Qt::Key_F5: part = TPart::PartBtn; break;
        case Qt::Key_F6: part = TPart::PresetBtn; break;
        default: break;
        }
    }
    // Keys not taken here, such as the arrows, page keys and Ctrl+A, keep their list behaviour.
    if (!menu && part == TPart::None) {
        QListView::keyPressEvent(Event);
        return;
    }
    if (menu) {
        ShowRowMenuBelowTitle(row);
    } else if (row >= 0) {
        scrollTo(FModel.index(row));
        PressPart(row, part);
    }
    Event->accept();
}

bool TVideoListView::ShowRowMenuBelowTitle(int Row)
{
    if (Row < 0)
        return false;
    scrollTo(FModel.index(Row));
    // The title's bottom-left corner is mapped from viewport to global coordinates for the popup.
    return ShowRowMenu(Row, viewport()->mapToGlobal(PartRect(Row, TPart::Title).bottomLeft()));
}

void TVideoListView::contextMenuEvent(QContextMenuEvent* Event)
{
    bool shown = false;
    if (Event->reason() == QContextMenuEvent::Mouse) {
        // The row under the mouse becomes the one the keyboard works on.
        const QModelIndex index = indexAt(viewport()->mapFromGlobal(Event->globalPos()));
        const int row = index.isValid() ? index.row() : -1;
        if (row >= 0)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        // A right-click below the rows gives row -1, no menu, and the event is ignored.
        shown = ShowRowMenu(row, Event->globalPos());
    } else {
        shown = ShowRowMenuBelowTitle(CurrentRow());
    }
    if (shown)
        Event->accept();
    else
        Event->ignore();
}

void TVideoListView::focusInEvent(QFocusEvent* Event)
{
    QListView::focusInEvent(Event);
    // After the list itself was announced as focused.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            AnnounceCurrentRow();
    });
}

void TVideoListView::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        QListView::mousePressEvent(Event);
        return;
    }
    int row = -1;
    const TPart part = HitTest(Event->position().toPoint(), row);
    // A press on an enabled button is only remembered and drawn pressed; the click happens on
    // release.
    if (row >= 0 && TVideoRowLayout::IsButton(part) && TVideoRowLayout::IsEnabled(FModel.Item(row), part)) {
        FPressedItem = &FModel.Item(row);
        FPressedPart = part;
        FDelegate.SetPressed(FPressedItem, part);
        Repaint(FPressedItem);
        Event->accept();
        return;
    }
    // Elsewhere a click selects, with Ctrl and Shift as in any list (below the rows it selects
    // none); a button keeps the selection.
    if (!TVideoRowLayout::IsButton(part))
        QListView::mousePressEvent(Event);
    Event->accept();
}

void TVideoListView::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        QListView::mouseReleaseEvent(Event);
        return;
    }
    // The pressed state is cleared whatever the release turns out to be.
    const TVideoUIItem* pressedItem = std::exchange(FPressedItem, nullptr);
    const TPart pressedPart = std::exchange(FPressedPart, TPart::None);
    FDelegate.SetPressed(nullptr, TPart::None);
    // No button was pressed, so the release belongs to the list view's own selection handling.
    if (!pressedItem) {
        QListView::mouseReleaseEvent(Event);
        return;
    }
    Repaint(pressedItem);
    int row = -1;
    const TPart part = HitTest(Event->position().toPoint(), row);
    // A click is a press and a release on the same button.
    if (row >= 0 && &FModel.Item(row) == pressedItem && part == pressedPart)
        PressPart(row, part);
    Event->accept();
}

void TVideoListView::mouseMoveEvent(QMouseEvent* Event)
{
    int row = -1;
    const TPart part = HitTest(Event->position().toPoint(), row);
    const TVideoUIItem* item = row >= 0 ? &FModel.Item(row) : nullptr;
    // Only enabled buttons are highlighted, while FHoveredItem follows the row under the mouse
    // whatever the part.
    const bool onButton = item && TVideoRowLayout::IsButton(part) && TVideoRowLayout::IsEnabled(*item, part);
    FDelegate.SetHovered(onButton ? item : nullptr, onButton ? part : TPart::None);
    // When the mouse passes to another row, the old one is repainted to lose its highlight.
    if (FHoveredItem != item) {
        Repaint(FHoveredItem);
        FHoveredItem = item;
    }
    // The row under the mouse is repainted on each move, since the hovered part may change within
    // it.
    Repaint(item);
    Event->accept();
}

void TVideoListView::leaveEvent(QEvent* Event)
{
    FDelegate.SetHovered(nullptr, TPart::None);
    Repaint(std::exchange(FHoveredItem, nullptr));
    QListView::leaveEvent(Event);
}

bool TVideoListView::viewportEvent(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip) {
        // An event of type ToolTip is a QHelpEvent, so the cast holds.
        const auto* help = static_cast<QHelpEvent*>(Event);
        int row = -1;
        const TPart part = HitTest(help->pos(), row);
        const QString hint = row >= 0 ? TVideoRowLayout::ToolTip(FModel.Item(row), part) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, viewport(), PartRect(row, part));
        // Handled even when no tip is shown, so the list view adds no tip of its own.
        return true;
    }
    return QListView::viewportEvent(Event);
}

void TVideoListView::dragEnterEvent(QDragEnterEvent* Event)
{
    // Only a copy or a link is taken, and copy is preferred when both are offered.
    if (!DroppedLink(Event->mimeData()).isEmpty() && (Event->possibleActions() & (Qt::CopyAction | Qt::LinkAction))) {
        Event->setDropAction(Event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TVideoListView::dragMoveEvent(QDragMoveEvent* Event)
{
    if (!DroppedLink(Event->mimeData()).isEmpty()) {
        Event->setDropAction(Event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
        Event->accept();
    } else {
        Event->ignore();
    }
}

void TVideoListView::dropEvent(QDropEvent* Event)
{
    const QString link = DroppedLink(Event->mimeData());
    if (link.isEmpty()) {
        Event->ignore();
        return;
    }
    Event->setDropAction(Event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    Event->accept();
    // The drop position is mapped to global coordinates for whoever receives the link.
    emit LinkDropped(link, viewport()->mapToGlobal(Event->position().toPoint()));
}
