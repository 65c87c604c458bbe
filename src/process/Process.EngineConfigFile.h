#pragma once

#include <QString>
#include <QStringList>

// The engine's private config file for one run. It carries what must not stand on a command line
// that every local user can read: the account and a proxy that may hold a password. It is made
// readable and writable by the user only, right before the engine starts, and deleted as soon as
// the run ends, at the latest with this object. A run's batch file of links is made the same way.
class TEngineConfigFile {
public:
    TEngineConfigFile() = default;
    ~TEngineConfigFile() { Remove(); }
    TEngineConfigFile(const TEngineConfigFile&) = delete;
    TEngineConfigFile& operator=(const TEngineConfigFile&) = delete;

    // Writes the options (EngineConfigText) to Path, which must not exist yet. False with the
    // reason in ErrorMsg; nothing is left behind then.
    bool Create(const QString& Path, const QStringList& Options, QString& ErrorMsg);
    // Writes Text as it is to Path, which must not exist yet, under the same rules.
    bool CreateWithText(const QString& Path, const QByteArray& Text, QString& ErrorMsg);
    // Deletes the file this object created, if any; a failure is logged.
    void Remove();

    // The file while it exists; empty otherwise.
    const QString& Path() const { return FPath; }

private:
    QString FPath;
};
