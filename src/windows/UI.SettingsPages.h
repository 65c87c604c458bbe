#pragma once

#include "model/Types.LangCode.h"
#include "model/Types.Settings.h"
#include "windows/UI.SettingsBindings.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

// The pages of the settings window: each control made, named, laid out and bound once to the
// setting it shows (Bindings), each page listed under its title beside the pages. The controls that
// do more than show their setting are kept here for the window to connect to its handlers.
class TSettingsPages {
    Q_DECLARE_TR_FUNCTIONS(TSettingsPages)

public:
    // The choices for a SponsorBlock category, by position: keep it, cut it out, mark it.
    static const QStringList kSponsorBlockActions;
    // The browsers whose cookies the engine reads, as the list offers them after "None".
    static const QStringList kCookieBrowsers;

    // Makes the pages into Pages, their titles into List, in this order.
    TSettingsPages(QStackedWidget& Pages, QListWidget& List, const QList<TLangCode>& KnownLangCodes);
    TSettingsPages(const TSettingsPages&) = delete;
    TSettingsPages& operator=(const TSettingsPages&) = delete;

    // Shows the page that holds Control.
    void ShowPageOf(QWidget* Control);
    // Lists Page under Title and puts it beside the list: also a page that keeps no setting of
    // settings.ini and is made by whoever has what it shows.
    void AddPage(QWidget* Page, const QString& Title);

    // Every control that shows a setting, bound to it.
    TSettingsBindings Bindings;

    QPushButton* AsscBtn = nullptr;
    QComboBox* SkinList = nullptr;
    QListWidget* PreferedFormatList = nullptr;
    QPushButton* MoveSelectedFormatUpBtn = nullptr;
    QPushButton* MoveSelectedFormatDownBtn = nullptr;
    QLineEdit* OutputFolderEdit = nullptr;
    QPushButton* OutputFolderBtn = nullptr;
    QPushButton* ForgetDownloadedBtn = nullptr;
    QComboBox* DownloadEngineList = nullptr;
    QLineEdit* ExtraEngineOptionsEdit = nullptr;
    QLabel* JsRuntimeLabel = nullptr;
    QPushButton* InstallDenoBtn = nullptr;
    QLineEdit* CookiesFileEdit = nullptr;
    QPushButton* CookiesFileBtn = nullptr;
    // The features youtube-dl lacks; each holds its hint in the property "youtubeDlHint".
    QWidget* ChaptersGroup = nullptr;
    QWidget* SponsorBlockGroup = nullptr;
    QCheckBox* UserPassBtn = nullptr;
    QLineEdit* UserEdit = nullptr;
    QLineEdit* PasswordEdit = nullptr;
    QLabel* Label10 = nullptr;

private:
    // The pages, in the order listed; a page to come gets a method of its own and a line in the
    // constructor.
    QWidget* GeneralPage();
    QWidget* FormatPage();
    QWidget* DownloadsPage();
    QWidget* CookiesPage();
    QWidget* FilesPage();
    QWidget* SponsorBlockPage();
    QWidget* AccountPage();
    // A new, empty page named "<Name>Tab".
    QWidget* NewPage(const QString& Name);

    // A control of Page named Name, bound to Field.
    QCheckBox* Check(QWidget* Page, const QString& Caption, const QString& Name, bool TSettings::*Field);
    QSpinBox* Spin(QWidget* Page, const QString& Name, int TSettings::*Field);
    QLineEdit* Line(QWidget* Page, const QString& Name, QString TSettings::*Field);

    QStackedWidget& FPages;
    QListWidget& FList;
    QList<TLangCode> FKnownLangCodes;
};
