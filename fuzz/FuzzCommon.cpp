/*
 * Helpers every fuzz target shares: they turn libFuzzer's bytes into a QByteArray, abort the
 * process on a broken promise, and give targets that read from a path one scratch folder per
 * process and a writer that replaces a file there whole.
 */
#include "FuzzCommon.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

QByteArray Bytes(const uint8_t* Data, size_t Size)
{
    return QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
}

void Require(bool Condition, const char* What)
{
    if (Condition)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", What);
    std::abort();
}

const QString& ScratchFolder()
{
    // Made on the first call only; later calls return the same path, and the folder goes away when
    // the static is destroyed at exit.
    static const QTemporaryDir folder;
    static const QString path = folder.path();
    Require(folder.isValid(), "a scratch folder can be made");
    return path;
}

void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size(),
            "the scratch file can be written");
}

} // namespace Fuzz
