#include "windows/UI.SettingsPages.h"

#include "base/Utils.LanguageChoice.h"
#include "base/Utils.TranslationLoader.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "model/Utils.LanguageNames.h"
#include "windows/UI.OptionsRefusalNote.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <limits>

const QStringList TSettingsPages::kSponsorBlockActions = {
    // Translated where a list shows them.
    QStringLiteral(QT_TR_NOOP("Keep")), QStringLiteral(QT_TR_NOOP("Remove")),
    QStringLiteral(QT_TR_NOOP("Mark as chapter"))};

const QStringList TSettingsPages::kCookieBrowsers = {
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

// A button that does not take Enter from the fields.
QPushButton* Button(const QString& Caption, const QString& Name, QWidget* Parent)
{
    auto* button = Named(new QPushButton(Caption, Parent), Name);
    button->setAutoDefault(false);
    return button;
}

// A control with a note in grey beside it.
QHBoxLayout* WithNote(QWidget* Control, const QString& Note, const QString& NoteName, QWidget* Parent)
{
    auto* row = new QHBoxLayout();
    row->addWidget(Control, 1);
    row->addWidget(Named(new QLabel(Note, Parent), NoteName));
    return row;
}

// Page with Parts laid out from its top down, the room left below them.
QWidget* Stacked(QWidget* Page, std::initializer_list<QWidget*> Parts)
{
    auto* layout = new QVBoxLayout(Page);
    for (QWidget* part : Parts)
        layout->addWidget(part);
    layout->addStretch(1);
    return Page;
}

} // namespace

TSettingsPages::TSettingsPages(QStackedWidget& Pages, QListWidget& List, const QList<TLangCode>& KnownLangCodes)
    : FPages(Pages)
    , FList(List)
    , FKnownLangCodes(KnownLangCodes)
{
    AddPage(GeneralPage(), tr("General", "a page of the settings"));
    AddPage(FormatPage(), tr("Format Preferences"));
    AddPage(DownloadsPage(), tr("Downloads"));
    AddPage(CookiesPage(), tr("Cookies"));
    AddPage(FilesPage(), tr("Files", "a page of the settings"));
    AddPage(SponsorBlockPage(), tr("SponsorBlock"));
    AddPage(AccountPage(), tr("Account"));
}

QWidget* TSettingsPages::NewPage(const QString& Name)
{
    return Named(new QWidget(&FPages), Name + QStringLiteral("Tab"));
}

void TSettingsPages::AddPage(QWidget* Page, const QString& Title)
{
    FPages.addWidget(Page);
    FList.addItem(Title);
}

void TSettingsPages::ShowPageOf(QWidget* Control)
{
    for (QWidget* widget = Control; widget; widget = widget->parentWidget())
        if (widget->parentWidget() == &FPages) {
            FPages.setCurrentWidget(widget);
            // The list of pages shows which one it is.
            FList.setCurrentRow(FPages.indexOf(widget));
            return;
        }
}

QCheckBox* TSettingsPages::Check(QWidget* Page, const QString& Caption, const QString& Name, bool TSettings::*Field)
{
    auto* box = Named(new QCheckBox(Caption, Page), Name);
    Bindings.Bind(box, Field);
    return box;
}

QSpinBox* TSettingsPages::Spin(QWidget* Page, const QString& Name, int TSettings::*Field)
{
    auto* edit = Named(new QSpinBox(Page), Name);
    Bindings.Bind(edit, Field);
    return edit;
}

QLineEdit* TSettingsPages::Line(QWidget* Page, const QString& Name, QString TSettings::*Field)
{
    auto* edit = Named(new QLineEdit(Page), Name);
    Bindings.Bind(edit, Field);
    return edit;
}

