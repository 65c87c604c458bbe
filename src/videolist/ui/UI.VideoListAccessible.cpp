/*
 * Shows the hand-painted video list to screen readers as a tree: the list, a row per model item,
 * and under each row its visible parts in kRowParts order. TVideoListAccessible is made by the
 * installed factory for every TVideoListView; all row and part interfaces are TVideoRowAccessible
 * objects that PartInterface creates on first request, registers with QAccessible and caches by
 * serial and part. Each interface finds its row again by serial on every call, so it follows the
 * row when rows move and turns invalid when the row is gone. ForgetRemovedRows unregisters those,
 * and the Notify methods turn list changes into accessibility events.
 */
#include "videolist/ui/UI.VideoListAccessible.h"

#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoListView.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QScrollBar>

using TPart = TVideoRowLayout::TPart;

namespace {

// The parts a row shows a screen reader, in reading order.
constexpr TPart kRowParts[] = {TPart::Title,       TPart::DownloadedMark, TPart::PresetBtn,   TPart::FormatBtn,
                               TPart::PartBtn,     TPart::SubtitleBtn,    TPart::EncodingBtn, TPart::StateLabel,
                               TPart::ProgressBar, TPart::DownloadBtn,    TPart::StopBtn,     TPart::DeleteBtn};

// One row (Part None) or one part of a row.
class TVideoRowAccessible : public QAccessibleInterface,
                            public QAccessibleActionInterface,
                            public QAccessibleValueInterface {
public:
    // The interface is registered by the list, which deletes it in its destructor or in
    // ForgetRemovedRows.
    TVideoRowAccessible(const TVideoListAccessible& List, quint64 Serial, TPart Part)
        : FList(List)
        , FView(List.View())
        , FSerial(Serial)
        , FPart(Part)
    {
    }

    // Invalid once the serial is no longer in the model.
    bool isValid() const override { return Row() >= 0; }
    // No QObject stands behind a row or a part.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FView ? FView->window()->windowHandle() : nullptr; }

    // A row's parent is the view's own interface, the list; a part's parent is its row's
    // interface, created if it was never asked for.
    QAccessibleInterface* parent() const override
    {
        if (FPart == TPart::None)
            return QAccessible::queryAccessibleInterface(FView);
        return FList.PartInterface(FSerial, TPart::None);
    }

    // Only a row has parts, and a part or a gone row has none. Computed on each call, so child
    // indexes follow what the item shows now and shift when a part is hidden.
    QList<TPart> VisibleParts() const
    {
        QList<TPart> parts;
        const int row = Row();
        if (row < 0 || FPart != TPart::None)
            return parts;
        for (const TPart part : kRowParts)
            if (TVideoRowLayout::IsVisible(FView->Model().Item(row), part))
                parts.append(part);
        return parts;
    }

    int childCount() const override { return static_cast<int>(VisibleParts().size()); }
    QAccessibleInterface* child(int Index) const override
    {
        // Children come from PartInterface, so the same part always gives the same pointer, which
        // indexOfChild relies on.
        const QList<TPart> parts = VisibleParts();
        return Index >= 0 && Index < parts.size() ? FList.PartInterface(FSerial, parts[Index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        const QList<TPart> parts = VisibleParts();
        for (int i = 0; i < parts.size(); ++i)
            if (FList.PartInterface(FSerial, parts[i]) == Child)
                return i;
        return -1;
    }
    // X and Y are screen coordinates, the same as rect() gives; the first visible part containing
    // the point wins.
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part && part->rect().contains(X, Y))
                return part;
        }
        return nullptr;
    }

