/*
 * Deletes a command line's temporary files. The member overload passes its own list to the static
 * one, which tries each path in turn and logs failures without stopping.
 */
#include "commandline/Types.CommandLine.h"

#include "base/Utils.Logger.h"

#include <QFile>
#include <QFileInfo>

void TCommandLine::ClearTempFiles(const QString& FailureLocation) const
{
    ClearTempFiles(FTempFilesToDelete, FailureLocation);
}

void TCommandLine::ClearTempFiles(const QStringList& TempFiles, const QString& FailureLocation)
{
    for (const QString& path : TempFiles) {
        QString existing;
        // Tries the path itself first, then the ".part" file the engine writes while downloading;
        // when neither exists, nothing is done.
        if (QFileInfo::exists(path))
            existing = path;
        else if (QFileInfo::exists(path + QStringLiteral(".part")))
            existing = path + QStringLiteral(".part");
        QFile file(existing);
        // remove() is attempted only for a found file, and a failure is logged only when a
        // location is given.
        if (!existing.isEmpty() && !file.remove() && !FailureLocation.isEmpty())
            LogException(FailureLocation, QStringLiteral("Cannot delete \"%1\". %2").arg(existing, file.errorString()));
    }
}
