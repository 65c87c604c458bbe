#pragma once

#include "process/Process.EngineConfigFile.h"
#include "process/Process.EngineProcess.h"
#include "process/Process.WholeLineReader.h"

#include <QString>
#include <QStringList>
#include <QStringView>

class TSettings;

// Runs the download engine on a playlist or user link in listing mode and collects the video ids
// it prints, one a line; its errors (and any other line that is no id) are kept apart, its
// warnings logged. Only whole lines are collected: a line that a read cut off is taken once it has
// ended. Calling order: Start, poll IsRunning and IdCount while serving events (Stop on abort),
// then read Ids and Messages.
//
// The settings are read, not owned, and must outlive the run.
class TPlaylistExtractProcess : public TEngineProcess {
public:
    // TempDir: where the engine runs and finds the private file with the account and the cookies,
    // when the settings name them.
    TPlaylistExtractProcess(const QString& VideoLink, const QString& BackendPath, const QString& TempDir,
                            const TSettings& Settings);
    // The same with the run's engine, folder, settings and runtime.
    TPlaylistExtractProcess(const QString& VideoLink, const TEngineRun& Run);
    ~TPlaylistExtractProcess() override;

    // The engine's --js-runtimes value ("deno:/path"), given through its config file; empty for none.
    void SetJsRuntime(const QString& JsRuntime) { FJsRuntime = JsRuntime; }
    // Throws EProcessStartError when the engine cannot be started; IsRunning is false then.
    // After a stop, Ids keeps what was collected and ErrorMsg stays as it was.
    void Start();

    // The ids the engine printed, trimmed, in order.
    const QStringList& Ids() const { return FIds; }
    // The other lines it printed but its warnings, trimmed, in order: its errors ("ERROR: ..." of
    // a video it could not list) and whatever else is no id.
    const QStringList& Messages() const { return FMessages; }
    // Whether a line, trimmed, is a video id: one word, no error.
    static bool IsId(QStringView Line);
    // Every line printed so far, blank or not, the one still arriving included; 0 once the
    // object is being released.
    int IdCount() const;

    // The argument text of a listing of the link; it keeps the user's config files away, and with a
    // ConfigFileName it names that file, which holds the account, in the engine's own way.
    static QString ArgumentText(const QString& VideoLink, bool UseYoutubeDl, const QString& ConfigFileName);

private:
    void ProcessRead(const QString& Line);
    void ProcessEnded() override;
    void ProcessTerminate(int ExitCode) override;
    void Collect(const QString& Line);

    QString FVideoLink;
    QStringList FIds;
    QStringList FMessages;
    // Set once the object is being released: IdCount is 0 from then on.
    bool FFreed = false;
    const TSettings& FSettings;
    QString FTempDir;
    TWholeLineReader FLines;
    TEngineConfigFile FConfigFile;
    QString FJsRuntime;
};
