#pragma once

#include <QString>

// A place for secrets outside the program's own files (the desktop's credential store).
class ISecretStore {
public:
    enum class TResult { Done, NotFound, Unavailable };

    virtual ~ISecretStore() = default;

    // Unavailable when no store runs or it refused; ErrorMsg then says why.
    virtual TResult Read(const QString& Key, QString& Value, QString& ErrorMsg) = 0;
    virtual TResult Write(const QString& Key, const QString& Value, QString& ErrorMsg) = 0;
    // NotFound when there was nothing to remove.
    virtual TResult Remove(const QString& Key, QString& ErrorMsg) = 0;
};
