#pragma once

#include <QTextBrowser>

// The one view that renders outside HTML: the change log of a new version. It loads nothing that
// the HTML names (pictures, style sheets; local files, resources or remote ones), and it follows no
// link itself: a clicked link is only reported (anchorClicked).
class TChangeLogBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TChangeLogBrowser(QWidget* Parent);

    // An empty picture or an empty text for every resource, whatever its name.
    QVariant loadResource(int Type, const QUrl& Name) override;
};
