#pragma once

#include "base/Types.Enums.h"

#include <QString>

class IProgress;

// The two download engines the program keeps current.
enum class TEngine { YoutubeDl, YtDlp };

// What every installation from a published release needs from the main window.
class IUpdateHost {
public:
    virtual ~IUpdateHost() = default;

    virtual IProgress& Progress() = 0;
    virtual void AddToLog(const QString& Msg, TLogType LogType) = 0;
};

// What the engine update needs from the main window.
class IEngineUpdateHost : public IUpdateHost {
public:
    // The executable of Engine that this run uses.
    virtual QString EnginePath(TEngine Engine) const = 0;
    // A new executable of Engine was installed at Path; the run uses it from now on.
    virtual void EngineInstalled(TEngine Engine, const QString& Path) = 0;
    // Asks the user Question with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& Question) = 0;
};