QWidget* TSettingsPages::GeneralPage()
{
    QWidget* page = NewPage(QStringLiteral("General"));
    auto* layout = new QFormLayout(page);
    layout->addRow(Check(page, tr("Check program updates at start"), QStringLiteral("CheckUpdateBtn"),
                         &TSettings::CheckUpdateAtStart));
    layout->addRow(Check(page, tr("Check download engine updates at start"), QStringLiteral("CheckBackendBtn"),
                         &TSettings::CheckBackendAtStart));
    auto* channel = Named(new QComboBox(page), QStringLiteral("EngineChannelList"));
    channel->addItems({tr("Stable", "the channel of engine updates"), tr("Nightly", "the channel of engine updates")});
    Bindings.Bind([channel](const TSettings& Settings) { channel->setCurrentIndex(Settings.NightlyEngine() ? 1 : 0); },
                  [channel](TSettings& Settings) {
                      const bool nightly = channel->currentIndex() == 1;
                      // A channel the user chooses here is chosen for good.
                      if (nightly != Settings.NightlyEngine())
                          Settings.NightlyForNow = false;
                      Settings.EngineChannel = nightly ? TSettings::kNightlyChannel : TSettings::kStableChannel;
                  });
    layout->addRow(AddLabel(tr("Engine updates:"), channel, page), channel);
    layout->addRow(
        Check(page, tr("Keep the list between starts"), QStringLiteral("KeepListBtn"), &TSettings::KeepList));
    layout->addRow(
        Check(page, tr("Notify when downloads end"), QStringLiteral("NotifyWhenDoneBtn"), &TSettings::NotifyWhenDone));
    layout->addRow(Check(page, tr("Add links copied to the clipboard"), QStringLiteral("WatchClipboardBtn"),
                         &TSettings::WatchClipboard));
    AsscBtn = Button(tr("Associate Project File Types"), QStringLiteral("AsscBtn"), page);
    layout->addRow(AsscBtn);
    SkinList = Named(new QComboBox(page), QStringLiteral("SkinList"));
    SkinList->addItems({tr("Light", "a look of the program"), tr("Dark", "a look of the program")});
    // Any index but 0 is the dark look.
    Bindings.Bind([this](const TSettings& Settings) { SkinList->setCurrentIndex(Settings.SkinIndex != 0 ? 1 : 0); },
                  [this](TSettings& Settings) { Settings.SkinIndex = SkinList->currentIndex(); });
    layout->addRow(AddLabel(tr("Skin:"), SkinList, page), SkinList);
    auto* language = Named(new QComboBox(page), QStringLiteral("LanguageList"));
    language->addItem(tr("System default"), QString());
    // Each language by its own name, so a user finds theirs whatever the window speaks.
    for (const QString& code : TTranslationLoader::AvailableLanguagesIn())
        language->addItem(LanguageNativeName(code), code);
    Bindings.Bind(
        [language](const TSettings& Settings) {
            int index = language->findData(Settings.Language);
            // A language this build does not offer stays chosen, rather than lost at the next save.
            if (index < 0) {
                language->addItem(LanguageNativeName(Settings.Language), Settings.Language);
                index = language->count() - 1;
            }
            language->setCurrentIndex(index);
        },
        [language](TSettings& Settings) { Settings.Language = language->currentData().toString(); });
    layout->addRow(AddLabel(tr("Language:"), language, page), language);
    return page;
}

