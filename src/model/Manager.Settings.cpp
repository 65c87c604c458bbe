/*
 * Maps each settings key to a TSettings member through a table of member pointers, and reads or
 * writes every entry by visiting it with TReadKey or TWriteKey. Load skips the parse while the
 * file's size and time match the last parse or Save, and copies back the settings kept from then.
 * The password goes through the secret store when there is one, leaving the file's key empty. Load
 * and Save both refresh the log mask, and TellChange emits Changed by comparing with the settings
 * told last.
 */
#include "model/Manager.Settings.h"

#include "base/Constants.General.h"
#include "base/Utils.IniFile.h"
#include "base/Utils.KeychainStore.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"

#include <QStandardPaths>
#include <QThread>

#include <limits>
#include <variant>

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kUser = QStringLiteral("User");
const QString kPasswordKey = QStringLiteral("Password");
// The store entry's name, the same for Read, Write and Remove, so a password SavePassword wrote is
// the one ReadStoredPassword finds.
const QString kSecretKey = QStringLiteral("User/Password");

// Field holds one member pointer, and the alternative it holds picks the TReadKey or TWriteKey
// overload, so a setting of an existing type needs only a table row.
struct TSettingKey {
    QString Section;
    QString Key;
    std::variant<QString TSettings::*, int TSettings::*, bool TSettings::*, TOverwrite TSettings::*> Field;
};

// The keys in the order in which they are read and written.
const TSettingKey kKeys[] = {
    {kGeneral, QStringLiteral("OutputFolderPath"), &TSettings::OutputFolderPath},
    {kGeneral, QStringLiteral("ProcessCount"), &TSettings::ProcessCount},
    {kGeneral, QStringLiteral("CheckUpdateAtStart"), &TSettings::CheckUpdateAtStart},
    {kGeneral, QStringLiteral("CheckBackendAtStart"), &TSettings::CheckBackendAtStart},
    {kGeneral, QStringLiteral("PreferedSubLang"), &TSettings::PreferedSubLang},
    {kGeneral, QStringLiteral("PreferedFormatCode"), &TSettings::PreferedFormatCode},
    {kGeneral, QStringLiteral("ShowImage"), &TSettings::ShowImage},
    {kGeneral, QStringLiteral("Overwrite"), &TSettings::Overwrite},
    {kGeneral, QStringLiteral("SpeedLimit"), &TSettings::SpeedLimit},
    {kUser, QStringLiteral("UseUserName"), &TSettings::UseUserName},
    {kUser, QStringLiteral("UserName"), &TSettings::UserName},
    {kUser, kPasswordKey, &TSettings::Password},
    {kGeneral, QStringLiteral("Proxy"), &TSettings::Proxy},
    {kGeneral, QStringLiteral("UseYoutubeDl2"), &TSettings::UseYoutubeDl},
    {kGeneral, QStringLiteral("SkinIndex"), &TSettings::SkinIndex},
    {kGeneral, QStringLiteral("CookiesFromBrowser"), &TSettings::CookiesFromBrowser},
    {kGeneral, QStringLiteral("CookiesBrowserProfile"), &TSettings::CookiesBrowserProfile},
    {kGeneral, QStringLiteral("CookiesFile"), &TSettings::CookiesFile},
    {kGeneral, QStringLiteral("DeclinedEngineUpdate"), &TSettings::DeclinedEngineUpdate},
    {kGeneral, QStringLiteral("KeepList"), &TSettings::KeepList},
    {kGeneral, QStringLiteral("StallMinutes"), &TSettings::StallMinutes},
    {kGeneral, QStringLiteral("DeclinedDenoInstall"), &TSettings::DeclinedDenoInstall},
    {kGeneral, QStringLiteral("EngineChannel"), &TSettings::EngineChannel},
    {kGeneral, QStringLiteral("NightlyForNow"), &TSettings::NightlyForNow},
    {kGeneral, QStringLiteral("PauseBetweenRequests"), &TSettings::PauseBetweenRequests},
    {kGeneral, QStringLiteral("EmbedChapters"), &TSettings::EmbedChapters},
    {kGeneral, QStringLiteral("SplitChapters"), &TSettings::SplitChapters},
    {kGeneral, QStringLiteral("EmbedMetadata"), &TSettings::EmbedMetadata},
    {kGeneral, QStringLiteral("EmbedThumbnail"), &TSettings::EmbedThumbnail},
    {kGeneral, QStringLiteral("SponsorBlockRemove"), &TSettings::SponsorBlockRemove},
    {kGeneral, QStringLiteral("SponsorBlockMark"), &TSettings::SponsorBlockMark},
    {kGeneral, QStringLiteral("ExtraEngineOptions"), &TSettings::ExtraEngineOptions},
    {kGeneral, QStringLiteral("RefusedOptionsTold"), &TSettings::RefusedOptionsTold},
    {kGeneral, QStringLiteral("RememberDownloaded"), &TSettings::RememberDownloaded},
    {kGeneral, QStringLiteral("NotifyWhenDone"), &TSettings::NotifyWhenDone},
    {kGeneral, QStringLiteral("WatchClipboard"), &TSettings::WatchClipboard},
    {kGeneral, QStringLiteral("Language"), &TSettings::Language},
};

