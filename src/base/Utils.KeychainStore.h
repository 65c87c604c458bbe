#pragma once

#include "base/Utils.SecretStore.h"

#include <QObject>
#include <QString>

namespace QKeychain {
class Job;
}

// The desktop's credential store through qtkeychain. Where none runs (a bare server, CI), the
// first operation finds out within the timeout and every later one answers Unavailable at once.
class TKeychainSecretStore : public ISecretStore {
public:
    explicit TKeychainSecretStore(const QString& Service, int TimeoutMs = 3000);
    ~TKeychainSecretStore() override;

    TResult Read(const QString& Key, QString& Value, QString& ErrorMsg) override;
    TResult Write(const QString& Key, const QString& Value, QString& ErrorMsg) override;
    TResult Remove(const QString& Key, QString& ErrorMsg) override;

private:
    // Starts the job and waits for it; an unanswered job is left to finish on its own.
    TResult Run(QKeychain::Job* Job, QString& ErrorMsg);
    bool CheckAvailable(QString& ErrorMsg);

    QString FService;
    int FTimeoutMs;
    bool FUnavailable = false;
    QString FUnavailableReason;
    // Parent of the running jobs; each one deletes itself when it finishes.
    QObject FJobs;
};