QWidget* TSettingsPages::FormatPage()
{
    QWidget* page = NewPage(QStringLiteral("Format"));
    auto* languages = Named(new QComboBox(page), QStringLiteral("PreferedLangList"));
    // By their names in the interface language, in its order; each entry keeps its code.
    QStringList names;
    for (const TLangCode& language : FKnownLangCodes)
        names.append(TLanguageNames::Name(language.Code, language.Name));
    for (const int position : TLanguageNames::SortedOrder(names))
        languages->addItem(names[position], FKnownLangCodes[position].Code);
    // Nothing is chosen until a stored language is found; one that is not known leaves the list as
    // it is, and without a chosen language the stored one stays.
    languages->setCurrentIndex(-1);
    Bindings.Bind(
        [languages](const TSettings& Settings) {
            const int found = languages->findData(Settings.PreferedSubLang);
            if (found >= 0)
                languages->setCurrentIndex(found);
        },
        [languages](TSettings& Settings) {
            if (languages->currentIndex() >= 0)
                Settings.PreferedSubLang = languages->currentData().toString();
        });
    PreferedFormatList = Named(new QListWidget(page), QStringLiteral("PreferedFormatList"));
    PreferedFormatList->setSelectionMode(QAbstractItemView::SingleSelection);
    MoveSelectedFormatUpBtn =
        Button(tr("Up", "move the format up the list"), QStringLiteral("MoveSelectedFormatUpBtn"), page);
    MoveSelectedFormatDownBtn =
        Button(tr("Down", "move the format down the list"), QStringLiteral("MoveSelectedFormatDownBtn"), page);
    auto* moves = new QVBoxLayout();
    moves->addWidget(MoveSelectedFormatUpBtn);
    moves->addWidget(MoveSelectedFormatDownBtn);
    moves->addStretch(1);
    auto* order = new QHBoxLayout();
    order->addWidget(PreferedFormatList, 1);
    order->addLayout(moves);
    auto* layout = new QFormLayout(page);
    layout->addRow(Check(page, tr("Show preview image"), QStringLiteral("ShowImageBtn"), &TSettings::ShowImage));
    layout->addRow(AddLabel(tr("Prefered Subtitle Language:"), languages, page), languages);
    layout->addRow(AddLabel(tr("Prefered format order:"), PreferedFormatList, page));
    layout->addRow(order);
    return page;
}

