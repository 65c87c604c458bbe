#include "windows/UI.Settings.h"

#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "maintenance/Utils.FileTypeRegistration.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

const QString TSettingsForm::kPasswordInStoreNote =
    QStringLiteral("Your password is kept in the system credential store.");
const QString TSettingsForm::kPasswordInFileNote =
    QStringLiteral("Your password is kept in the settings file, which only your user account can read.");

const QStringList TSettingsForm::kSponsorBlockActions = {QStringLiteral("Keep"), QStringLiteral("Remove"),
                                                         QStringLiteral("Mark as chapter")};

const QStringList TSettingsForm::kCookieBrowsers = {
    QStringLiteral("firefox"), QStringLiteral("chrome"), QStringLiteral("chromium"), QStringLiteral("brave"),
    QStringLiteral("edge"),    QStringLiteral("opera"),  QStringLiteral("vivaldi"),  QStringLiteral("whale")};

namespace {

constexpr int kOutputFolderMaxLength = 255;
const QString kProxyForm = QStringLiteral("http://user:password@host:port");

QLabel* AddLabel(const QString& Caption, QWidget* Buddy, QWidget* Parent)
{
    auto* label = new QLabel(Caption, Parent);
    label->setBuddy(Buddy);
    Buddy->setAccessibleName(QString(Caption).remove(QLatin1Char(':')));
    return label;
}

template <typename T> T* Named(T* Widget, const QString& Name)
{
    Widget->setObjectName(Name);
    return Widget;
}

} // namespace

