/*
 * Reads, writes and removes secrets in the desktop credential store through qtkeychain jobs, one
 * at a time. Each operation first calls CheckAvailable; Run then starts the job and waits in a
 * local event loop until the job ends or the timeout passes. FUnavailable never resets. Once it is
 * set, by a missing application object, a missing session bus, a timeout or a store error, every
 * later call answers Unavailable with the same reason and starts no job.
 */
#include "base/Utils.KeychainStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <memory>

TKeychainSecretStore::TKeychainSecretStore(const QString& Service, int TimeoutMs)
    : FService(Service)
    , FTimeoutMs(TimeoutMs)
{
}

TKeychainSecretStore::~TKeychainSecretStore() = default;

bool TKeychainSecretStore::CheckAvailable(QString& ErrorMsg)
{
    // Without an application object there is no event loop for Run to wait in.
    if (!FUnavailable && !QCoreApplication::instance()) {
        FUnavailable = true;
        FUnavailableReason = QStringLiteral("No application event loop to talk to the credential store.");
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The stores of Linux desktops answer on the session bus. Without one there is nothing to ask,
    // and asking would only try to start a bus.
    if (!FUnavailable && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // A socket named "bus" in XDG_RUNTIME_DIR counts as a session bus even when the address
        // variable is unset.
        if (runtimeDir.isEmpty() || !QFileInfo::exists(runtimeDir + QStringLiteral("/bus"))) {
            FUnavailable = true;
            FUnavailableReason = QStringLiteral("No session bus, so no credential store.");
        }
    }
#endif
    if (FUnavailable)
        ErrorMsg = FUnavailableReason;
    return !FUnavailable;
}

ISecretStore::TResult TKeychainSecretStore::Run(QKeychain::Job* Job, QString& ErrorMsg)
{
    QEventLoop loop;
    bool finished = false;
    // The loop is the context of both the connection and the timer, so neither can reach it once
    // this call has returned.
    QObject::connect(Job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(FTimeoutMs, &loop, &QEventLoop::quit);
    Job->start();
    // A job that already finished during start needs no waiting.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        FUnavailable = true;
        FUnavailableReason = QStringLiteral("The credential store did not answer in time.");
        ErrorMsg = FUnavailableReason;
        return TResult::Unavailable;
    }
    switch (Job->error()) {
    case QKeychain::NoError: return TResult::Done;
    case QKeychain::EntryNotFound: return TResult::NotFound;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        // The user may allow it next time.
        ErrorMsg = Job->errorString();
        return TResult::Unavailable;
    default:
        // No store, or one that does not work: the settings file serves for the rest of the run.
        FUnavailable = true;
        FUnavailableReason = QStringLiteral("Credential store not available: ") + Job->errorString();
        ErrorMsg = FUnavailableReason;
        return TResult::Unavailable;
    }
}

ISecretStore::TResult TKeychainSecretStore::Read(const QString& Key, QString& Value, QString& ErrorMsg)
{
    if (!CheckAvailable(ErrorMsg))
        return TResult::Unavailable;
    // The job's parent is FJobs, so a job left unanswered by the timeout still has an owner when
    // it ends.
    auto* job = new QKeychain::ReadPasswordJob(FService, &FJobs);
    job->setKey(Key);
    const TResult result = Run(job, ErrorMsg);
    // Value is set only on success; otherwise it is left as it was.
    if (result == TResult::Done)
        Value = job->textData();
    return result;
}

ISecretStore::TResult TKeychainSecretStore::Write(const QString& Key, const QString& Value, QString& ErrorMsg)
{
    if (!CheckAvailable(ErrorMsg))
        return TResult::Unavailable;
    auto* job = new QKeychain::WritePasswordJob(FService, &FJobs);
    job->setKey(Key);
    job->setTextData(Value);
    return Run(job, ErrorMsg);
}

ISecretStore::TResult TKeychainSecretStore::Remove(const QString& Key, QString& ErrorMsg)
{
    if (!CheckAvailable(ErrorMsg))
        return TResult::Unavailable;
    auto* job = new QKeychain::DeletePasswordJob(FService, &FJobs);
    job->setKey(Key);
    return Run(job, ErrorMsg);
}