    QString text(QAccessible::Text Type) const override
    {
        const int row = Row();
        if (row < 0)
            return QString();
        const TVideoUIItem& item = FView->Model().Item(row);
        // A row reads as its title, with the state text as its description.
        if (FPart == TPart::None) {
            switch (Type) {
            case QAccessible::Name: return item.TitleText();
            case QAccessible::Description: return item.ShownStateText();
            default: return QString();
            }
        }
        switch (Type) {
        case QAccessible::Name:
            // A chooser says what it chooses and what is chosen.
            if (TVideoRowLayout::IsChooser(FPart))
                return TVideoRowLayout::Name(FPart) + QStringLiteral(": ") + TVideoRowLayout::Caption(item, FPart);
            return TVideoRowLayout::Caption(item, FPart);
        // Only the progress bar has a value, its raw position.
        case QAccessible::Description: return TVideoRowLayout::Hint(item, FPart);
        case QAccessible::Value:
            return FPart == TPart::ProgressBar ? QString::number(item.ProgressPosition()) : QString();
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // A row's rectangle comes from the view's visualRect and a part's from the view's PartRect,
    // both in viewport coordinates, mapped here to the screen; a gone row has an empty one.
    QRect rect() const override
    {
        const int row = Row();
        if (row < 0)
            return QRect();
        const QRect local =
            FPart == TPart::None ? FView->visualRect(FView->Model().index(row)) : FView->PartRect(row, FPart);
        return QRect(FView->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    // Every part not listed, choosers included, is a button.
    QAccessible::Role role() const override
    {
        switch (FPart) {
        case TPart::None: return QAccessible::ListItem;
        case TPart::Title:
        case TPart::DownloadedMark:
        case TPart::StateLabel: return QAccessible::StaticText;
        case TPart::ProgressBar: return QAccessible::ProgressBar;
        default: return QAccessible::Button;
        }
    }

    // A gone row or part is only marked invalid. Anything whose rectangle misses the viewport,
    // such as a row scrolled away, is invisible and offscreen.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const int row = Row();
        if (row < 0) {
            state.invalid = true;
            return state;
        }
        const TVideoUIItem& item = FView->Model().Item(row);
        const QRect visible = FView->viewport()->rect();
        const QRect local =
            FPart == TPart::None ? FView->visualRect(FView->Model().index(row)) : FView->PartRect(row, FPart);
        state.invisible = !local.intersects(visible);
        state.offscreen = state.invisible;
        // A button can take the focus only while it can be pressed.
        if (TVideoRowLayout::IsButton(FPart)) {
            state.disabled = !TVideoRowLayout::IsEnabled(item, FPart);
            state.focusable = !state.disabled;
        }
        if (FPart == TPart::None) {
            // The keyboard works one row at a time: the current one, while the list has the focus.
            state.focusable = true;
            state.focused = FView->hasFocus() && FView->CurrentRow() == row;
            state.selectable = true;
            state.selected = FView->selectionModel()->isRowSelected(row, QModelIndex());
        }
        // The title, the state text and the downloaded mark are read-only.
        state.readOnly = FPart == TPart::Title || FPart == TPart::StateLabel || FPart == TPart::DownloadedMark;
        return state;
    }

    // Only buttons offer actions and only the progress bar offers a value; any other request gets
    // nullptr.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::ActionInterface && TVideoRowLayout::IsButton(FPart))
            return static_cast<QAccessibleActionInterface*>(this);
        if (Type == QAccessible::ValueInterface && FPart == TPart::ProgressBar)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // Actions of the buttons.
    QStringList actionNames() const override
    {
        // A gone row or a disabled button offers no action at all.
        const int row = Row();
        if (row < 0 || !TVideoRowLayout::IsEnabled(FView->Model().Item(row), FPart))
            return QStringList();
        return {pressAction()};
    }
    void doAction(const QString& ActionName) override
    {
        const int row = Row();
        // Any action name but press, or a gone row, does nothing; the press itself is handed to
        // the view's PressPart.
        if (row >= 0 && ActionName == pressAction()) {
            // Brought into view first, as a user would scroll to it.
            FView->scrollTo(FView->Model().index(row));
            FView->PressPart(row, FPart);
        }
    }
    // No key bindings are offered for the press action.
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

    // Value of the progress bar.
    QVariant currentValue() const override
    {
        // A negative position is reported as 0, so the value never falls below minimumValue.
        const int row = Row();
        return row < 0 ? QVariant() : QVariant(qMax(0, FView->Model().Item(row).ProgressPosition()));
    }
    // The value can be read, not set, so a change from a reader is ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override
    {
        const int row = Row();
        return row < 0 ? QVariant() : QVariant(FView->Model().Item(row).ProgressMaximum());
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Looked up by serial on every call, so -1 means the view is missing or the row is gone; every
    // method checks it first.
    int Row() const { return FView ? FView->Model().IndexOfSerial(FSerial) : -1; }

    const TVideoListAccessible& FList;
    TVideoListView* FView;
    quint64 FSerial;
    TPart FPart;
};

// Only TVideoListView gets this interface; for any other object the factory returns nullptr and Qt
// goes on to its other factories.
QAccessibleInterface* VideoListFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TVideoListView"))
        if (auto* view = qobject_cast<TVideoListView*>(Object))
            return new TVideoListAccessible(view);
    return nullptr;
}

} // namespace

TVideoListAccessible::TVideoListAccessible(TVideoListView* View)
    : QAccessibleWidget(View, QAccessible::List)
{
}

// The registry owns the interfaces, so they are deleted through their ids; parts never outlive the
// list that made them.
TVideoListAccessible::~TVideoListAccessible()
{
    for (const QAccessible::Id id : std::as_const(FInterfaces))
        QAccessible::deleteAccessibleInterface(id);
}

// The function-local static runs its lambda once, so calling this again installs nothing more.
void TVideoListAccessible::InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&VideoListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The widget is always the TVideoListView given to the constructor, so the cast holds.
TVideoListView* TVideoListAccessible::View() const
{
    return static_cast<TVideoListView*>(widget());
}

// Const, yet it fills the cache: FInterfaces is mutable. Keys are serial and part, so one row can
// hold up to thirteen interfaces, the row and its twelve parts.
QAccessibleInterface* TVideoListAccessible::PartInterface(quint64 Serial, TPart Part) const
{
    const TKey key{Serial, Part};
    const auto found = FInterfaces.constFind(key);
    if (found != FInterfaces.constEnd())
        return QAccessible::accessibleInterface(found.value());
    auto* part = new TVideoRowAccessible(*this, Serial, Part);
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(part);
    FInterfaces.insert(key, id);
    return part;
}

// Only a row's interface announces ObjectDestroyed, and it does so before it is deleted so the
// event still points at a live interface; parts go silently. erase hands back the next entry,
// which keeps the loop valid.
void TVideoListAccessible::ForgetRemovedRows()
{
    for (auto it = FInterfaces.begin(); it != FInterfaces.end();) {
        if (View()->Model().IndexOfSerial(it.key().Serial) < 0) {
            if (it.key().Part == TPart::None) {
                QAccessibleEvent destroyed(QAccessible::accessibleInterface(it.value()), QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&destroyed);
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = FInterfaces.erase(it);
        } else {
            ++it;
        }
    }
}

// One child per model row, whether a reader has asked for it or not.
int TVideoListAccessible::childCount() const
{
    return View()->Model().Count();
}

QAccessibleInterface* TVideoListAccessible::child(int Index) const
{
    if (Index < 0 || Index >= childCount())
        return nullptr;
    // Row interfaces are made here on demand.
    return PartInterface(View()->Model().Item(Index).Serial(), TPart::None);
}

// Only interfaces already made are searched; the answer is the row's current index by serial, and
// a part or an unknown interface gives -1.
int TVideoListAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    for (auto it = FInterfaces.constBegin(); it != FInterfaces.constEnd(); ++it)
        if (it.key().Part == TPart::None && QAccessible::accessibleInterface(it.value()) == Child)
            return View()->Model().IndexOfSerial(it.key().Serial);
    return -1;
}

// Screen coordinates become viewport ones for indexAt; parts are reached by asking the row's
// childAt in turn.
QAccessibleInterface* TVideoListAccessible::childAt(int X, int Y) const
{
    const QPoint local = View()->viewport()->mapFromGlobal(QPoint(X, Y));
    const QModelIndex index = View()->indexAt(local);
    return index.isValid() ? child(index.row()) : nullptr;
}

// Each announced row gets its interface made here. Rows past the count are skipped: First 3, Last
// 5 with 5 rows announces rows 3 and 4.
void TVideoListAccessible::NotifyInserted(int First, int Last)
{
    for (int row = First; row <= Last && row < childCount(); ++row) {
        QAccessibleEvent created(child(row), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

void TVideoListAccessible::NotifyChanged(int Row)
{
    if (Row < 0 || Row >= childCount())
        return;
    const quint64 serial = View()->Model().Item(Row).Serial();
    // Only what a reader has already asked for can have changed for it.
    if (!FInterfaces.contains(TKey{serial, TPart::None}))
        return;
    // The name and the description may both have changed, so both are announced; a value change
    // goes out only for a progress bar already made.
    QAccessibleInterface* row = PartInterface(serial, TPart::None);
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(row, type);
        QAccessible::updateAccessibility(&event);
    }
    if (FInterfaces.contains(TKey{serial, TPart::ProgressBar})) {
        QAccessibleValueChangeEvent value(PartInterface(serial, TPart::ProgressBar),
                                          qMax(0, View()->Model().Item(Row).ProgressPosition()));
        QAccessible::updateAccessibility(&value);
    }
}

// The state change carries only the selected flag, which tells the reader which state flipped; the
// selection event then says in which direction.
void TVideoListAccessible::NotifySelected(int Row, bool Selected)
{
    if (Row < 0 || Row >= childCount())
        return;
    const quint64 serial = View()->Model().Item(Row).Serial();
    if (!FInterfaces.contains(TKey{serial, TPart::None}))
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(PartInterface(serial, TPart::None), changed);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent selection(PartInterface(serial, TPart::None),
                               Selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
}

QAccessible::State TVideoListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Rows can be picked one by one or as a range.
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

// Unlike NotifyChanged, this makes the row's interface if needed, since a focus event needs an
// object.
void TVideoListAccessible::NotifyFocus(int Row)
{
    if (Row < 0 || Row >= childCount())
        return;
    QAccessibleEvent focus(child(Row), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// With no current row, or the list without the focus, the widget's own answer is used.
QAccessibleInterface* TVideoListAccessible::focusChild() const
{
    const int row = View()->hasFocus() ? View()->CurrentRow() : -1;
    return row >= 0 ? child(row) : QAccessibleWidget::focusChild();
}

QString TVideoListAccessible::text(QAccessible::Text Type) const
{
    // The name is translated in the TVideoListAccessible context; other texts come from the
    // widget.
    if (Type == QAccessible::Name)
        return QCoreApplication::translate("TVideoListAccessible", "Video list");
    return QAccessibleWidget::text(Type);
}
