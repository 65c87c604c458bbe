#pragma once

#include "base/Types.Enums.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class IUserInteraction;
class TVideoListModel;

// Tells the desktop of a download, or of a batch, that ended while the user works in another
// program, when the settings ask for it (NotifyWhenDone); a click on the notification shows the
// row. A batch is told once, at its end; a download the user stopped is not told.
class TDownloadNotifier : public QObject {
    Q_OBJECT
public:
    TDownloadNotifier(TVideoListModel& List, IUserInteraction& Interaction);

    using TShowRow = std::function<void(quint64 Serial)>;
    // The program's window, whose being in front keeps the desktop quiet, and what a click on a
    // notification shows: the row of Serial, or only the window when Serial is 0 or the row went.
    // Without a window nothing is told.
    void SetWindow(QWidget* Window, TShowRow ShowRow);
    // Whether the user works in another program: no window of the program (Window or one of its
    // dialogs) is the active one.
    static bool InBackground(const QWidget& Window);

    // The download of row Index ended; InBatch: it was one of a batch.
    void DownloadEnded(int Index, TDownloadEnd How, bool InBatch);

private:
    TVideoListModel& FList;
    IUserInteraction& FInteraction;
    QPointer<QWidget> FWindow;
    TShowRow FShowRow;
};
