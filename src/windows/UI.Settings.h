#pragma once

#include "model/Types.LangCode.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class IUserInteraction;
class TFormatDataAccess;
class TPresetStore;
class TSettingsManager;
class TSettingsPages;

// "Settings": every setting but the preferred format code, the order of the format catalogue, the
// file type of export files and a reset to the defaults. Edits reach settings.ini only through
// Save; Close discards them. Moves and the reset of the format order reach the database at once.
// The main window makes a new one each time and shows it modally.
//
// Its pages are listed down the side, each shown beside the list (TSettingsPages). How a page is
// made, for the pages to come (language, presets) as for those there are:
// - a page is made by a method of its own in TSettingsPages and added in its constructor under its
//   title; its widget is named "<Name>Tab";
// - each control that shows a setting is bound to it where it is made (Check, Spin and Line make,
//   name and bind in one; any other control binds its own showing and taking back), so the setting
//   is named once: filling the controls (on show and after Reset) and Save walk the bindings;
// - a control that does more than show its setting (a button, a picker, a list that switches other
//   controls on or off) is kept in TSettingsPages and connected here to a handler of this window.
class TSettingsForm : public QDialog {
    Q_OBJECT
public:
    // The preferred order (pref.dat) is not edited here, the catalogue's order is, so the window
    // does not take it. ApplySkin applies the look of a skin index to the whole program at once.
    TSettingsForm(TSettingsManager& SettingsManager, TFormatDataAccess& FormatDataAccess, IUserInteraction& Interaction,
                  const QList<TLangCode>& KnownLangCodes, std::function<void(int SkinIndex)> ApplySkin,
                  QWidget* Parent);
    ~TSettingsForm() override;

    void SaveBtnClick();
    void CancelBtnClick();
    void ResetBtnClick();
    void MoveSelectedFormatUpBtnClick();
    void MoveSelectedFormatDownBtnClick();
    void SkinListChange();
    void UserPassBtnClick();
    void AsscBtnClick();
    void OutputFolderBtnClick();
    void CookiesFileBtnClick();
    void InstallDenoBtnClick();
    // The engine's features that youtube-dl lacks are off while it is chosen.
    void DownloadEngineListChange();
    void ForgetDownloadedBtnClick();
    // Opens on the cookies page, for a site that wants to know the user.
    void ShowCookiesPage();

    // The JavaScript runtime the engine is given, and how to install deno when none was found
    // (it returns the runtime found afterwards). Without an installer the button stays hidden.
    void SetJsRuntime(const QString& Description, bool Found, std::function<QString(bool& Found)> InstallDeno);
    // Empties the list of videos downloaded before, after a question; false with the reason.
    // Without it the button stays hidden.
    void SetForgetDownloaded(std::function<bool(QString& ErrorMsg)> ForgetDownloaded);
    // Adds the page of the user's presets, which writes its changes to Store at once.
    void SetPresets(TPresetStore& Store);

    // The note under the password field, by where the password is kept.
    static const QString kPasswordInStoreNote;
    static const QString kPasswordInFileNote;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormCreate();
    void FormShow();
    void FillControls();
    void FillFormatList();
    // The selected position of the format list; -1 when nothing is selected.
    int SelectedFormatPosition() const;
    void SelectFormatPosition(int Position);
    void LogCatalogueError(const QString& Operation) const;
    void ShowJsRuntime(const QString& Description, bool Found);

    TSettingsManager& FSettingsManager;
    TFormatDataAccess& FFormatDataAccess;
    IUserInteraction& FInteraction;
    QList<TLangCode> FKnownLangCodes;
    std::function<void(int)> FApplySkin;
    bool FShown = false;
    std::unique_ptr<TSettingsPages> FPages;
    std::function<bool(QString& ErrorMsg)> FForgetDownloaded;
    std::function<QString(bool& Found)> FInstallDeno;
};
