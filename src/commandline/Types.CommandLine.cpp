#include "commandline/Types.CommandLine.h"

#include <QFile>

void TCommandLine::ClearTempFiles() const
{
    for (const QString& path : FTempFilesToDelete)
        QFile::remove(path);
}