TSettingsForm::TSettingsForm(TSettingsManager& SettingsManager, TFormatDataAccess& FormatDataAccess,
                             IUserInteraction& Interaction, const QList<TLangCode>& KnownLangCodes,
                             std::function<void(int SkinIndex)> ApplySkin, QWidget* Parent)
    : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , FSettingsManager(SettingsManager)
    , FFormatDataAccess(FormatDataAccess)
    , FInteraction(Interaction)
    , FKnownLangCodes(KnownLangCodes)
    , FApplySkin(std::move(ApplySkin))
{
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(QStringLiteral("Settings"));
    setModal(true);
    FormCreate();
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::FormCreate()
{
    FPages = Named(new QTabWidget(this), QStringLiteral("PageControl1"));

    // General.
    auto* general = Named(new QWidget(FPages), QStringLiteral("GeneralTab"));
    FCheckUpdateBtn = Named(new QCheckBox(QStringLiteral("Check program updates at start"), general),
                            QStringLiteral("CheckUpdateBtn"));
    FCheckBackendBtn = Named(new QCheckBox(QStringLiteral("Check download engine updates at start"), general),
                             QStringLiteral("CheckBackendBtn"));
    FKeepListBtn =
        Named(new QCheckBox(QStringLiteral("Keep the list between starts"), general), QStringLiteral("KeepListBtn"));
    FNotifyWhenDoneBtn =
        Named(new QCheckBox(QStringLiteral("Notify when downloads end"), general), QStringLiteral("NotifyWhenDoneBtn"));
    FWatchClipboardBtn = Named(new QCheckBox(QStringLiteral("Add links copied to the clipboard"), general),
                               QStringLiteral("WatchClipboardBtn"));
    FAsscBtn =
        Named(new QPushButton(QStringLiteral("Associate Project File Types"), general), QStringLiteral("AsscBtn"));
    FAsscBtn->setAutoDefault(false);
    FSkinList = Named(new QComboBox(general), QStringLiteral("SkinList"));
    FSkinList->addItems({QStringLiteral("Light"), QStringLiteral("Dark")});
    FEngineChannelList = Named(new QComboBox(general), QStringLiteral("EngineChannelList"));
    FEngineChannelList->addItems({QStringLiteral("Stable"), QStringLiteral("Nightly")});
    auto* generalLayout = new QFormLayout(general);
    generalLayout->addRow(FCheckUpdateBtn);
    generalLayout->addRow(FCheckBackendBtn);
    generalLayout->addRow(AddLabel(QStringLiteral("Engine updates:"), FEngineChannelList, general), FEngineChannelList);
    generalLayout->addRow(FKeepListBtn);
    generalLayout->addRow(FNotifyWhenDoneBtn);
    generalLayout->addRow(FWatchClipboardBtn);
    generalLayout->addRow(FAsscBtn);
    generalLayout->addRow(AddLabel(QStringLiteral("Skin:"), FSkinList, general), FSkinList);
    FPages->addTab(general, QStringLiteral("General"));

    // Format Preferences.
    auto* formats = Named(new QWidget(FPages), QStringLiteral("FormatTab"));
    FShowImageBtn = Named(new QCheckBox(QStringLiteral("Show preview image"), formats), QStringLiteral("ShowImageBtn"));
    FPreferedLangList = Named(new QComboBox(formats), QStringLiteral("PreferedLangList"));
    FPreferedFormatList = Named(new QListWidget(formats), QStringLiteral("PreferedFormatList"));
    FPreferedFormatList->setSelectionMode(QAbstractItemView::SingleSelection);
    FMoveSelectedFormatUpBtn =
        Named(new QPushButton(QStringLiteral("Up"), formats), QStringLiteral("MoveSelectedFormatUpBtn"));
    FMoveSelectedFormatDownBtn =
        Named(new QPushButton(QStringLiteral("Down"), formats), QStringLiteral("MoveSelectedFormatDownBtn"));
    FMoveSelectedFormatUpBtn->setAutoDefault(false);
    FMoveSelectedFormatDownBtn->setAutoDefault(false);
    auto* moves = new QVBoxLayout();
    moves->addWidget(FMoveSelectedFormatUpBtn);
    moves->addWidget(FMoveSelectedFormatDownBtn);
    moves->addStretch(1);
    auto* order = new QHBoxLayout();
    order->addWidget(FPreferedFormatList, 1);
    order->addLayout(moves);
    auto* formatsLayout = new QFormLayout(formats);
    formatsLayout->addRow(FShowImageBtn);
    formatsLayout->addRow(AddLabel(QStringLiteral("Prefered Subtitle Language:"), FPreferedLangList, formats),
                          FPreferedLangList);
    formatsLayout->addRow(AddLabel(QStringLiteral("Prefered format order:"), FPreferedFormatList, formats));
    formatsLayout->addRow(order);
    FPages->addTab(formats, QStringLiteral("Format Preferences"));

    // Downloads.
    auto* downloads = Named(new QWidget(FPages), QStringLiteral("DownloadsTab"));
    FCpuEdit = Named(new QSpinBox(downloads), QStringLiteral("CpuEdit"));
    FOutputFolderEdit = Named(new QLineEdit(downloads), QStringLiteral("OutputFolderEdit"));
    FOutputFolderEdit->setMaxLength(kOutputFolderMaxLength);
    FOutputFolderBtn = Named(new QPushButton(QStringLiteral("..."), downloads), QStringLiteral("OutputFolderBtn"));
    FOutputFolderBtn->setAccessibleName(QStringLiteral("Choose output folder"));
    FOutputFolderBtn->setAutoDefault(false);
    auto* folder = new QHBoxLayout();
    folder->addWidget(FOutputFolderEdit, 1);
    folder->addWidget(FOutputFolderBtn);
    FOverwriteList = Named(new QComboBox(downloads), QStringLiteral("OverwriteList"));
    FOverwriteList->addItems(
        {QStringLiteral("Overwrite"), QStringLiteral("Add index to file name"), QStringLiteral("Skip download")});
    FSpeedLimitEdit = Named(new QSpinBox(downloads), QStringLiteral("SpeedLimitEdit"));
    auto* speed = new QHBoxLayout();
    speed->addWidget(FSpeedLimitEdit, 1);
    speed->addWidget(Named(new QLabel(QStringLiteral("(KB per second, 0 = no limit)"), downloads),
                           QStringLiteral("SpeedLimitNote")));
    FStallMinutesEdit = Named(new QSpinBox(downloads), QStringLiteral("StallMinutesEdit"));
    auto* stall = new QHBoxLayout();
    stall->addWidget(FStallMinutesEdit, 1);
    stall->addWidget(Named(new QLabel(QStringLiteral("(minutes without progress, 0 = never)"), downloads),
                           QStringLiteral("StallMinutesNote")));
    FRememberDownloadedBtn = Named(new QCheckBox(QStringLiteral("Remember downloaded videos"), downloads),
                                   QStringLiteral("RememberDownloadedBtn"));
    FForgetDownloadedBtn = Named(new QPushButton(QStringLiteral("Forget downloaded videos"), downloads),
                                 QStringLiteral("ForgetDownloadedBtn"));
    FForgetDownloadedBtn->setAutoDefault(false);
    FForgetDownloadedBtn->setVisible(false);
    auto* remember = new QHBoxLayout();
    remember->addWidget(FRememberDownloadedBtn, 1);
    remember->addWidget(FForgetDownloadedBtn);
    FProxyEdit = Named(new QLineEdit(downloads), QStringLiteral("ProxyEdit"));
    FProxyEdit->setPlaceholderText(kProxyForm);
    FProxyEdit->setToolTip(kProxyForm);
    FDownloadEngineList = Named(new QComboBox(downloads), QStringLiteral("DownloadEngineList"));
    FDownloadEngineList->addItems({QStringLiteral("youtube-dl (Default)"), QStringLiteral("yt-dlp")});
    FPauseBtn = Named(new QCheckBox(QStringLiteral("Pause between requests (for sites that limit you)"), downloads),
                      QStringLiteral("PauseBtn"));
    auto* downloadsLayout = new QFormLayout(downloads);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Parallel Download Count:"), FCpuEdit, downloads), FCpuEdit);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Output Folder:"), FOutputFolderEdit, downloads), folder);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Overwrite option:"), FOverwriteList, downloads), FOverwriteList);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Download Speed Limit:"), FSpeedLimitEdit, downloads), speed);
    downloadsLayout->addRow(AddLabel(QStringLiteral("End a stalled download after:"), FStallMinutesEdit, downloads),
                            stall);
    downloadsLayout->addRow(remember);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Proxy:"), FProxyEdit, downloads), FProxyEdit);
    downloadsLayout->addRow(AddLabel(QStringLiteral("Download engine:"), FDownloadEngineList, downloads),
                            FDownloadEngineList);
    downloadsLayout->addRow(FPauseBtn);
    FExtraEngineOptionsEdit = Named(new QLineEdit(downloads), QStringLiteral("ExtraEngineOptionsEdit"));
    FExtraEngineOptionsEdit->setPlaceholderText(QStringLiteral("--limit-rate 2M --embed-subs"));
    FExtraEngineOptionsEdit->setToolTip(
        QStringLiteral("Your own options for the engine, written as on a command line; quotes keep words together. "
                       "Options the program sets itself, that run other programs or that change the file it waits "
                       "for are refused."));
    downloadsLayout->addRow(AddLabel(QStringLiteral("Extra engine options:"), FExtraEngineOptionsEdit, downloads),
                            FExtraEngineOptionsEdit);
    auto* configNote = Named(new QLabel(QStringLiteral("The engine's own config files are not read: put such "
                                                       "options under Extra engine options."),
                                        downloads),
                             QStringLiteral("EngineConfigNote"));
    configNote->setTextFormat(Qt::PlainText);
    configNote->setWordWrap(true);
    downloadsLayout->addRow(configNote);
    FJsRuntimeLabel = Named(new QLabel(downloads), QStringLiteral("JsRuntimeLabel"));
    FJsRuntimeLabel->setTextFormat(Qt::PlainText);
    FJsRuntimeLabel->setWordWrap(true);
    FInstallDenoBtn =
        Named(new QPushButton(QStringLiteral("Install deno"), downloads), QStringLiteral("InstallDenoBtn"));
    FInstallDenoBtn->setAutoDefault(false);
    FInstallDenoBtn->setVisible(false);
    auto* runtime = new QHBoxLayout();
    runtime->addWidget(FJsRuntimeLabel, 1);
    runtime->addWidget(FInstallDenoBtn);
    downloadsLayout->addRow(runtime);
    ShowJsRuntime(QStringLiteral("none found"), false);
    FPages->addTab(downloads, QStringLiteral("Downloads"));

    // Cookies.
    auto* cookiesPage = Named(new QWidget(FPages), QStringLiteral("CookiesTab"));
    auto* cookies = Named(new QGroupBox(QStringLiteral("Cookies"), cookiesPage), QStringLiteral("CookiesGroup"));
    FCookiesBrowserList = Named(new QComboBox(cookies), QStringLiteral("CookiesBrowserList"));
    FCookiesBrowserList->addItem(QStringLiteral("None"));
    FCookiesBrowserList->addItems(kCookieBrowsers);
    FCookiesProfileEdit = Named(new QLineEdit(cookies), QStringLiteral("CookiesProfileEdit"));
    FCookiesProfileEdit->setPlaceholderText(QStringLiteral("default profile"));
    FCookiesFileEdit = Named(new QLineEdit(cookies), QStringLiteral("CookiesFileEdit"));
    FCookiesFileBtn = Named(new QPushButton(QStringLiteral("Browse..."), cookies), QStringLiteral("CookiesFileBtn"));
    FCookiesFileBtn->setAccessibleName(QStringLiteral("Choose cookies file"));
    FCookiesFileBtn->setAutoDefault(false);
    auto* cookiesFile = new QHBoxLayout();
    cookiesFile->addWidget(FCookiesFileEdit, 1);
    cookiesFile->addWidget(FCookiesFileBtn);
    auto* cookiesLayout = new QFormLayout(cookies);
    cookiesLayout->addRow(AddLabel(QStringLiteral("Cookies from browser:"), FCookiesBrowserList, cookies),
                          FCookiesBrowserList);
    cookiesLayout->addRow(AddLabel(QStringLiteral("Profile:"), FCookiesProfileEdit, cookies), FCookiesProfileEdit);
    cookiesLayout->addRow(AddLabel(QStringLiteral("Cookies file:"), FCookiesFileEdit, cookies), cookiesFile);
    auto* cookiesPageLayout = new QVBoxLayout(cookiesPage);
    cookiesPageLayout->addWidget(cookies);
    cookiesPageLayout->addStretch(1);
    FPages->addTab(cookiesPage, QStringLiteral("Cookies"));

    // Files: chapters, tags and the picture.
    const QString yesDlpOnly = QStringLiteral("youtube-dl cannot do this: choose yt-dlp on the Downloads page.");
    auto* filesPage = Named(new QWidget(FPages), QStringLiteral("FilesTab"));
    auto* chapters = Named(new QGroupBox(QStringLiteral("Chapters"), filesPage), QStringLiteral("ChaptersGroup"));
    FChaptersGroup = chapters;
    FEmbedChaptersBtn =
        Named(new QCheckBox(QStringLiteral("Embed chapters"), chapters), QStringLiteral("EmbedChaptersBtn"));
    FSplitChaptersBtn =
        Named(new QCheckBox(QStringLiteral("One file per chapter"), chapters), QStringLiteral("SplitChaptersBtn"));
    FSplitChaptersBtn->setToolTip(QStringLiteral("Beside the whole file, each chapter in a file of its own, named "
                                                 "\"<title> - <number> <chapter>\", in the output folder."));
    auto* chaptersLayout = new QVBoxLayout(chapters);
    chaptersLayout->addWidget(FEmbedChaptersBtn);
    chaptersLayout->addWidget(FSplitChaptersBtn);
    auto* tags = Named(new QGroupBox(QStringLiteral("Tags and picture"), filesPage), QStringLiteral("TagsGroup"));
    FEmbedMetadataBtn =
        Named(new QCheckBox(QStringLiteral("Write title, artist, date and description into the file"), tags),
              QStringLiteral("EmbedMetadataBtn"));
    FEmbedThumbnailBtn = Named(new QCheckBox(QStringLiteral("Put the preview picture into the file"), tags),
                               QStringLiteral("EmbedThumbnailBtn"));
    FEmbedThumbnailBtn->setToolTip(
        QStringLiteral("For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA."));
    auto* tagsLayout = new QVBoxLayout(tags);
    tagsLayout->addWidget(FEmbedMetadataBtn);
    tagsLayout->addWidget(FEmbedThumbnailBtn);
    auto* filesLayout = new QVBoxLayout(filesPage);
    filesLayout->addWidget(chapters);
    filesLayout->addWidget(tags);
    filesLayout->addStretch(1);
    FPages->addTab(filesPage, QStringLiteral("Files"));

    // SponsorBlock.
    auto* sponsorPage = Named(new QWidget(FPages), QStringLiteral("SponsorBlockTab"));
    auto* sponsor =
        Named(new QGroupBox(QStringLiteral("SponsorBlock"), sponsorPage), QStringLiteral("SponsorBlockGroup"));
    FSponsorBlockGroup = sponsor;
    auto* sponsorLayout = new QFormLayout(sponsor);
    for (const TSponsorBlock::TCategory& category : TSponsorBlock::kCategories) {
        auto* list = Named(new QComboBox(sponsor), QStringLiteral("SponsorBlock_") + QLatin1String(category.Name));
        list->addItems(kSponsorBlockActions);
        sponsorLayout->addRow(AddLabel(QLatin1String(category.Label) + QLatin1Char(':'), list, sponsor), list);
        FSponsorBlockLists.append(list);
    }
    auto* sponsorNote = Named(new QLabel(QStringLiteral("The segments come from the SponsorBlock service, which knows "
                                                        "the videos of some sites only; for the others a row says "
                                                        "that SponsorBlock was not applied."),
                                         sponsorPage),
                              QStringLiteral("SponsorBlockNote"));
    sponsorNote->setWordWrap(true);
    sponsorNote->setForegroundRole(QPalette::PlaceholderText);
    auto* sponsorPageLayout = new QVBoxLayout(sponsorPage);
    sponsorPageLayout->addWidget(sponsor);
    sponsorPageLayout->addWidget(sponsorNote);
    sponsorPageLayout->addStretch(1);
    FPages->addTab(sponsorPage, QStringLiteral("SponsorBlock"));
    for (QWidget* group : {FChaptersGroup, FSponsorBlockGroup})
        group->setProperty("youtubeDlHint", yesDlpOnly);

    // Account.
    auto* account = Named(new QWidget(FPages), QStringLiteral("AccountTab"));
    FUserPassBtn =
        Named(new QCheckBox(QStringLiteral("User user name and password"), account), QStringLiteral("UserPassBtn"));
    FUserEdit = Named(new QLineEdit(account), QStringLiteral("UserEdit"));
    FPasswordEdit = Named(new QLineEdit(account), QStringLiteral("PasswordEdit"));
    FPasswordEdit->setEchoMode(QLineEdit::Password);
    FLabel10 = Named(new QLabel(account), QStringLiteral("Label10"));
    FLabel10->setWordWrap(true);
    FLabel10->setForegroundRole(QPalette::PlaceholderText);
    auto* accountLayout = new QFormLayout(account);
    accountLayout->addRow(FUserPassBtn);
    accountLayout->addRow(AddLabel(QStringLiteral("User name:"), FUserEdit, account), FUserEdit);
    accountLayout->addRow(AddLabel(QStringLiteral("Password:"), FPasswordEdit, account), FPasswordEdit);
    accountLayout->addRow(FLabel10);
    FPages->addTab(account, QStringLiteral("Account"));

    // Buttons: Reset at the bottom left, Save and Close at the bottom right.
    FResetBtn = Named(new QPushButton(QStringLiteral("Reset"), this), QStringLiteral("ResetBtn"));
    FSaveBtn = Named(new QPushButton(QStringLiteral("Save"), this), QStringLiteral("SaveBtn"));
    FCancelBtn = Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("CancelBtn"));
    for (QPushButton* button : {FResetBtn, FSaveBtn, FCancelBtn}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(75);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FResetBtn);
    buttons->addStretch(1);
    buttons->addWidget(FSaveBtn);
    buttons->addWidget(FCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);
    resize(615, 417);

    // The limits of the number fields and the known languages.
    FCpuEdit->setRange(1, 4 * std::max(1, QThread::idealThreadCount()));
    FSpeedLimitEdit->setRange(0, std::numeric_limits<qint32>::max());
    // A day: a download that shows nothing for longer is stuck whatever it is.
    FStallMinutesEdit->setRange(0, 24 * 60);
    for (const TLangCode& language : FKnownLangCodes)
        FPreferedLangList->addItem(language.Name);
    // Nothing is chosen until a stored language is found.
    FPreferedLangList->setCurrentIndex(-1);

    connect(FSaveBtn, &QPushButton::clicked, this, &TSettingsForm::SaveBtnClick);
    connect(FCancelBtn, &QPushButton::clicked, this, &TSettingsForm::CancelBtnClick);
    connect(FResetBtn, &QPushButton::clicked, this, &TSettingsForm::ResetBtnClick);
    connect(FMoveSelectedFormatUpBtn, &QPushButton::clicked, this, &TSettingsForm::MoveSelectedFormatUpBtnClick);
    connect(FMoveSelectedFormatDownBtn, &QPushButton::clicked, this, &TSettingsForm::MoveSelectedFormatDownBtnClick);
    // Only the user's choice applies a look; filling the controls does not.
    connect(FSkinList, &QComboBox::activated, this, &TSettingsForm::SkinListChange);
    connect(FUserPassBtn, &QCheckBox::toggled, this, &TSettingsForm::UserPassBtnClick);
    connect(FAsscBtn, &QPushButton::clicked, this, &TSettingsForm::AsscBtnClick);
    connect(FOutputFolderBtn, &QPushButton::clicked, this, &TSettingsForm::OutputFolderBtnClick);
    connect(FCookiesFileBtn, &QPushButton::clicked, this, &TSettingsForm::CookiesFileBtnClick);
    connect(FInstallDenoBtn, &QPushButton::clicked, this, &TSettingsForm::InstallDenoBtnClick);
    connect(FForgetDownloadedBtn, &QPushButton::clicked, this, &TSettingsForm::ForgetDownloadedBtnClick);
    connect(FDownloadEngineList, &QComboBox::currentIndexChanged, this, &TSettingsForm::DownloadEngineListChange);
}

