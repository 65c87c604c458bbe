/*
 * A modal settings dialog whose pages TSettingsPages builds into a stacked widget, chosen from a
 * list down the side. On the first show, the settings manager loads and Bindings fills the
 * controls. Save checks the cookies file and the extra engine options, then writes the controls
 * back through Bindings and saves. The preferred format order lives in TFormatDataAccess, and each
 * move or reset there is followed by a reload and a refill of the list. Optional features
 * (installing a JavaScript runtime, the presets page, forgetting downloads) are set up after
 * construction through callbacks or a store, and their buttons are hidden while a callback is
 * empty.
 */
#include "windows/UI.Settings.h"

#include "base/Utils.Logger.h"
#include "base/Utils.UserInteraction.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "maintenance/Utils.FileTypeRegistration.h"
#include "model/DataAccess.Formats.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "process/Process.RowTexts.h"
#include "windows/UI.PresetsPage.h"
#include "windows/UI.SettingsPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

// In English here; the note shows them translated.
const QString TSettingsForm::kPasswordInStoreNote =
    QStringLiteral(QT_TR_NOOP("Your password is kept in the system credential store."));
const QString TSettingsForm::kPasswordInFileNote =
    QStringLiteral(QT_TR_NOOP("Your password is kept in the settings file, which only your user account can read."));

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
    setWindowTitle(tr("Settings"));
    setModal(true);
    // FormCreate needs the members set above, among them FKnownLangCodes for the pages.
    FormCreate();
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::FormCreate()
{
    // The pages down the side, so that every one of them is in sight however many there are.
    auto* pageList = new QListWidget(this);
    pageList->setObjectName(QStringLiteral("PageList"));
    pageList->setAccessibleName(tr("Pages", "the list of the settings' pages"));
    auto* stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("PageControl1"));
    FPages = std::make_unique<TSettingsPages>(*stack, *pageList, FKnownLangCodes);
    // The list is made as wide as its widest page name plus its frames and a margin, which is
    // measured only after TSettingsPages has filled it.
    pageList->setFixedWidth(pageList->sizeHintForColumn(0) + 2 * pageList->frameWidth() + 12);
    // The two connections keep the list and the stack in step either way; each signal is sent only
    // on a real change, so the pair does not loop.
    connect(pageList, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(stack, &QStackedWidget::currentChanged, pageList, qOverload<int>(&QListWidget::setCurrentRow));
    pageList->setCurrentRow(0);
    // Shown before any install callback is set, so the install button starts hidden.
    ShowJsRuntime(tr("none found", "no JavaScript runtime"), false);

    // Buttons: Reset at the bottom left, Save and Close at the bottom right.
    QPushButton* buttons[] = {new QPushButton(tr("Reset", "all settings to their defaults"), this),
                              new QPushButton(tr("Save"), this), new QPushButton(tr("Close"), this)};
    const char* const names[] = {"ResetBtn", "SaveBtn", "CancelBtn"};
    auto* row = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setAutoDefault(false);
        buttons[i]->setMinimumWidth(75);
        row->addWidget(buttons[i]);
        // The stretch after the first button puts Reset at the left and pushes Save and Close to
        // the right.
        if (i == 0)
            row->addStretch(1);
    }
    auto* pages = new QHBoxLayout();
    pages->addWidget(pageList);
    pages->addWidget(stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addLayout(row);
    resize(615, 417);

    const TSettingsPages& page = *FPages;
    connect(buttons[0], &QPushButton::clicked, this, &TSettingsForm::ResetBtnClick);
    connect(buttons[1], &QPushButton::clicked, this, &TSettingsForm::SaveBtnClick);
    connect(buttons[2], &QPushButton::clicked, this, &TSettingsForm::CancelBtnClick);
    connect(page.MoveSelectedFormatUpBtn, &QPushButton::clicked, this, &TSettingsForm::MoveSelectedFormatUpBtnClick);
    connect(page.MoveSelectedFormatDownBtn, &QPushButton::clicked, this,
            &TSettingsForm::MoveSelectedFormatDownBtnClick);
    // Only the user's choice applies a look; filling the controls does not.
    connect(page.SkinList, &QComboBox::activated, this, &TSettingsForm::SkinListChange);
    connect(page.UserPassBtn, &QCheckBox::toggled, this, &TSettingsForm::UserPassBtnClick);
    connect(page.AsscBtn, &QPushButton::clicked, this, &TSettingsForm::AsscBtnClick);
    connect(page.OutputFolderBtn, &QPushButton::clicked, this, &TSettingsForm::OutputFolderBtnClick);
    connect(page.CookiesFileBtn, &QPushButton::clicked, this, &TSettingsForm::CookiesFileBtnClick);
    connect(page.InstallDenoBtn, &QPushButton::clicked, this, &TSettingsForm::InstallDenoBtnClick);
    connect(page.ForgetDownloadedBtn, &QPushButton::clicked, this, &TSettingsForm::ForgetDownloadedBtnClick);
    connect(page.DownloadEngineList, &QComboBox::currentIndexChanged, this, &TSettingsForm::DownloadEngineListChange);
}

