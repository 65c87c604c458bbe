#pragma once

#include "maintenance/Manager.EngineUpdateHost.h"

class TRemoteEndpoints;
struct TNetworkOptions;
struct TUpdateData;

// What the update checks need from the main window besides what the engine update needs.
class IUpdateChecksHost : public IEngineUpdateHost {
public:
    // The remote services of this run, and how the program's own requests go out.
    virtual const TRemoteEndpoints& Endpoints() = 0;
    virtual TNetworkOptions NetworkOptions() const = 0;
    // Whether yt-dlp's updates come from its nightly builds (the setting EngineChannel).
    virtual bool NightlyEngine() const = 0;
    // Whether the nightly builds were chosen only until the stable releases catch up.
    virtual bool NightlyForNow() const = 0;
    // The stable releases caught up and the user was asked: back to them (the stable build is
    // installed already), or staying on the nightly builds for good.
    virtual void LeaveNightlyForNow(bool BackToStable) = 0;
    // The maker published a newer program: the window that offers it.
    virtual void ShowNewVersion(const TUpdateData& Info) = 0;
    // The engine checks ended: the main window comes to the front again.
    virtual void RaiseMainWindow() = 0;
    // The chain of checks has ended, whichever way.
    virtual void UpdateChecksFinished() = 0;
};
