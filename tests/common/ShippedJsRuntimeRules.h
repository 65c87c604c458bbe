#pragma once

#include "common/SupportFailure.h"
#include "process/Process.JsRuntimeRules.h"

// The table of runtimes as the build lays it out beside the program: the tests judge runtimes by the
// rules the program ships.
inline TJsRuntimeRules ShippedJsRuntimeRules()
{
    TJsRuntimeRules rules;
    QString error;
    SupportCheck(rules.Load(QStringLiteral(NORVAN_OUTPUT_DIR "/") + TJsRuntimeRules::kFileName, error), error);
    return rules;
}
