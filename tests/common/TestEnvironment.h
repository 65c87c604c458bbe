#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

// Points HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR at a fresh folder for the lifetime of
// the test process, so no test touches the user's real files and parallel tests never meet.
class TTestEnvironment {
public:
    TTestEnvironment();
    ~TTestEnvironment();

    static QString Root();
    // A new empty folder under the sandbox.
    static QString NewFolder(const QString& Name);

private:
    QByteArray FRoot;
};

void WriteFile(const QString& Path, const QByteArray& Content);
QByteArray ReadFile(const QString& Path);
// Writes Content and makes the file executable by its owner.
void WriteExecutable(const QString& Path, const QByteArray& Content);
// What the program at Path prints for --version, trimmed; empty when it cannot run.
QString VersionOf(const QString& Path);
// Sets the modification and access time of a file.
void SetFileTime(const QString& Path, const QDateTime& Time);
// A log package as "Send feedback" makes it, of one log and one engine transcript of the given
// names and sizes in new folders; its path, empty when it could not be made.
QString PackLogs(const QString& LogName, int LogSize, const QString& TranscriptName, int TranscriptSize);
// The log package "Send feedback" makes of the folders, as the bytes of its entries joined; the
// package itself is gone.
QByteArray PackedLogs(const QString& LogFolder, const QString& TranscriptFolder);
// Every file of the folder as UTF-8 text, joined in the order of their names (the transcripts of
// BackendOutputs).
QString FilesText(const QString& Folder);

// Readable QString values in test failure messages.
inline void PrintTo(const QString& Text, std::ostream* Stream)
{
    *Stream << '"' << Text.toStdString() << '"';
}

inline void PrintTo(const QStringList& List, std::ostream* Stream)
{
    *Stream << '{';
    for (qsizetype i = 0; i < List.size(); ++i) {
        if (i > 0)
            *Stream << ", ";
        PrintTo(List[i], Stream);
    }
    *Stream << '}';
}
