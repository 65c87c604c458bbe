#pragma once

#include "base/Utils.Downloader.h"
#include "base/Utils.WorkerThread.h"
#include "maintenance/Constants.Remote.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

// Posts the user's feedback with the log package to the maker's feedback service on a worker
// thread. The owner sets ProgramInfo, Email and Message before the start, polls IsRunning, and
// reads IsSuccessful once IsRunning is false. Any answer of the service counts as success; Stop
// ends the request within a second, and the feedback then counts as not sent.
class TFeedbackThread : public TWorkerThread {
public:
    // One file of the log package as the user is told about it.
    struct TPackedFile {
        QString Name;
        qint64 Size = 0; // unpacked, in bytes
    };

    // TempZipFilePath: the log package to send; Endpoints: the service and its client credentials;
    // Network: the proxy and the limits of the request.
    TFeedbackThread(const QString& TempZipFilePath, const TRemoteEndpoints& Endpoints, const TNetworkOptions& Network);
    ~TFeedbackThread() override;

    void SetProgramInfo(const QString& Value) { FProgramInfo = Value; }
    void SetEmail(const QString& Value) { FEmail = Value; }
    void SetMessage(const QString& Value) { FMessage = Value; }
    // False: the message goes without the log package (its member is then empty).
    void SetSendLogs(bool Value) { FSendLogs = Value; }
    const QString& ProgramInfo() const { return FProgramInfo; }
    const QString& Email() const { return FEmail; }
    const QString& Message() const { return FMessage; }
    bool IsSuccessful() const { return FIsSuccessful; }

    // The request body: six lines ended by CR LF, the texts as JSON strings, the message (one byte
    // per character, "?" above U+00FF) and the package in Base64, the package with a blank at each end.
    static QByteArray BuildBody(const QString& ProgramInfo, const QString& Email, const QString& Message,
                                const QByteArray& ZipFileContent);
    // Whether the feedback service takes Text as an e-mail address: an optional display name with
    // the address in angle brackets, quoted local parts, a domain with a top-level part of two or
    // more letters, or an address literal in square brackets.
    static bool IsValidEmail(const QString& Text);
    // The files in the zip archive at ZipFilePath, in its order; false with ErrorMsg when it
    // cannot be read as an archive.
    static bool PackageContents(const QString& ZipFilePath, QList<TPackedFile>& Files, QString& ErrorMsg);

protected:
    void Work() override;

private:
    QString FTempZipFilePath;
    TRemoteEndpoints FEndpoints;
    TNetworkOptions FNetwork;
    bool FSendLogs = true;
    QString FProgramInfo;
    QString FEmail;
    QString FMessage;
    std::atomic<bool> FIsSuccessful = false;
};
