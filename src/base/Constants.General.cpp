#include "base/Constants.General.h"

// NORVAN_VERSION and NORVAN_BUILD_NUMBER are set for this file alone, so a new build number
// recompiles nothing else.

QString ProgramVersion()
{
    return QStringLiteral(NORVAN_VERSION);
}

QString ProgramBuildNumber()
{
    return QStringLiteral(NORVAN_BUILD_NUMBER);
}

QString ProgramVersionText()
{
    return kProgramTitle + QLatin1Char(' ') + QStringLiteral(NORVAN_VERSION_3) + QLatin1Char('.');
}

QString ProgramShortVersion()
{
    return QStringLiteral(NORVAN_VERSION_3);
}
