#pragma once

#include "base/Utils.SecretMask.h"

#include <QString>
#include <QStringList>

#include <utility>

// The engine's private config file for one run. It carries what must not stand on a command line
// that every local user can read: the account and a proxy that may hold a password. It is made
// readable and writable by the user only, right before the engine starts, and deleted as soon as
// the run ends, at the latest with this object. A run's batch file of links is made the same way.
//
// The engine writes its cookie jar back into the cookies file it read when the run ends: the
// user's comments would go, cookies the site changed during the run would land in it, and two runs
// at once would write it together. The run reads a copy of its own instead, made beside the config
// file under a new name (a start of the program clears what a crash left), deleted with it.
class TEngineConfigFile {
public:
    // Why a run could not start, kept in English with a row that could not download for it.
    static constexpr const char* kCookiesUnreadable =
        QT_TRANSLATE_NOOP("TVideoRow", "Cannot read the cookies file \"%1\". %2");
    static constexpr const char* kCookiesTooLarge = QT_TRANSLATE_NOOP("TVideoRow", "It is larger than 64 MB.");
    static constexpr const char* kCannotCreate =
        QT_TRANSLATE_NOOP("TVideoRow", "Cannot create the engine's file \"%1\". %2");
    static constexpr const char* kCannotWrite =
        QT_TRANSLATE_NOOP("TVideoRow", "Cannot write the engine's file \"%1\". %2");

    TEngineConfigFile() = default;
    ~TEngineConfigFile() { Remove(); }
    TEngineConfigFile(const TEngineConfigFile&) = delete;
    TEngineConfigFile& operator=(const TEngineConfigFile&) = delete;

    // Writes the options (EngineConfigText) to Path, which must not exist yet; the value of
    // "--cookies" becomes the name of the run's copy of that file, which the engine finds in its
    // working folder, the folder of Path. False with the reason in ErrorMsg (also when the cookies
    // file cannot be read); nothing is left behind then.
    bool Create(const QString& Path, const QStringList& Options, QString& ErrorMsg);
    // Writes Text as it is to Path, which must not exist yet, under the same rules.
    bool CreateWithText(const QString& Path, const QByteArray& Text, QString& ErrorMsg);
    // Deletes the files this object created, if any; a failure is logged.
    void Remove();

    // The file while it exists; empty otherwise.
    const QString& Path() const { return FPath; }
    // The run's copy of the cookies file while it exists; empty otherwise.
    const QString& CookiesCopyPath() const { return FCookiesCopyPath; }
    // The values of the cookies the run was given for the site of Link (the same last two labels of
    // the host: only those are sent), for hiding them in what the engine prints.
    TSecretMask CookieMask(const QString& Link) const;

private:
    // Creates Path for its owner alone with Text in it; it becomes Created.
    static bool WriteNew(const QString& Path, const QByteArray& Text, QString& Created, QString& ErrorMsg);
    static void Delete(QString& Path);

    QString FPath;
    QString FCookiesCopyPath;
    // Each cookie of the run's copy that is long enough to be a secret: its domain and value.
    QList<std::pair<QString, QString>> FCookies;
};
