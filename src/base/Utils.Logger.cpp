#include "base/Utils.Logger.h"

#include "base/Utils.Methods.h"
#include "base/Utils.Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

namespace {

QString EscapeField(QString Field)
{
    return Field.replace(QLatin1Char('|'), QLatin1Char('-'));
}

} // namespace

TLogger& TLogger::Instance()
{
    static TLogger logger;
    return logger;
}

void TLogger::Configure(const QString& AppId, const QString& Folder, const QString& BaseFileName, int RetryCount,
                        int RetryDelayMs)
{
    QMutexLocker lock(&FLock);
    FAppId = AppId;
    FFilePath = (Folder.isEmpty() ? Folder : IncludeTrailingPathDelimiter(Folder)) + BaseFileName +
                QStringLiteral("_all.nxlog");
    FRetryCount = RetryCount;
    FRetryDelayMs = RetryDelayMs;
    FFailing = false;
}

QString TLogger::FilePath() const
{
    QMutexLocker lock(&FLock);
    return FFilePath;
}

void TLogger::SetSecretMask(const TSecretMask& Mask)
{
    QMutexLocker lock(&FLock);
    FSecretMask = Mask;
}

TSecretMask TLogger::SecretMask() const
{
    QMutexLocker lock(&FLock);
    return FSecretMask;
}

QString TLogger::Masked(const QString& Text) const
{
    QMutexLocker lock(&FLock);
    return FSecretMask.Apply(Text);
}

QString TLogger::FormatEntry(const QString& LevelWord, const QString& Msg, const QString& Category) const
{
    const QStringList fields = {
        EscapeField(FAppId),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss.zzz")),
        EscapeField(LevelWord),
        EscapeField(Msg),
        QString::number(QCoreApplication::applicationPid()),
        QString(),
        EscapeField(Category),
        QString(),
        QString::number(CurrentThreadNumericId()),
    };
    return fields.join(QLatin1Char('|'));
}

int TLogger::Write(const QString& LevelWord, const QString& Msg, const QString& Category)
{
    QMutexLocker lock(&FLock);
    if (FFilePath.isEmpty())
        return 0;
    QString entry = FormatEntry(LevelWord, FSecretMask.Apply(Msg), Category);
    // The retries are for a file that is locked for a moment. Once an entry failed them all (a
    // full disk, a lost folder), every entry would wait through them again and freeze its thread:
    // the following entries try once until a write succeeds again.
    const int retries = FFailing ? 0 : FRetryCount;
    for (int attempt = 0; attempt <= retries; ++attempt) {
        QFile file(FFilePath);
        QString error;
        // Other users have no business in a log of what this user did; the rights are given at
        // creation so that there is no moment in which they could open it.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            const QByteArray bytes = (entry + QStringLiteral("\r\n")).toUtf8();
            if (file.write(bytes) == bytes.size() && file.flush()) {
                FFailing = false;
                return attempt + 1;
            }
            error = file.errorString();
        } else {
            error = file.errorString();
        }
        // The failure travels with the entry, so a later successful attempt records it.
        entry += QStringLiteral("\r\n   ###logfail: \"") + error + QLatin1Char('"');
        if (attempt < retries)
            QThread::msleep(static_cast<unsigned long>(FRetryDelayMs));
    }
    FFailing = true;
    return retries + 1;
}

void Log(const QString& Msg, const QString& Level)
{
    QString word;
    if (Level == kLogInfo)
        word = QStringLiteral("info");
    else if (Level == kLogError)
        word = QStringLiteral("error");
    else if (Level == kLogWarning)
        word = QStringLiteral("warn");
    else
        return;
    TLogger::Instance().Write(word, Msg, QString());
}

void LogException(const QString& Location, const QString& ErrorMessage)
{
    try {
        // No stack trace is available on this platform; the field stays empty.
        const QString stackTrace;
        TLogger::Instance().Write(QStringLiteral("exception"),
                                  Location + QLatin1Char(' ') + ErrorMessage + QLatin1Char(' ') + stackTrace,
                                  QStringLiteral("none"));
    } catch (...) {
        // Logging must never raise into the caller's exception handler.
    }
}

void LogException(const QString& Location, const std::exception& E)
{
    LogException(Location, QString::fromLocal8Bit(E.what()));
}
