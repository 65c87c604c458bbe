#pragma once

#include "model/Types.LangCode.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class IUserInteraction;
class TFormatDataAccess;
class TSettingsManager;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Settings": every setting but the preferred format code, the order of the format catalogue, the
// file type of export files and a reset to the defaults. Edits reach settings.ini only through
// Save; Close discards them. Moves and the reset of the format order reach the database at once.
// The main window makes a new one each time and shows it modally.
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

    // The choices for a SponsorBlock category, by position: keep it, cut it out, mark it.
    static const QStringList kSponsorBlockActions;
    void ForgetDownloadedBtnClick();

    // The browsers whose cookies the engine reads, as the list offers them after "None".
    static const QStringList kCookieBrowsers;
    // The JavaScript runtime the engine is given, and how to install deno when none was found
    // (it returns the runtime found afterwards). Without an installer the button stays hidden.
    void SetJsRuntime(const QString& Description, bool Found, std::function<QString(bool& Found)> InstallDeno);
    // Empties the list of videos downloaded before, after a question; false with the reason.
    // Without it the button stays hidden.
    void SetForgetDownloaded(std::function<bool(QString& ErrorMsg)> ForgetDownloaded);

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

    TSettingsManager& FSettingsManager;
    TFormatDataAccess& FFormatDataAccess;
    IUserInteraction& FInteraction;
    QList<TLangCode> FKnownLangCodes;
    std::function<void(int)> FApplySkin;
    bool FShown = false;

    QTabWidget* FPages = nullptr;
    QCheckBox* FCheckUpdateBtn = nullptr;
    QCheckBox* FCheckBackendBtn = nullptr;
    QComboBox* FEngineChannelList = nullptr;
    QCheckBox* FKeepListBtn = nullptr;
    QCheckBox* FNotifyWhenDoneBtn = nullptr;
    QCheckBox* FWatchClipboardBtn = nullptr;
    QPushButton* FAsscBtn = nullptr;
    QComboBox* FSkinList = nullptr;
    QCheckBox* FShowImageBtn = nullptr;
    QComboBox* FPreferedLangList = nullptr;
    QListWidget* FPreferedFormatList = nullptr;
    QPushButton* FMoveSelectedFormatUpBtn = nullptr;
    QPushButton* FMoveSelectedFormatDownBtn = nullptr;
    QSpinBox* FCpuEdit = nullptr;
    QLineEdit* FOutputFolderEdit = nullptr;
    QPushButton* FOutputFolderBtn = nullptr;
    QComboBox* FOverwriteList = nullptr;
    QSpinBox* FSpeedLimitEdit = nullptr;
    QSpinBox* FStallMinutesEdit = nullptr;
    QCheckBox* FRememberDownloadedBtn = nullptr;
    QPushButton* FForgetDownloadedBtn = nullptr;
    std::function<bool(QString& ErrorMsg)> FForgetDownloaded;
    QLineEdit* FProxyEdit = nullptr;
    QComboBox* FDownloadEngineList = nullptr;
    QCheckBox* FPauseBtn = nullptr;
    QCheckBox* FUserPassBtn = nullptr;
    QLineEdit* FUserEdit = nullptr;
    QLineEdit* FPasswordEdit = nullptr;
    QLabel* FLabel10 = nullptr;
    QComboBox* FCookiesBrowserList = nullptr;
    QLineEdit* FCookiesProfileEdit = nullptr;
    QLineEdit* FCookiesFileEdit = nullptr;
    QPushButton* FCookiesFileBtn = nullptr;
    QLineEdit* FExtraEngineOptionsEdit = nullptr;
    QCheckBox* FEmbedChaptersBtn = nullptr;
    QCheckBox* FSplitChaptersBtn = nullptr;
    QCheckBox* FEmbedMetadataBtn = nullptr;
    QCheckBox* FEmbedThumbnailBtn = nullptr;
    QWidget* FChaptersGroup = nullptr;
    QWidget* FSponsorBlockGroup = nullptr;
    // One per category of TSponsorBlock::kCategories, in its order.
    QList<QComboBox*> FSponsorBlockLists;
    QLabel* FJsRuntimeLabel = nullptr;
    QPushButton* FInstallDenoBtn = nullptr;
    std::function<QString(bool& Found)> FInstallDeno;
    void ShowJsRuntime(const QString& Description, bool Found);
    QPushButton* FResetBtn = nullptr;
    QPushButton* FSaveBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
};