QWidget* TSettingsPages::DownloadsPage()
{
    QWidget* page = NewPage(QStringLiteral("Downloads"));
    QSpinBox* count = Spin(page, QStringLiteral("CpuEdit"), &TSettings::ProcessCount);
    count->setRange(1, 4 * std::max(1, QThread::idealThreadCount()));
    OutputFolderEdit = Named(new QLineEdit(page), QStringLiteral("OutputFolderEdit"));
    OutputFolderEdit->setMaxLength(kOutputFolderMaxLength);
    Bindings.Bind(
        [this](const TSettings& Settings) {
            // A longer stored path is shown whole; only typing is limited.
            OutputFolderEdit->setMaxLength(
                std::max<int>(kOutputFolderMaxLength, static_cast<int>(Settings.OutputFolderPath.size())));
            OutputFolderEdit->setText(Settings.OutputFolderPath);
        },
        [this](TSettings& Settings) { Settings.OutputFolderPath = OutputFolderEdit->text(); });
    OutputFolderBtn = Button(tr("..."), QStringLiteral("OutputFolderBtn"), page);
    OutputFolderBtn->setAccessibleName(tr("Choose output folder"));
    auto* folder = new QHBoxLayout();
    folder->addWidget(OutputFolderEdit, 1);
    folder->addWidget(OutputFolderBtn);
    auto* overwrite = Named(new QComboBox(page), QStringLiteral("OverwriteList"));
    overwrite->addItems({tr("Overwrite", "what to do with a file of the same name"), tr("Add index to file name"),
                         tr("Skip download")});
    Bindings.Bind(overwrite, &TSettings::Overwrite);
    QSpinBox* speed = Spin(page, QStringLiteral("SpeedLimitEdit"), &TSettings::SpeedLimit);
    speed->setRange(0, std::numeric_limits<qint32>::max());
    QSpinBox* stall = Spin(page, QStringLiteral("StallMinutesEdit"), &TSettings::StallMinutes);
    // A day: a download that shows nothing for longer is stuck whatever it is.
    stall->setRange(0, 24 * 60);
    ForgetDownloadedBtn = Button(tr("Forget downloaded videos"), QStringLiteral("ForgetDownloadedBtn"), page);
    ForgetDownloadedBtn->setVisible(false);
    auto* remember = new QHBoxLayout();
    remember->addWidget(Check(page, tr("Remember downloaded videos"), QStringLiteral("RememberDownloadedBtn"),
                              &TSettings::RememberDownloaded),
                        1);
    remember->addWidget(ForgetDownloadedBtn);
    QLineEdit* proxy = Line(page, QStringLiteral("ProxyEdit"), &TSettings::Proxy);
    proxy->setPlaceholderText(kProxyForm);
    proxy->setToolTip(kProxyForm);
    DownloadEngineList = Named(new QComboBox(page), QStringLiteral("DownloadEngineList"));
    DownloadEngineList->addItems({QStringLiteral("youtube-dl (Default)"), QStringLiteral("yt-dlp")});
    Bindings.Bind(
        [this](const TSettings& Settings) { DownloadEngineList->setCurrentIndex(Settings.UseYoutubeDl ? 0 : 1); },
        [this](TSettings& Settings) { Settings.UseYoutubeDl = DownloadEngineList->currentIndex() == 0; });
    ExtraEngineOptionsEdit = Named(new QLineEdit(page), QStringLiteral("ExtraEngineOptionsEdit"));
    Bindings.BindTrimmed(ExtraEngineOptionsEdit, &TSettings::ExtraEngineOptions);
    ExtraEngineOptionsEdit->setPlaceholderText(QStringLiteral("--limit-rate 2M --embed-subs"));
    ExtraEngineOptionsEdit->setToolTip(
        tr("Your own options for the engine, written as on a command line; quotes keep words together. "
           "Only options for speed, retries, pauses, formats, headers and what goes into the file are "
           "passed on, each by its whole name."));
    auto* layout = new QFormLayout(page);
    layout->addRow(AddLabel(tr("Parallel Download Count:"), count, page), count);
    layout->addRow(AddLabel(tr("Output Folder:"), OutputFolderEdit, page), folder);
    layout->addRow(AddLabel(tr("Overwrite option:"), overwrite, page), overwrite);
    layout->addRow(AddLabel(tr("Download Speed Limit:"), speed, page),
                   WithNote(speed, tr("(KB per second, 0 = no limit)"), QStringLiteral("SpeedLimitNote"), page));
    layout->addRow(
        AddLabel(tr("End a stalled download after:"), stall, page),
        WithNote(stall, tr("(minutes without progress, 0 = never)"), QStringLiteral("StallMinutesNote"), page));
    layout->addRow(remember);
    layout->addRow(AddLabel(tr("Proxy:"), proxy, page), proxy);
    layout->addRow(AddLabel(tr("Download engine:"), DownloadEngineList, page), DownloadEngineList);
    layout->addRow(Check(page, tr("Pause between requests (for sites that limit you)"), QStringLiteral("PauseBtn"),
                         &TSettings::PauseBetweenRequests));
    layout->addRow(AddLabel(tr("Extra engine options:"), ExtraEngineOptionsEdit, page), ExtraEngineOptionsEdit);
    layout->addRow(
        Named(new TOptionsRefusalNote(*ExtraEngineOptionsEdit, page), QStringLiteral("ExtraEngineOptionsRefusals")));
    auto* configNote = Named(new QLabel(tr("The engine's own config files are not read: put such "
                                           "options under Extra engine options."),
                                        page),
                             QStringLiteral("EngineConfigNote"));
    configNote->setTextFormat(Qt::PlainText);
    configNote->setWordWrap(true);
    layout->addRow(configNote);
    JsRuntimeLabel = Named(new QLabel(page), QStringLiteral("JsRuntimeLabel"));
    JsRuntimeLabel->setTextFormat(Qt::PlainText);
    JsRuntimeLabel->setWordWrap(true);
    InstallDenoBtn = Button(tr("Install deno"), QStringLiteral("InstallDenoBtn"), page);
    InstallDenoBtn->setVisible(false);
    auto* runtime = new QHBoxLayout();
    runtime->addWidget(JsRuntimeLabel, 1);
    runtime->addWidget(InstallDenoBtn);
    layout->addRow(runtime);
    return page;
}

