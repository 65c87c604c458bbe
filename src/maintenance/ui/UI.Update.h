#pragma once

#include "maintenance/Types.Update.h"

#include <QDialog>

class IUserInteraction;
class QLabel;
class QPushButton;
class TChangeLogBrowser;

// The window "New Version": the published version, its change log rendered as HTML, and a button
// that opens the download page. It does not block the main window. Everything it shows came from
// the network: the version is plain text, the log loads nothing, and only links to the maker's
// site are opened.
class TUpdateForm : public QDialog {
    Q_OBJECT
public:
    // MakerSiteBase: scheme and host of the maker's web site, the base of relative download links.
    TUpdateForm(IUserInteraction& Interaction, const QString& MakerSiteBase, QWidget* MainWindow);

    void ShowNewVersion(const TUpdateData& UpdateData);
    void DownloadBtnClick();
    void CancelBtnClick();

    // The page DownloadBtnClick opens for Link: the site for an empty link, the link itself when it
    // lies on the site's host, the site's address followed by the link when it has no scheme (a
    // path on the site), and the site itself for a link elsewhere.
    static QString DownloadPage(const QString& MakerSiteBase, const QString& Link);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void RetranslateUi();

    IUserInteraction& FInteraction;
    QString FMakerSiteBase;
    QString FDownloadLink;
    // The version offered; empty until one is.
    QString FVersion;
    QLabel* FVersionLabel = nullptr;
    QLabel* FChangeLogLabel = nullptr;
    TChangeLogBrowser* FWebBrowser1 = nullptr;
    QPushButton* FDownloadBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};
