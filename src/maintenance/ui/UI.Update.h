#pragma once

#include "maintenance/Types.Update.h"

#include <QDialog>

class IUserInteraction;
class QLabel;
class QPushButton;
class QTextBrowser;

// The window "New Version": the published version, its change log rendered as HTML, and a button
// that opens the download page. It does not block the main window.
class TUpdateForm : public QDialog {
    Q_OBJECT
public:
    // MakerSiteBase: scheme and host of the maker's web site, the base of relative download links.
    TUpdateForm(IUserInteraction& Interaction, const QString& MakerSiteBase, QWidget* MainWindow);

    void ShowNewVersion(const TUpdateData& UpdateData);
    void DownloadBtnClick();
    void CancelBtnClick();

    // The page DownloadBtnClick opens for Link: the site for an empty link, the link itself when it
    // begins with the site's address, else the site's address followed by the link.
    static QString DownloadPage(const QString& MakerSiteBase, const QString& Link);

private:
    IUserInteraction& FInteraction;
    QString FMakerSiteBase;
    QString FDownloadLink;
    QLabel* FVersionLabel = nullptr;
    QTextBrowser* FWebBrowser1 = nullptr;
    QPushButton* FDownloadBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};
