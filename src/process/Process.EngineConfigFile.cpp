#include "process/Process.EngineConfigFile.h"

#include "base/Utils.Logger.h"
#include "commandline/Commandline.Arguments.h"

#include <QFile>

bool TEngineConfigFile::Create(const QString& Path, const QStringList& Options, QString& ErrorMsg)
{
    return CreateWithText(Path, EngineConfigText(Options).toUtf8(), ErrorMsg);
}

bool TEngineConfigFile::CreateWithText(const QString& Path, const QByteArray& Text, QString& ErrorMsg)
{
    Remove();
    ErrorMsg.clear();
    QFile file(Path);
    // Created with its final permissions, so no other user can open it in between; a file that
    // is already there (planted or left over) is not written into.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        ErrorMsg = QStringLiteral("Cannot create the engine's file \"%1\". %2").arg(Path, file.errorString());
        return false;
    }
    FPath = Path;
    if (file.write(Text) != Text.size() || !file.flush()) {
        ErrorMsg = QStringLiteral("Cannot write the engine's file \"%1\". %2").arg(Path, file.errorString());
        file.close();
        Remove();
        return false;
    }
    file.close();
    return true;
}

void TEngineConfigFile::Remove()
{
    if (FPath.isEmpty())
        return;
    QFile file(FPath);
    if (!file.remove() && file.exists())
        LogException(QStringLiteral("TEngineConfigFile.Remove"),
                     QStringLiteral("Cannot delete \"%1\". %2").arg(FPath, file.errorString()));
    FPath.clear();
}