void TSettingsForm::DownloadEngineListChange()
{
    const bool youtubeDl = FDownloadEngineList->currentIndex() == 0;
    for (QWidget* group : {FChaptersGroup, FSponsorBlockGroup}) {
        group->setEnabled(!youtubeDl);
        group->setToolTip(youtubeDl ? group->property("youtubeDlHint").toString() : QString());
    }
}

void TSettingsForm::showEvent(QShowEvent* Event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(Event);
}

void TSettingsForm::FormShow()
{
    FSettingsManager.Load();
    FillControls();
    FLabel10->setText(FSettingsManager.PasswordPlace() == TSettingsManager::TPasswordPlace::SecretStore
                          ? kPasswordInStoreNote
                          : kPasswordInFileNote);
}

void TSettingsForm::FillControls()
{
    const TSettings& settings = FSettingsManager.Settings();
    // A longer stored path is shown whole; only typing is limited.
    FOutputFolderEdit->setMaxLength(std::max<int>(kOutputFolderMaxLength, settings.OutputFolderPath.size()));
    FOutputFolderEdit->setText(settings.OutputFolderPath);
    FCheckUpdateBtn->setChecked(settings.CheckUpdateAtStart);
    FCheckBackendBtn->setChecked(settings.CheckBackendAtStart);
    FEngineChannelList->setCurrentIndex(settings.NightlyEngine() ? 1 : 0);
    FKeepListBtn->setChecked(settings.KeepList);
    FNotifyWhenDoneBtn->setChecked(settings.NotifyWhenDone);
    FWatchClipboardBtn->setChecked(settings.WatchClipboard);
    FRememberDownloadedBtn->setChecked(settings.RememberDownloaded);
    for (qsizetype i = 0; i < FKnownLangCodes.size(); ++i) {
        if (FKnownLangCodes[i].Code == settings.PreferedSubLang) {
            FPreferedLangList->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    FCpuEdit->setValue(settings.ProcessCount);
    FOverwriteList->setCurrentIndex(static_cast<int>(settings.Overwrite));
    FShowImageBtn->setChecked(settings.ShowImage);
    FSpeedLimitEdit->setValue(settings.SpeedLimit);
    FStallMinutesEdit->setValue(settings.StallMinutes);
    FUserPassBtn->setChecked(settings.UseUserName);
    FUserEdit->setText(settings.UserName);
    FPasswordEdit->setText(settings.Password);
    FProxyEdit->setText(settings.Proxy);
    FDownloadEngineList->setCurrentIndex(settings.UseYoutubeDl ? 0 : 1);
    FPauseBtn->setChecked(settings.PauseBetweenRequests);
    // A browser the list does not offer shows as None.
    FCookiesBrowserList->setCurrentIndex(settings.CookiesFromBrowser.isEmpty()
                                             ? 0
                                             : static_cast<int>(kCookieBrowsers.indexOf(settings.CookiesFromBrowser)) +
                                                   1);
    FCookiesProfileEdit->setText(settings.CookiesBrowserProfile);
    FCookiesFileEdit->setText(settings.CookiesFile);
    FExtraEngineOptionsEdit->setText(settings.ExtraEngineOptions);
    FEmbedChaptersBtn->setChecked(settings.EmbedChapters);
    FSplitChaptersBtn->setChecked(settings.SplitChapters);
    FEmbedMetadataBtn->setChecked(settings.EmbedMetadata);
    FEmbedThumbnailBtn->setChecked(settings.EmbedThumbnail);
    const QStringList removed = TSponsorBlock::Categories(settings.SponsorBlockRemove);
    const QStringList marked = TSponsorBlock::Categories(settings.SponsorBlockMark);
    for (qsizetype i = 0; i < FSponsorBlockLists.size(); ++i) {
        const QString name = QLatin1String(TSponsorBlock::kCategories[i].Name);
        // Removed wins over marked, as with the engine.
        FSponsorBlockLists[i]->setCurrentIndex(removed.contains(name) ? 1 : marked.contains(name) ? 2 : 0);
    }
    DownloadEngineListChange();
    // Any index but 0 is the dark look.
    FSkinList->setCurrentIndex(settings.SkinIndex != 0 ? 1 : 0);
    UserPassBtnClick();
    FillFormatList();
    if (FPreferedFormatList->count() > 0 && SelectedFormatPosition() < 0)
        SelectFormatPosition(0);
}

void TSettingsForm::FillFormatList()
{
    FPreferedFormatList->clear();
    for (const auto& entry : FFormatDataAccess.InterfaceFormats())
        FPreferedFormatList->addItem(entry->Text());
}

int TSettingsForm::SelectedFormatPosition() const
{
    const QListWidgetItem* item = FPreferedFormatList->currentItem();
    return item && item->isSelected() ? FPreferedFormatList->row(item) : -1;
}

void TSettingsForm::SelectFormatPosition(int Position)
{
    if (Position >= 0 && Position < FPreferedFormatList->count()) {
        FPreferedFormatList->setCurrentRow(Position, QItemSelectionModel::ClearAndSelect);
    } else {
        FPreferedFormatList->clearSelection();
        FPreferedFormatList->setCurrentRow(-1);
    }
}

void TSettingsForm::LogCatalogueError(const QString& Operation) const
{
    if (!FFormatDataAccess.ErrorMsg().isEmpty())
        Log(QStringLiteral("TSettingsForm.") + Operation + QLatin1Char(' ') + FFormatDataAccess.ErrorMsg(), kLogError);
}

void TSettingsForm::SaveBtnClick()
{
    const QString cookiesFile = FCookiesFileEdit->text().trimmed();
    if (!cookiesFile.isEmpty() && !QFileInfo(cookiesFile).isFile()) {
        FInteraction.MessageBox(QStringLiteral("The cookies file \"%1\" does not exist. Choose an existing file or "
                                               "leave the field empty.")
                                    .arg(cookiesFile),
                                QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
        FPages->setCurrentWidget(FCookiesFileEdit->parentWidget()->parentWidget());
        FCookiesFileEdit->setFocus();
        return;
    }
    QStringList extraOptions;
    QString extraError;
    if (!TExtraEngineOptions::Read(FExtraEngineOptionsEdit->text(), extraOptions, extraError)) {
        FInteraction.MessageBox(QStringLiteral("Extra engine options: ") + extraError, QStringLiteral("Error"),
                                IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
        FPages->setCurrentWidget(FExtraEngineOptionsEdit->parentWidget());
        FExtraEngineOptionsEdit->setFocus();
        return;
    }
    TSettings& settings = FSettingsManager.Settings();
    settings.OutputFolderPath = FOutputFolderEdit->text();
    settings.CheckUpdateAtStart = FCheckUpdateBtn->isChecked();
    settings.CheckBackendAtStart = FCheckBackendBtn->isChecked();
    settings.EngineChannel =
        FEngineChannelList->currentIndex() == 1 ? TSettings::kNightlyChannel : TSettings::kStableChannel;
    settings.KeepList = FKeepListBtn->isChecked();
    settings.NotifyWhenDone = FNotifyWhenDoneBtn->isChecked();
    settings.WatchClipboard = FWatchClipboardBtn->isChecked();
    settings.RememberDownloaded = FRememberDownloadedBtn->isChecked();
    // Without a chosen language the stored one stays.
    const int language = FPreferedLangList->currentIndex();
    if (language >= 0 && language < FKnownLangCodes.size())
        settings.PreferedSubLang = FKnownLangCodes[language].Code;
    settings.ProcessCount = FCpuEdit->value();
    settings.Overwrite = static_cast<TOverwrite>(std::clamp(FOverwriteList->currentIndex(), 0, 2));
    settings.ShowImage = FShowImageBtn->isChecked();
    settings.SpeedLimit = FSpeedLimitEdit->value();
    settings.StallMinutes = FStallMinutesEdit->value();
    settings.UseUserName = FUserPassBtn->isChecked();
    settings.UserName = FUserEdit->text();
    settings.Password = FPasswordEdit->text();
    settings.Proxy = FProxyEdit->text();
    settings.UseYoutubeDl = FDownloadEngineList->currentIndex() == 0;
    settings.PauseBetweenRequests = FPauseBtn->isChecked();
    settings.SkinIndex = FSkinList->currentIndex();
    settings.CookiesFromBrowser =
        FCookiesBrowserList->currentIndex() > 0 ? FCookiesBrowserList->currentText() : QString();
    settings.CookiesBrowserProfile = FCookiesProfileEdit->text().trimmed();
    settings.CookiesFile = cookiesFile;
    settings.ExtraEngineOptions = FExtraEngineOptionsEdit->text().trimmed();
    settings.EmbedChapters = FEmbedChaptersBtn->isChecked();
    settings.SplitChapters = FSplitChaptersBtn->isChecked();
    settings.EmbedMetadata = FEmbedMetadataBtn->isChecked();
    settings.EmbedThumbnail = FEmbedThumbnailBtn->isChecked();
    QStringList remove;
    QStringList mark;
    for (qsizetype i = 0; i < FSponsorBlockLists.size(); ++i) {
        const QString name = QLatin1String(TSponsorBlock::kCategories[i].Name);
        if (FSponsorBlockLists[i]->currentIndex() == 1)
            remove.append(name);
        else if (FSponsorBlockLists[i]->currentIndex() == 2)
            mark.append(name);
    }
    settings.SponsorBlockRemove = remove.join(QLatin1Char(','));
    settings.SponsorBlockMark = mark.join(QLatin1Char(','));
    // A failure to write reaches the program's exception handler; the window then stays open.
    FSettingsManager.Save();
    accept();
}

void TSettingsForm::CancelBtnClick()
{
    reject();
}

void TSettingsForm::ResetBtnClick()
{
    if (FInteraction.MessageBox(QStringLiteral("Reset all settings to defaults?"), QStringLiteral("Confirm"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    FSettingsManager.Settings() = FSettingsManager.DefaultSettings();
    FSettingsManager.Save();
    FFormatDataAccess.ResetOrder();
    LogCatalogueError(QStringLiteral("ResetBtnClick"));
    FFormatDataAccess.LoadData();
    LogCatalogueError(QStringLiteral("ResetBtnClick"));
    FillControls();
}

void TSettingsForm::MoveSelectedFormatUpBtnClick()
{
    const int position = SelectedFormatPosition();
    if (position <= 0)
        return;
    FFormatDataAccess.MoveUp(position);
    LogCatalogueError(QStringLiteral("MoveSelectedFormatUpBtnClick"));
    FFormatDataAccess.LoadData();
    LogCatalogueError(QStringLiteral("MoveSelectedFormatUpBtnClick"));
    FillFormatList();
    SelectFormatPosition(position - 1);
}

void TSettingsForm::MoveSelectedFormatDownBtnClick()
{
    const int position = SelectedFormatPosition();
    const int count = FPreferedFormatList->count();
    if (position < 0 || position >= count)
        return;
    FFormatDataAccess.MoveDown(position, count);
    LogCatalogueError(QStringLiteral("MoveSelectedFormatDownBtnClick"));
    FFormatDataAccess.LoadData();
    LogCatalogueError(QStringLiteral("MoveSelectedFormatDownBtnClick"));
    FillFormatList();
    // Past the last entry nothing stays selected.
    SelectFormatPosition(position + 1);
}

void TSettingsForm::SkinListChange()
{
    if (FApplySkin)
        FApplySkin(FSkinList->currentIndex() == 0 ? 0 : 1);
}

void TSettingsForm::UserPassBtnClick()
{
    const bool enabled = FUserPassBtn->isChecked();
    FUserEdit->setEnabled(enabled);
    FPasswordEdit->setEnabled(enabled);
}

void TSettingsForm::AsscBtnClick()
{
    RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("NorvanYoutubeDownload Export File"));
}

void TSettingsForm::CookiesFileBtnClick()
{
    const QString path = FInteraction.OpenFileName(QStringLiteral("Cookies file"),
                                                   QStringLiteral("Cookies files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        FCookiesFileEdit->setText(QDir::toNativeSeparators(path));
}

void TSettingsForm::SetJsRuntime(const QString& Description, bool Found,
                                 std::function<QString(bool& Found)> InstallDeno)
{
    FInstallDeno = std::move(InstallDeno);
    ShowJsRuntime(Description, Found);
}

void TSettingsForm::ShowJsRuntime(const QString& Description, bool Found)
{
    FJsRuntimeLabel->setText(QStringLiteral("JavaScript runtime: ") + Description);
    FInstallDenoBtn->setVisible(!Found && FInstallDeno);
}

void TSettingsForm::InstallDenoBtnClick()
{
    if (!FInstallDeno)
        return;
    bool found = false;
    const QString description = FInstallDeno(found);
    ShowJsRuntime(description, found);
}

void TSettingsForm::OutputFolderBtnClick()
{
    const QString folder = FInteraction.SelectFolder(QStringLiteral("Output Folder"), FOutputFolderEdit->text());
    if (!folder.isEmpty())
        FOutputFolderEdit->setText(QDir::toNativeSeparators(folder));
}

void TSettingsForm::SetForgetDownloaded(std::function<bool(QString& ErrorMsg)> ForgetDownloaded)
{
    FForgetDownloaded = std::move(ForgetDownloaded);
    FForgetDownloadedBtn->setVisible(static_cast<bool>(FForgetDownloaded));
}

void TSettingsForm::ForgetDownloadedBtnClick()
{
    if (!FForgetDownloaded ||
        FInteraction.MessageBox(QStringLiteral("Forget every video downloaded before? No video shows as downloaded "
                                               "before then, and playlists offer all their videos again."),
                                QStringLiteral("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    QString error;
    if (!FForgetDownloaded(error))
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}
