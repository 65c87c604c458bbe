#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for as long as it lives, then puts the old value back.
class TEnvironmentValue {
public:
    TEnvironmentValue(const char* Name, const QByteArray& Value)
        : FName(Name)
        , FWasSet(qEnvironmentVariableIsSet(Name))
        , FOld(qgetenv(Name))
    {
        qputenv(Name, Value);
    }
    ~TEnvironmentValue()
    {
        if (FWasSet)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TEnvironmentValue(const TEnvironmentValue&) = delete;
    TEnvironmentValue& operator=(const TEnvironmentValue&) = delete;

private:
    const char* FName;
    bool FWasSet;
    QByteArray FOld;
};
