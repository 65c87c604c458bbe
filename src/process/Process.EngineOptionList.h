#pragma once

#include <QString>
#include <QStringList>

// Which long options an engine knows, from its own help text: an extra option that the engine in
// use does not know is left out before it runs, since the engine would take its name as the start
// of another option, or end the run.
class TEngineOptionList {
public:
    // Runs the engine for its help on the calling thread, within a few seconds; empty when it does
    // not start, does not end in time or tells none.
    static QStringList Read(const QString& EnginePath);
    // Every long option the help text names, its aliases included ("--limit-rate", "--rate-limit").
    static QStringList LongOptionsIn(const QString& HelpText);
};
