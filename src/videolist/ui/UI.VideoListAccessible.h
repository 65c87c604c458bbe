#pragma once

#include "videolist/ui/UI.VideoRowLayout.h"

#include <QAccessibleWidget>
#include <QHash>

class TVideoListView;

// What a screen reader sees of the drawn video list: a list of rows, each with its title, state
// text and progress, whether it is selected and was downloaded before, and its buttons and
// choosers with their captions and hints, which can be pressed. Rows and their parts are found by the row's serial
// number, so an interface never speaks of another row after the list changed.
class TVideoListAccessible : public QAccessibleWidget {
public:
    explicit TVideoListAccessible(TVideoListView* View);
    ~TVideoListAccessible() override;

    // Installs the factory that gives every video list this interface.
    static void InstallFactory();

    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QString text(QAccessible::Text Type) const override;
    // The current row while the list has the focus.
    QAccessibleInterface* focusChild() const override;

    TVideoListView* View() const;
    // The interface of a row's part (None: the row itself), made once and kept while the row lives.
    QAccessibleInterface* PartInterface(quint64 Serial, TVideoRowLayout::TPart Part) const;
    // Drops the interfaces of rows that are gone.
    void ForgetRemovedRows();
    // Tells the reader about new rows and rows that show something new.
    void NotifyInserted(int First, int Last);
    void NotifyChanged(int Row);
    // Tells the reader that row Row has the keyboard now.
    void NotifyFocus(int Row);
    // Tells the reader that row Row was selected, or is no longer.
    void NotifySelected(int Row, bool Selected);
    // A list of which several rows can be selected.
    QAccessible::State state() const override;

private:
    struct TKey {
        quint64 Serial;
        TVideoRowLayout::TPart Part;
        bool operator==(const TKey&) const = default;
    };
    friend size_t qHash(const TKey& Key, size_t Seed) noexcept
    {
        return qHashMulti(Seed, Key.Serial, static_cast<int>(Key.Part));
    }

    mutable QHash<TKey, QAccessible::Id> FInterfaces;
};
