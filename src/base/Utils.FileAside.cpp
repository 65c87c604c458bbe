#include "base/Utils.FileAside.h"

#include "base/Utils.Methods.h"

#include <QFile>

bool MoveFileAside(const QString& File, const QString& Tag, QString& Aside)
{
    const QString stem = File + QLatin1Char('.') + Tag + QLatin1Char('-');
    Aside = stem + GetTimeStamp();
    for (int n = 2; QFile::exists(Aside); ++n)
        Aside = stem + GetTimeStamp() + QLatin1Char('-') + QString::number(n);
    return QFile::rename(File, Aside);
}