// Every overload passes the default's value as the fallback, so a key missing from the file gives
// that default.
struct TReadKey {
    const TIniFile& Ini;
    const TSettingKey& Key;
    const TSettings& Defaults;
    TSettings& Target;

    void operator()(QString TSettings::*Field) const
    {
        Target.*Field = Ini.ReadString(Key.Section, Key.Key, Defaults.*Field);
    }
    void operator()(int TSettings::*Field) const
    {
        Target.*Field = Ini.ReadInteger(Key.Section, Key.Key, Defaults.*Field);
    }
    void operator()(bool TSettings::*Field) const
    {
        Target.*Field = Ini.ReadBool(Key.Section, Key.Key, Defaults.*Field);
    }
    // A number that names no option reads as the default.
    void operator()(TOverwrite TSettings::*Field) const
    {
        const int value = Ini.ReadInteger(Key.Section, Key.Key, Defaults.*Field);
        Target.*Field = value >= owOverwrite && value <= owSkip ? static_cast<TOverwrite>(value) : Defaults.*Field;
    }
};

struct TWriteKey {
    TIniFile& Ini;
    const TSettingKey& Key;
    const TSettings& Source;

    void operator()(QString TSettings::*Field) const { Ini.WriteString(Key.Section, Key.Key, Source.*Field); }
    void operator()(int TSettings::*Field) const { Ini.WriteInteger(Key.Section, Key.Key, Source.*Field); }
    void operator()(bool TSettings::*Field) const { Ini.WriteBool(Key.Section, Key.Key, Source.*Field); }
    // TOverwrite is written as its integer, the form the reading overload checks against the range
    // of options.
    void operator()(TOverwrite TSettings::*Field) const { Ini.WriteInteger(Key.Section, Key.Key, Source.*Field); }
};

} // namespace

// A null DefaultSettings falls back to CreateDefaultSettings; the live settings start
// default-constructed and hold file values only after the first Load.
TSettingsManager::TSettingsManager(const QString& SettingsFilePath, std::unique_ptr<TSettings> DefaultSettings,
                                   std::unique_ptr<ISecretStore> SecretStore)
    : FSettingsFilePath(SettingsFilePath)
    , FSettings(std::make_unique<TSettings>())
    , FDefaultSettings(DefaultSettings ? std::move(DefaultSettings) : CreateDefaultSettings())
    , FSecretStore(std::move(SecretStore))
{
}

TSettingsManager::~TSettingsManager() = default;

std::unique_ptr<TSettings> TSettingsManager::CreateDefaultSettings()
{
    auto defaults = std::make_unique<TSettings>();
    defaults->OutputFolderPath =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/NorvanVideoDownloader");
    // Qt returns 1 when the processor count cannot be detected, so the default is at least one
    // download at a time.
    defaults->ProcessCount = QThread::idealThreadCount();
    defaults->CheckUpdateAtStart = true;
    defaults->CheckBackendAtStart = true;
    defaults->PreferedSubLang = QStringLiteral("en");
    defaults->PreferedFormatCode = QStringLiteral("140");
    defaults->ShowImage = true;
    defaults->Overwrite = owOverwrite;
    defaults->SpeedLimit = 0;
    defaults->UseUserName = false;
    defaults->UseYoutubeDl = false;
    defaults->SkinIndex = 0;
    defaults->KeepList = true;
    defaults->StallMinutes = 10;
    defaults->EngineChannel = TSettings::kStableChannel;
    defaults->PauseBetweenRequests = false;
    defaults->RememberDownloaded = true;
    defaults->NotifyWhenDone = true;
    defaults->WatchClipboard = false;
    return defaults;
}

