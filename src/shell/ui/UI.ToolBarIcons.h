#pragma once

#include <QIcon>

class QColor;

// The pictures of the main window's tool-bar buttons, drawn in the given colour. Drawing them
// costs a fraction of a millisecond, where looking up themed icons costs several at every start.
class TToolBarIcons {
public:
    enum class TPicture { Paste, AddLink, Folder, Donate, Settings, DownloadAll, StopAll };

    static QIcon Draw(TPicture Picture, const QColor& Color);
};
