#pragma once

#include "base/Constants.General.h"
#include "base/Utils.SecretMask.h"

#include <QMutex>
#include <QString>

#include <exception>

// The per-start log file: one entry per line, nine fields separated by "|".
// One lock serialises the appends of all threads; every append opens the file, writes the
// entry and closes it again, so a crash never loses earlier entries.
class TLogger {
public:
    static TLogger& Instance();

    // Entries written before the first Configure are dropped.
    void Configure(const QString& AppId, const QString& Folder, const QString& BaseFileName, int RetryCount,
                   int RetryDelayMs = 50);
    QString FilePath() const;

    // The account's secrets to hide in every entry from now on (the passwords of links are always
    // hidden).
    void SetSecretMask(const TSecretMask& Mask);
    TSecretMask SecretMask() const;
    // Text as an entry would hold it, for other records of the same messages.
    QString Masked(const QString& Text) const;

    // Appends one entry, secrets masked; the number of attempts it took (0 when no file is configured).
    int Write(const QString& LevelWord, const QString& Msg, const QString& Category);

    // The formatted entry without its line end; exposed for the tests of the line format.
    QString FormatEntry(const QString& LevelWord, const QString& Msg, const QString& Category) const;

private:
    TLogger() = default;

    mutable QMutex FLock;
    QString FAppId;
    QString FFilePath;
    int FRetryCount = 0;
    int FRetryDelayMs = 50;
    TSecretMask FSecretMask;
    // The last entry failed every attempt.
    bool FFailing = false;
};

// Level is exactly "Info", "Error" or "Warning"; any other text writes nothing.
void Log(const QString& Msg, const QString& Level);
// Records a caught exception; never throws.
void LogException(const QString& Location, const std::exception& E);
void LogException(const QString& Location, const QString& ErrorMessage);