std::unique_ptr<ISecretStore> TSettingsManager::CreateSecretStore()
{
    return std::make_unique<TKeychainSecretStore>(kAppId);
}

// The error_code overloads keep filesystem errors from throwing. A missing file gives Exists false
// and size 0, so two looks at a still-missing file compare equal and Load keeps its cached result.
TSettingsManager::TFileStamp TSettingsManager::FileStamp() const
{
    TFileStamp stamp;
    const std::filesystem::path path(FSettingsFilePath.toStdU16String());
    std::error_code error;
    stamp.Exists = std::filesystem::is_regular_file(path, error);
    if (!stamp.Exists)
        return stamp;
    stamp.Size = std::filesystem::file_size(path, error);
    if (!error)
        stamp.Modified = std::filesystem::last_write_time(path, error);
    // A file that cannot be looked at is read every time, as before.
    if (error)
        stamp.Size = std::numeric_limits<std::uintmax_t>::max();
    return stamp;
}

void TSettingsManager::Load()
{
    // Taken before the parse: a change while it reads is seen by the next Load.
    const TFileStamp stamp = FileStamp();
    // The cache needs a stamp from an earlier parse or Save, an equal stamp now, and no sentinel
    // size. Copying FFileSettings back drops any unsaved edits to the live settings, as a parse
    // would.
    if (FFileStamp && *FFileStamp == stamp && stamp.Size != std::numeric_limits<std::uintmax_t>::max()) {
        *FSettings = FFileSettings;
        return;
    }
    // The first parse tells no one and only records in FTold what listeners start from; any later
    // parse, made because the file changed on disk, emits Changed.
    const bool changed = FFileStamp.has_value();
    ++FReadCount;
    TIniFile ini(FSettingsFilePath);
    QString error;
    // A failed read is only logged: ReadFrom still runs, and keys the ini does not yield take
    // their defaults.
    if (!ini.Load(&error))
        Log(QStringLiteral("TSettingsManager.Load ") + error, kLogError);
    ReadFrom(ini, stamp);
    if (changed)
        TellChange(false);
    else if (!FTold)
        FTold = *FSettings;
}

void TSettingsManager::TellChange(bool Saved)
{
    // Without an earlier state the one-argument TSettingsChange is used; FTold then moves on, so
    // the next change is compared with what was told now.
    const TSettingsChange change = FTold ? TSettingsChange(*FTold, *FSettings, Saved) : TSettingsChange(*FSettings);
    FTold = *FSettings;
    emit Changed(change);
}

void TSettingsManager::ReadFrom(const TIniFile& Ini, const TFileStamp& Stamp)
{
    // UserName is read in this loop before LoadPassword runs, which needs it to decide whether to
    // ask the store; the Password entry read here is then overwritten.
    for (const TSettingKey& key : kKeys)
        std::visit(TReadKey{Ini, key, *FDefaultSettings, *FSettings}, key.Field);
    FSettings->Password = LoadPassword(Ini);
    // Set after the first parse whatever the store answered, so later parses never ask the store
    // and take the password from what is known or from the file.
    FStoreAsked = true;
    MaskSecretsInLogs();
    // The copy and stamp that the next Load restores while the file is unchanged.
    FFileSettings = *FSettings;
    FFileStamp = Stamp;
}

void TSettingsManager::MaskSecretsInLogs() const
{
    TSecretMask mask;
    mask.AddPassword(FSettings->Password);
    // The engine gets them trimmed, and may echo them so.
    mask.AddPassword(TrimBlanks(FSettings->Password).toString());
    mask.AddName(TrimBlanks(FSettings->UserName).toString());
    qsizetype start = 0;
    qsizetype end = 0;
    // FindLinkPassword gives the password's span in Proxy with end exclusive, so mid takes end -
    // start characters; e.g. start 10 and end 14 mask four characters.
    if (FindLinkPassword(FSettings->Proxy, start, end))
        mask.AddPassword(FSettings->Proxy.mid(start, end - start));
    TLogger::Instance().SetSecretMask(mask);
}