QWidget* TSettingsPages::CookiesPage()
{
    QWidget* page = NewPage(QStringLiteral("Cookies"));
    auto* cookies = Named(new QGroupBox(tr("Cookies"), page), QStringLiteral("CookiesGroup"));
    auto* browsers = Named(new QComboBox(cookies), QStringLiteral("CookiesBrowserList"));
    browsers->addItem(tr("None", "no browser's cookies"));
    browsers->addItems(kCookieBrowsers);
    // A browser the list does not offer shows as None.
    Bindings.Bind(
        [browsers](const TSettings& Settings) {
            browsers->setCurrentIndex(Settings.CookiesFromBrowser.isEmpty()
                                          ? 0
                                          : static_cast<int>(kCookieBrowsers.indexOf(Settings.CookiesFromBrowser)) + 1);
        },
        [browsers](TSettings& Settings) {
            Settings.CookiesFromBrowser = browsers->currentIndex() > 0 ? browsers->currentText() : QString();
        });
    auto* profile = Named(new QLineEdit(cookies), QStringLiteral("CookiesProfileEdit"));
    Bindings.BindTrimmed(profile, &TSettings::CookiesBrowserProfile);
    profile->setPlaceholderText(tr("default profile"));
    CookiesFileEdit = Named(new QLineEdit(cookies), QStringLiteral("CookiesFileEdit"));
    // Save takes only a file that exists.
    Bindings.BindTrimmed(CookiesFileEdit, &TSettings::CookiesFile);
    CookiesFileBtn = Button(tr("Browse..."), QStringLiteral("CookiesFileBtn"), cookies);
    CookiesFileBtn->setAccessibleName(tr("Choose cookies file"));
    auto* file = new QHBoxLayout();
    file->addWidget(CookiesFileEdit, 1);
    file->addWidget(CookiesFileBtn);
    auto* cookiesLayout = new QFormLayout(cookies);
    cookiesLayout->addRow(AddLabel(tr("Cookies from browser:"), browsers, cookies), browsers);
    cookiesLayout->addRow(AddLabel(tr("Profile:"), profile, cookies), profile);
    cookiesLayout->addRow(AddLabel(tr("Cookies file:"), CookiesFileEdit, cookies), file);
    return Stacked(page, {cookies});
}

QWidget* TSettingsPages::FilesPage()
{
    QWidget* page = NewPage(QStringLiteral("Files"));
    ChaptersGroup = Named(new QGroupBox(tr("Chapters"), page), QStringLiteral("ChaptersGroup"));
    QCheckBox* split =
        Check(ChaptersGroup, tr("One file per chapter"), QStringLiteral("SplitChaptersBtn"), &TSettings::SplitChapters);
    // Escaped: "<title>" would otherwise make the tool tip rich text and vanish from it.
    split->setToolTip(QStringLiteral("<p>%1</p>")
                          .arg(tr("Beside the whole file, each chapter in a file of its own, named "
                                  "\"<title> - <number> <chapter>\", in the output folder.")
                                   .toHtmlEscaped()));
    auto* chapters = new QVBoxLayout(ChaptersGroup);
    chapters->addWidget(
        Check(ChaptersGroup, tr("Embed chapters"), QStringLiteral("EmbedChaptersBtn"), &TSettings::EmbedChapters));
    chapters->addWidget(split);
    auto* tagsGroup = Named(new QGroupBox(tr("Tags and picture"), page), QStringLiteral("TagsGroup"));
    QCheckBox* thumbnail = Check(tagsGroup, tr("Put the preview picture into the file"),
                                 QStringLiteral("EmbedThumbnailBtn"), &TSettings::EmbedThumbnail);
    thumbnail->setToolTip(tr("For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA."));
    auto* tags = new QVBoxLayout(tagsGroup);
    tags->addWidget(Check(tagsGroup, tr("Write title, artist, date and description into the file"),
                          QStringLiteral("EmbedMetadataBtn"), &TSettings::EmbedMetadata));
    tags->addWidget(thumbnail);
    return Stacked(page, {ChaptersGroup, tagsGroup});
}

