#pragma once

#include "maintenance/Utils.SecretStore.h"
#include "model/Types.Settings.h"

#include <QString>

#include <memory>

class TIniFile;

// Reads settings.ini into the one live TSettings object and writes it back. The account password
// lives in the secret store when one runs (settings.ini then holds the key with an empty value);
// otherwise it is written to settings.ini, which is then readable by its owner only.
class TSettingsManager {
public:
    // SecretStore may be null: the password then always goes to settings.ini.
    TSettingsManager(const QString& SettingsFilePath, std::unique_ptr<TSettings> DefaultSettings,
                     std::unique_ptr<ISecretStore> SecretStore);
    ~TSettingsManager();
    TSettingsManager(const TSettingsManager&) = delete;
    TSettingsManager& operator=(const TSettingsManager&) = delete;

    // The defaults of a first start: output folder under the documents folder, one parallel
    // download per logical processor, subtitles in "en", yt-dlp as engine.
    static std::unique_ptr<TSettings> CreateDefaultSettings();
    // The credential store of the desktop, under the program's name.
    static std::unique_ptr<ISecretStore> CreateSecretStore();

    // Overwrites the live settings from the file; a missing key, or a file that cannot be read,
    // gives the default. Inside a TReadOnce the file is not read again. Load and Save tell the
    // logger which account and proxy secrets to hide.
    void Load();
    // How often Load has read the file.
    qint64 ReadCount() const { return FReadCount; }

    // Reads the file once for an operation that adds many rows, each of which would read it again
    // (the window is disabled meanwhile, so nothing changes it): while one lives, Load keeps what
    // its construction read.
    class TReadOnce {
    public:
        explicit TReadOnce(TSettingsManager& Manager);
        ~TReadOnce();
        TReadOnce(const TReadOnce&) = delete;
        TReadOnce& operator=(const TReadOnce&) = delete;

    private:
        TSettingsManager& FManager;
    };
    // Writes every setting; keys already in the file keep their places and the user's other lines
    // stay. Throws EFileError when the file cannot be written, or exists but cannot be read.
    void Save();

    // Where Save keeps the password: in the credential store when one answers, else in settings.ini
    // readable by its owner only. Asks the store once when nothing is known of it yet.
    enum class TPasswordPlace { SecretStore, SettingsFile };
    TPasswordPlace PasswordPlace();

    TSettings& Settings() { return *FSettings; }
    const TSettings& Settings() const { return *FSettings; }
    const TSettings& DefaultSettings() const { return *FDefaultSettings; }
    const QString& SettingsFilePath() const { return FSettingsFilePath; }

private:
    QString LoadPassword(const TIniFile& Ini);
    // True when the store holds the password now.
    bool SavePassword(const QString& Password);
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
    int FReadOnceDepth = 0;
};
