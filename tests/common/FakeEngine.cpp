#include "common/FakeEngine.h"

#include "common/TestEnvironment.h"

#include <QFile>

TFakeEngine::TFakeEngine()
    : FFolder(TTestEnvironment::NewFolder(QStringLiteral("fake-engine")))
{
    SetControl(QString());
    qputenv("FAKE_ENGINE_CONTROL", (FFolder + QStringLiteral("/control.ini")).toLocal8Bit());
}

TFakeEngine::~TFakeEngine()
{
    qunsetenv("FAKE_ENGINE_CONTROL");
}

QString TFakeEngine::Path()
{
    return QStringLiteral(NORVAN_FAKE_ENGINE_PATH);
}

QString TFakeEngine::FFmpegPath() const
{
    const QString link = FFolder + QStringLiteral("/ffmpeg");
    if (!QFile::exists(link))
        QFile::link(Path(), link);
    return link;
}

void TFakeEngine::SetControl(const QString& Rules)
{
    WriteFile(FFolder + QStringLiteral("/control.ini"),
              (QStringLiteral("[*]\nlog=") + FFolder + QStringLiteral("/calls.log\nconfig_log=") + FFolder +
               QStringLiteral("/configs.log\nbatch_log=") + FFolder + QStringLiteral("/batches.log\n") + Rules)
                  .toUtf8());
}

QList<QStringList> TFakeEngine::Records(const QString& LogName) const
{
    QList<QStringList> records;
    const QString log = QString::fromUtf8(ReadFile(FFolder + QLatin1Char('/') + LogName));
    for (const QString& record : log.split(QChar(0x1e), Qt::SkipEmptyParts))
        records.append(record.split(QChar(0x1f)));
    return records;
}

QList<QStringList> TFakeEngine::Calls() const
{
    QList<QStringList> calls = Records(QStringLiteral("calls.log"));
    calls.removeAll(QStringList{QStringLiteral("--version")});
    return calls;
}

int TFakeEngine::VersionQueries() const
{
    return static_cast<int>(Records(QStringLiteral("calls.log")).count(QStringList{QStringLiteral("--version")}));
}

QList<QStringList> TFakeEngine::Batches() const
{
    return Records(QStringLiteral("batches.log"));
}

QList<TFakeEngine::TConfigRead> TFakeEngine::ConfigReads() const
{
    QList<TConfigRead> reads;
    for (const QStringList& fields : Records(QStringLiteral("configs.log")))
        reads.append({fields.value(0), fields.value(1).toInt(nullptr, 8), fields.mid(2)});
    return reads;
}
