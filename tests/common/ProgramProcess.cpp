/*
 * Prepares and inspects the real program run as a child process under a scratch Root: the
 * environment it starts with, a settings file for a quiet start, its joined log files, and memory
 * figures read from /proc. ProgramEnvironment and PrepareProgramData must be given the same Root,
 * since the settings land under Root/data, the XDG_DATA_HOME the environment sets.
 */
#include "common/ProgramProcess.h"

#include "common/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QProcessEnvironment ProgramEnvironment(const QString& Root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), Root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), Root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TMPDIR"), Root + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Removed so the child never inherits the test process's value: it runs on after its window
    // shows and meets no session bus.
    environment.remove(QStringLiteral("NORVAN_QUIT_AFTER_SHOW"));
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return environment;
}

QString PrepareProgramData(const QString& Root)
{
    const QString appData = Root + QStringLiteral("/data/NorvanVideoDownloader/");
    QDir().mkpath(appData);
    // Root goes in as UTF-8 bytes, so OutputFolderPath reads Root/output.
    WriteFile(appData + QStringLiteral("settings.ini"),
              ("[General]\nOutputFolderPath=" + Root.toUtf8() +
               "/output\nCheckUpdateAtStart=0\nCheckBackendAtStart=0\nDeclinedEngineUpdate=yt-dlp 2023.03.04\n"));
    return appData;
}

QString ProgramLog(const QString& AppData)
{
    QString text;
    // Only *.nxlog files directly in AppData count, and they are joined in the iterator's order,
    // which is not sorted.
    for (QDirIterator logs(AppData, {QStringLiteral("*.nxlog")}, QDir::Files); logs.hasNext();)
        text += QString::fromUtf8(ReadFile(logs.next()));
    return text;
}

qint64 StatusKilobytes(qint64 Pid, const QByteArray& Field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(Field + ':'))
            return line.mid(Field.size() + 1).trimmed().split(' ').first().toLongLong();
    return -1;
}
