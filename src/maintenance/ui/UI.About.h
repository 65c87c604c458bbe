#pragma once

#include "windows/UI.ToolWindow.h"

class IUserInteraction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The window "About": program icon, name and version, the maker's notice, a link to the product
// page and the licence terms; a tool window of the main window.
class TAboutForm : public TToolWindow {
    Q_OBJECT
public:
    // VersionText: what the main window's first status-bar panel shows.
    TAboutForm(IUserInteraction& Interaction, const QString& VersionText, const QString& MakerSiteBase,
               QWidget* MainWindow);

    void HomepageLinkLabelClick();
    void CloseBtnClick();

    // "Copyright © 2018-<Year> <maker>", or the single year 2018 when Year is no later.
    static QString CopyrightNotice(int Year);
    // The licence terms: program name, the maker's notice, redistribution of the installer, warranty.
    static QString LicenceText(int Year);
    // The product page on the maker's web site.
    static QString ProductPage(const QString& MakerSiteBase);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();
    void RetranslateUi() override;

    IUserInteraction& FInteraction;
    QString FVersionText;
    QString FMakerSiteBase;
    QLabel* FIcon = nullptr;
    QLabel* FVersionLabel = nullptr;
    QLabel* FCopyrightLabel = nullptr;
    QLabel* FHomepageLinkLabel = nullptr;
    QPlainTextEdit* FMemo1 = nullptr;
    QPushButton* FCloseBtn = nullptr;
};