QString TSettingsManager::LoadPassword(const TIniFile& Ini)
{
    // The file's value, or the default password when the key is missing, is the fallback on every
    // path below.
    const QString fileValue = Ini.ReadString(kUser, kPasswordKey, FDefaultSettings->Password);
    // A password in the file was written there because the store was missing; it is the newer one.
    // Without a user name there is no account, and the store is not bothered (it may ask the user
    // to unlock it).
    if (!FSecretStore || !fileValue.isEmpty() || FSettings->UserName.trimmed().isEmpty())
        return fileValue;
    // Only the first load (at start-up, before any download) asks the store: an answer may take
    // seconds and runs a nested event loop, which a row starting its download must not wait in.
    if (!FStoredPasswordKnown && !FStoreAsked && !ReadStoredPassword())
        return fileValue;
    // A stored password that is empty, or never learned because the store was unavailable, leaves
    // the file's value in place.
    return FStoredPasswordKnown && !FStoredPassword.isEmpty() ? FStoredPassword : fileValue;
}

// A true result makes Save write the key empty; false keeps the password in the file.
bool TSettingsManager::SavePassword(const QString& Password)
{
    if (!FSecretStore)
        return false;
    // Nothing to store, and nothing known to be stored: the store is left alone.
    if (FStoredPasswordKnown ? FStoredPassword == Password : Password.isEmpty())
        return true;
    QString error;
    const ISecretStore::TResult result =
        Password.isEmpty() ? FSecretStore->Remove(kSecretKey, error) : FSecretStore->Write(kSecretKey, Password, error);
    // Only Unavailable counts as failure; any other result, NotFound included, counts as stored
    // and is kept below.
    if (result == ISecretStore::TResult::Unavailable) {
        Log(QStringLiteral("TSettingsManager.Save no credential store, the password is kept in the settings file "
                           "readable by its owner only. ") +
                error,
            kLogWarning);
        return false;
    }
    FStoredPassword = Password;
    FStoredPasswordKnown = true;
    return true;
}

bool TSettingsManager::ReadStoredPassword()
{
    QString value;
    QString error;
    // Done and NotFound both make the value known, NotFound as empty; Unavailable returns before
    // FStoredPasswordKnown is set, so PasswordPlace asks again next time.
    switch (FSecretStore->Read(kSecretKey, value, error)) {
    case ISecretStore::TResult::Done: FStoredPassword = value; break;
    case ISecretStore::TResult::NotFound: FStoredPassword.clear(); break;
    case ISecretStore::TResult::Unavailable: return false;
    }
    FStoredPasswordKnown = true;
    return true;
}

TSettingsManager::TPasswordPlace TSettingsManager::PasswordPlace()
{
    if (!FSecretStore)
        return TPasswordPlace::SettingsFile;
    // A store that can be read is the place even when it holds no entry, since NotFound also makes
    // the value known.
    return FStoredPasswordKnown || ReadStoredPassword() ? TPasswordPlace::SecretStore : TPasswordPlace::SettingsFile;
}

void TSettingsManager::Save()
{
    // Whatever happens below, the next Load reads the file.
    FFileStamp.reset();
    TIniFile ini(FSettingsFilePath);
    QString error;
    // Replacing a file that could not be read would lose the user's other lines.
    if (!ini.Load(&error))
        throw EFileError(
            QStringLiteral("Cannot read settings file \"%1\". %2").arg(FSettingsFilePath, error).toStdString());
    // Called before the keys are written, since its result decides whether the Password key holds
    // the password or stays empty.
    const bool passwordInStore = SavePassword(FSettings->Password);
    for (const TSettingKey& key : kKeys) {
        if (key.Key == kPasswordKey)
            ini.WriteString(key.Section, key.Key, passwordInStore ? QString() : FSettings->Password);
        else
            std::visit(TWriteKey{ini, key, *FSettings}, key.Field);
    }
    // Even with the password in the store the file holds the account name and perhaps a proxy
    // link with its password.
    ini.SetOwnerOnly(true);
    // Done before the write, so the logger hides the new account even when the write below throws.
    MaskSecretsInLogs();
    if (!ini.Save(&error))
        throw EFileError(
            QStringLiteral("Cannot write settings file \"%1\". %2").arg(FSettingsFilePath, error).toStdString());
    // What was written, as a Load would read it back (values are trimmed, for one), from the bytes
    // just written rather than from the disk.
    TIniFile written(FSettingsFilePath);
    written.Parse(ini.Content());
    // The stamp is taken after the write, so the next Load finds it equal and restores these
    // settings without a parse.
    ReadFrom(written, FileStamp());
    TellChange(true);
}
