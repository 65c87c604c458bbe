#pragma once

#include "base/Utils.SecretStore.h"
#include "model/Types.Settings.h"
#include "model/Types.SettingsChange.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class TIniFile;

// Reads settings.ini into the one live TSettings object and writes it back. The account password
// lives in the secret store when one runs (settings.ini then holds the key with an empty value);
// otherwise it is written to settings.ini, which is then readable by its owner only.
class TSettingsManager : public QObject {
    Q_OBJECT

public:
    // SecretStore may be null: the password then always goes to settings.ini.
    TSettingsManager(const QString& SettingsFilePath, std::unique_ptr<TSettings> DefaultSettings,
                     std::unique_ptr<ISecretStore> SecretStore);
    ~TSettingsManager() override;

    // The defaults of a first start: output folder under the documents folder, one parallel
    // download per logical processor, subtitles in "en", yt-dlp as engine.
    static std::unique_ptr<TSettings> CreateDefaultSettings();
    // The credential store of the desktop, under the program's name.
    static std::unique_ptr<ISecretStore> CreateSecretStore();

    // Overwrites the live settings from the file; a missing key, or a file that cannot be read,
    // gives the default. The file is parsed only when it changed on disk (its size or time) since
    // the last parse or Save; otherwise the live settings get back what that parse or Save left,
    // so many rows added at once cost one look at the file each, not a parse. Load and Save tell
    // the logger which account and proxy secrets to hide.
    void Load();
    // How often Load has parsed the file.
    qint64 ReadCount() const { return FReadCount; }
    // Writes every setting; keys already in the file keep their places and the user's other lines
    // stay. The live settings then hold what a Load of the new file gives, without reading it
    // again. Throws EFileError when the file cannot be written, or exists but cannot be read.
    void Save();

    // Where Save keeps the password: in the credential store when one answers, else in settings.ini
    // readable by its owner only. Asks the store once when nothing is known of it yet.
    enum class TPasswordPlace { SecretStore, SettingsFile };
    TPasswordPlace PasswordPlace();

    TSettings& Settings() { return *FSettings; }
    const TSettings& Settings() const { return *FSettings; }
    const TSettings& DefaultSettings() const { return *FDefaultSettings; }
    const QString& SettingsFilePath() const { return FSettingsFilePath; }

signals:
    // The live settings were saved, or taken anew from a settings.ini that changed on disk: whoever
    // keeps values derived from them takes again those that Change says changed since the last
    // change told.
    void Changed(const TSettingsChange& Change);

private:
    // What tells one state of settings.ini from another without reading it.
    struct TFileStamp {
        bool Exists = false;
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Modified;
        bool operator==(const TFileStamp&) const = default;
    };
    TFileStamp FileStamp() const;
    // Takes every key from Ini into the live settings, and keeps them as the file's.
    void ReadFrom(const TIniFile& Ini, const TFileStamp& Stamp);
    // Tells the listeners how the live settings differ from those told last.
    void TellChange(bool Saved);
    QString LoadPassword(const TIniFile& Ini);
    // True when the store holds the password now.
    bool SavePassword(const QString& Password);
    // Asks the store for the password and keeps its answer; false when it could not be asked.
    bool ReadStoredPassword();
    // The account of the live settings is never written to the log file.
    void MaskSecretsInLogs() const;

    QString FSettingsFilePath;
    std::unique_ptr<TSettings> FSettings;
    std::unique_ptr<TSettings> FDefaultSettings;
    std::unique_ptr<ISecretStore> FSecretStore;
    // What the store holds, once read or written: the store is asked once per run, by the first Load.
    bool FStoreAsked = false;
    bool FStoredPasswordKnown = false;
    QString FStoredPassword;
    qint64 FReadCount = 0;
    // The file as last parsed or saved, and what it gave; nothing before the first parse, and
    // nothing after a Save that failed.
    std::optional<TFileStamp> FFileStamp;
    TSettings FFileSettings;
    // The settings the listeners heard of last: those first read, then each change told.
    std::optional<TSettings> FTold;
};
