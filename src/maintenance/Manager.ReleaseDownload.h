#pragma once

#include "base/Utils.Downloader.h"
#include "maintenance/Manager.EngineUpdateHost.h"

#include <QString>

#include <functional>

// The way from a published release to a verified file, shared by everything the program installs
// from a release: texts and files are fetched on worker threads while the main thread serves the
// progress dialog and its Abort button, and a file counts only once its SHA-256 matches the one
// published for it.
class TReleaseDownload {
public:
    TReleaseDownload(IUpdateHost& Host, const TNetworkOptions& Network);

    // Serves events every 20 ms while Running holds (Turn runs after each pause); false when the
    // user pressed Abort, which is read once more after the wait.
    bool Wait(const std::function<bool()>& Running, const std::function<void()>& Turn = {});
    // Fetches Url on a worker thread; Aborted is set when the user aborted. ReleaseTag, when
    // given, gets the tag of the release the text describes (the code-hosting API's answer).
    QString FetchText(const QString& Url, bool& Aborted, QString* ReleaseTag = nullptr);

    // A published file and where its checksum is.
    struct TAsset {
        QString Name; // for the messages
        QString Url;
        QString ChecksumUrl;
        qint64 MaxBytes = 0;
        // The SHA-256 (lower-case hex) the checksum text publishes for the file; empty when none.
        std::function<QString(const QString& ChecksumText)> PublishedChecksum;
    };
    // Downloads Asset to TempPath with the progress bar following it, then fetches its published
    // checksum and checks the file against it. False when the user aborted; else ErrorMsg is empty
    // when TempPath holds the verified file. Nothing is left at TempPath unless it was verified.
    bool FetchVerified(const TAsset& Asset, const QString& Version, const QString& TempPath, QString& ErrorMsg);
    // Shows Text in the progress dialog, and in the log when Logged, for a moment before it goes.
    void ShowResult(const QString& Text, bool Logged);

    static bool IsSha256(const QString& Text);
    // The SHA-256 that a list of "<sha256>  <file>" lines (as sha256sum writes them; a "*" before
    // the name marks binary mode, and the file may stand with its folder) gives for FileName;
    // empty when it lists none.
    static QString ListedChecksum(const QString& ChecksumText, const QString& FileName);
    // SHA-256 of the file in lower-case hex; PerChunk runs between the pieces read. Empty with
    // ErrorMsg when the file cannot be read.
    static QString FileSha256(const QString& FilePath, QString& ErrorMsg, const std::function<void()>& PerChunk = {});
    // Makes Downloaded executable and renames it over Target in one step; Target is untouched when
    // anything fails.
    static bool InstallExecutable(const QString& Downloaded, const QString& Target, QString& ErrorMsg);

private:
    IUpdateHost& FHost;
    TNetworkOptions FNetwork;
};