void TSettingsForm::DownloadEngineListChange()
{
    // Index 0 is taken as youtube-dl; the chapter and SponsorBlock groups are disabled and carry
    // the hint in their "youtubeDlHint" property, and any other engine enables them and clears the
    // tooltip.
    const bool youtubeDl = FPages->DownloadEngineList->currentIndex() == 0;
    for (QWidget* group : {FPages->ChaptersGroup, FPages->SponsorBlockGroup}) {
        group->setEnabled(!youtubeDl);
        group->setToolTip(youtubeDl ? group->property("youtubeDlHint").toString() : QString());
    }
}

void TSettingsForm::ShowCookiesPage()
{
    FPages->ShowPageOf(FPages->CookiesFileEdit);
}

void TSettingsForm::showEvent(QShowEvent* Event)
{
    // Settings are loaded only on the first show; showing the dialog again later keeps the
    // controls as they were left.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(Event);
}

void TSettingsForm::FormShow()
{
    // Loading comes before filling, so the controls show what is stored on disk.
    FSettingsManager.Load();
    FillControls();
    // tr translates the English text at run time; QT_TR_NOOP only marked it for translation.
    FPages->Label10->setText(tr(FSettingsManager.PasswordPlace() == TSettingsManager::TPasswordPlace::SecretStore
                                    ? kPasswordInStoreNote.toUtf8().constData()
                                    : kPasswordInFileNote.toUtf8().constData()));
}

void TSettingsForm::FillControls()
{
    FPages->Bindings.Fill(FSettingsManager.Settings());
    // The states that depend on other controls are applied again, since filling a value that does
    // not change sends no signal.
    DownloadEngineListChange();
    UserPassBtnClick();
    FillFormatList();
    // When nothing is selected after a fill, the first format is selected so the move buttons have
    // an entry to act on.
    if (FPages->PreferedFormatList->count() > 0 && SelectedFormatPosition() < 0)
        SelectFormatPosition(0);
}

void TSettingsForm::FillFormatList()
{
    FPages->PreferedFormatList->clear();
    for (const auto& entry : FFormatDataAccess.InterfaceFormats())
        FPages->PreferedFormatList->addItem(entry->Text());
}

int TSettingsForm::SelectedFormatPosition() const
{
    const QListWidgetItem* item = FPages->PreferedFormatList->currentItem();
    // A current item that is not also selected counts as none and gives -1.
    return item && item->isSelected() ? FPages->PreferedFormatList->row(item) : -1;
}

void TSettingsForm::SelectFormatPosition(int Position)
{
    // Any position out of range, such as one past the last after a move down, clears both the
    // selection and the current row.
    if (Position >= 0 && Position < FPages->PreferedFormatList->count()) {
        FPages->PreferedFormatList->setCurrentRow(Position, QItemSelectionModel::ClearAndSelect);
    } else {
        FPages->PreferedFormatList->clearSelection();
        FPages->PreferedFormatList->setCurrentRow(-1);
    }
}

void TSettingsForm::LogCatalogueError(const QString& Operation) const
{
    // Logs only when the catalogue holds an error message, with the operation name after
    // "TSettingsForm."; it is called after each catalogue step.
    if (!FFormatDataAccess.ErrorMsg().isEmpty())
        Log(QStringLiteral("TSettingsForm.") + Operation + QLatin1Char(' ') + FFormatDataAccess.ErrorMsg(), kLogError);
}

