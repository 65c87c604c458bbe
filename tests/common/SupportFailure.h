#pragma once

#include <QString>

#include <source_location>

// A check of the shared test support code that failed (a fixture file not written, a catalogue
// entry missing). The program that links the support code says what that means: a test program
// records a failure of the running test and goes on, a benchmark stops.
void ReportSupportFailure(const QString& Message, const std::source_location& Where);

// Reports Message when Condition does not hold; returns Condition.
inline bool SupportCheck(bool Condition, const QString& Message,
                         const std::source_location& Where = std::source_location::current())
{
    if (!Condition)
        ReportSupportFailure(Message, Where);
    return Condition;
}
