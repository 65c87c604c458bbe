#pragma once

#include "videolist/ui/UI.VideoRowLayout.h"

#include <QMenu>

#include <functional>

class TVideoListView;

// The menu of one video row, for the keyboard and the right mouse button: Download or Stop as the
// row offers, its choosers with Part of the video, Open Folder of a finished file, Copy Link and
// Delete. The buttons' items are enabled as the buttons are and are pressed through the view, as a
// click is; the row is found again by its serial number when an item is chosen, so a row that moved
// or went meanwhile is never mistaken.
class TVideoRowMenu : public QMenu {
    Q_OBJECT
public:
    TVideoRowMenu(TVideoListView& View, int Row);

private:
    QAction* AddItem(const QString& Caption, const QString& Name, bool Enabled, std::function<void(int Row)> Chosen);
    void AddButton(TVideoRowLayout::TPart Part, const QString& Name);

    TVideoListView& FView;
    quint64 FSerial;
};