QWidget* TSettingsPages::SponsorBlockPage()
{
    QWidget* page = NewPage(QStringLiteral("SponsorBlock"));
    SponsorBlockGroup = Named(new QGroupBox(tr("SponsorBlock"), page), QStringLiteral("SponsorBlockGroup"));
    auto* sponsorLayout = new QFormLayout(SponsorBlockGroup);
    // One list per category, in its order; the two settings hold the categories cut out and marked.
    QList<QComboBox*> lists;
    for (const TSponsorBlock::TCategory& category : TSponsorBlock::kCategories) {
        auto* list =
            Named(new QComboBox(SponsorBlockGroup), QStringLiteral("SponsorBlock_") + QLatin1String(category.Name));
        for (const QString& action : kSponsorBlockActions)
            list->addItem(tr(action.toUtf8().constData()));
        sponsorLayout->addRow(
            AddLabel(
                tr("%1:", "a SponsorBlock category").arg(QCoreApplication::translate("TSponsorBlock", category.Label)),
                list, SponsorBlockGroup),
            list);
        lists.append(list);
    }
    Bindings.Bind(
        [lists](const TSettings& Settings) {
            const QStringList removed = TSponsorBlock::Categories(Settings.SponsorBlockRemove);
            const QStringList marked = TSponsorBlock::Categories(Settings.SponsorBlockMark);
            for (qsizetype i = 0; i < lists.size(); ++i) {
                const QString name = QLatin1String(TSponsorBlock::kCategories[i].Name);
                // Removed wins over marked, as with the engine.
                lists[i]->setCurrentIndex(removed.contains(name) ? 1 : marked.contains(name) ? 2 : 0);
            }
        },
        [lists](TSettings& Settings) {
            QStringList remove;
            QStringList mark;
            for (qsizetype i = 0; i < lists.size(); ++i) {
                const QString name = QLatin1String(TSponsorBlock::kCategories[i].Name);
                if (lists[i]->currentIndex() == 1)
                    remove.append(name);
                else if (lists[i]->currentIndex() == 2)
                    mark.append(name);
            }
            Settings.SponsorBlockRemove = remove.join(QLatin1Char(','));
            Settings.SponsorBlockMark = mark.join(QLatin1Char(','));
        });
    auto* note = Named(new QLabel(tr("The segments come from the SponsorBlock service, which knows "
                                     "the videos of some sites only; for the others a row says "
                                     "that SponsorBlock was not applied."),
                                  page),
                       QStringLiteral("SponsorBlockNote"));
    note->setWordWrap(true);
    note->setForegroundRole(QPalette::PlaceholderText);
    const QString yesDlpOnly = tr("youtube-dl cannot do this: choose yt-dlp on the Downloads page.");
    for (QWidget* group : {ChaptersGroup, SponsorBlockGroup})
        group->setProperty("youtubeDlHint", yesDlpOnly);
    return Stacked(page, {SponsorBlockGroup, note});
}

QWidget* TSettingsPages::AccountPage()
{
    QWidget* page = NewPage(QStringLiteral("Account"));
    UserPassBtn =
        Check(page, tr("User user name and password"), QStringLiteral("UserPassBtn"), &TSettings::UseUserName);
    UserEdit = Line(page, QStringLiteral("UserEdit"), &TSettings::UserName);
    PasswordEdit = Line(page, QStringLiteral("PasswordEdit"), &TSettings::Password);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    Label10 = Named(new QLabel(page), QStringLiteral("Label10"));
    Label10->setWordWrap(true);
    Label10->setForegroundRole(QPalette::PlaceholderText);
    auto* layout = new QFormLayout(page);
    layout->addRow(UserPassBtn);
    layout->addRow(AddLabel(tr("User name:"), UserEdit, page), UserEdit);
    layout->addRow(AddLabel(tr("Password:"), PasswordEdit, page), PasswordEdit);
    layout->addRow(Label10);
    return page;
}
