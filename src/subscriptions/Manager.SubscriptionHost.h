#pragma once

#include <QSet>
#include <QString>

class TSettings;

// What the looks at subscriptions ask of the run: the engine and how it is run, and the videos
// downloaded before. The session answers; tests use a small host of their own.
class ISubscriptionHost {
public:
    virtual ~ISubscriptionHost() = default;
    // The engine chosen in the settings.
    virtual QString DownloadEnginePath() const = 0;
    // Where an engine run finds its private config file.
    virtual const QString& TempFolder() const = 0;
    // The settings a run of the engine is made with; read when a look starts.
    virtual const TSettings& RunSettings() const = 0;
    // The engine's --js-runtimes value; empty for none.
    virtual QString JsRuntimeValue() const = 0;
    // The ids of the videos downloaded before; empty while downloads are not remembered.
    virtual QSet<QString> DownloadedIds() = 0;
};