void TSettingsForm::SaveBtnClick()
{
    // An empty field is allowed; only a path that is not an existing file stops saving.
    const QString cookiesFile = FPages->CookiesFileEdit->text().trimmed();
    if (!cookiesFile.isEmpty() && !QFileInfo(cookiesFile).isFile()) {
        FInteraction.MessageBox(tr("The cookies file \"%1\" does not exist. Choose an existing file or "
                                   "leave the field empty.")
                                    .arg(cookiesFile),
                                tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
        // Opens the page holding the field and focuses it so the user lands on the problem.
        FPages->ShowPageOf(FPages->CookiesFileEdit);
        FPages->CookiesFileEdit->setFocus();
        return;
    }
    QStringList extraOptions;
    QString extraError;
    // Only whether the text can be read matters here; the parsed words are discarded.
    if (!TExtraEngineOptions::Read(FPages->ExtraEngineOptionsEdit->text(), extraOptions, extraError)) {
        FInteraction.MessageBox(tr("Extra engine options: %1").arg(TRowTexts::Shown(extraError)), tr("Error"),
                                IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
        FPages->ShowPageOf(FPages->ExtraEngineOptionsEdit);
        FPages->ExtraEngineOptionsEdit->setFocus();
        return;
    }
    // Copies the controls into the manager's settings before they are written.
    FPages->Bindings.Save(FSettingsManager.Settings());
    // A failure to write reaches the program's exception handler; the window then stays open.
    FSettingsManager.Save();
    // Reached only when every check passed and the save returned.
    accept();
}

void TSettingsForm::CancelBtnClick()
{
    reject();
}

void TSettingsForm::ResetBtnClick()
{
    // Needs a Yes; any other answer leaves everything as it was.
    if (FInteraction.MessageBox(tr("Reset all settings to defaults?"), tr("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    // Unlike the other controls, a reset is written at once, so closing the dialog afterwards does
    // not undo it; the format order is reset and reloaded too before the controls are refilled.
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
    // The first entry, or no selection, cannot move up.
    if (position <= 0)
        return;
    // After the move the catalogue is reloaded and the list refilled, so the rows come from the
    // stored order; the moved entry is then selected one row higher.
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
    const int count = FPages->PreferedFormatList->count();
    // Only a selection inside the list goes on; the catalogue gets the count along with the
    // position.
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
    // Index 0 gives skin 0 and any other index gives 1; nothing happens without a callback.
    if (FApplySkin)
        FApplySkin(FPages->SkinList->currentIndex() == 0 ? 0 : 1);
}

void TSettingsForm::UserPassBtnClick()
{
    // The user and password fields can be edited only while the box is checked.
    const bool enabled = FPages->UserPassBtn->isChecked();
    FPages->UserEdit->setEnabled(enabled);
    FPages->PasswordEdit->setEnabled(enabled);
}

void TSettingsForm::AsscBtnClick()
{
    RegisterExportFileType();
}

void TSettingsForm::CookiesFileBtnClick()
{
    // An empty path means cancelled; a chosen path is shown with the platform's separators.
    const QString path = FInteraction.OpenFileName(tr("Cookies file"), tr("Cookies files (*.txt);;All files (*)"));
    if (!path.isEmpty())
        FPages->CookiesFileEdit->setText(QDir::toNativeSeparators(path));
}

void TSettingsForm::SetJsRuntime(const QString& Description, bool Found,
                                 std::function<QString(bool& Found)> InstallDeno)
{
    // The callback is stored first so that ShowJsRuntime sees it when deciding whether to show the
    // button.
    FInstallDeno = std::move(InstallDeno);
    ShowJsRuntime(Description, Found);
}

void TSettingsForm::ShowJsRuntime(const QString& Description, bool Found)
{
    FPages->JsRuntimeLabel->setText(tr("JavaScript runtime: %1").arg(Description));
    // The install button appears only when no runtime was found and an install callback exists.
    FPages->InstallDenoBtn->setVisible(!Found && FInstallDeno);
}

void TSettingsForm::InstallDenoBtnClick()
{
    if (!FInstallDeno)
        return;
    bool found = false;
    // The callback reports through found whether a runtime is there now and returns the text to
    // show.
    const QString description = FInstallDeno(found);
    ShowJsRuntime(description, found);
}

void TSettingsForm::OutputFolderBtnClick()
{
    const QString folder = FInteraction.SelectFolder(tr("Output Folder"), FPages->OutputFolderEdit->text());
    if (!folder.isEmpty())
        FPages->OutputFolderEdit->setText(QDir::toNativeSeparators(folder));
}

void TSettingsForm::SetPresets(TPresetStore& Store)
{
    // The page gets this dialog as its parent and is added after the pages TSettingsPages built.
    FPages->AddPage(new TPresetsPage(Store, FInteraction, this), tr("Presets"));
}

void TSettingsForm::SetForgetDownloaded(std::function<bool(QString& ErrorMsg)> ForgetDownloaded)
{
    FForgetDownloaded = std::move(ForgetDownloaded);
    // Without a callback the button is hidden, and clicking it would do nothing anyway.
    FPages->ForgetDownloadedBtn->setVisible(static_cast<bool>(FForgetDownloaded));
}

void TSettingsForm::ForgetDownloadedBtnClick()
{
    // Without a callback the question is never asked, because the check short-circuits.
    if (!FForgetDownloaded ||
        FInteraction.MessageBox(tr("Forget every video downloaded before? No video shows as downloaded "
                                   "before then, and playlists offer all their videos again."),
                                tr("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) != IUserInteraction::TAnswer::Yes)
        return;
    QString error;
    // The callback's error text is shown as it is, in an error box.
    if (!FForgetDownloaded(error))
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}
