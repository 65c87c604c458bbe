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
               QStringLiteral("/configs.log\n") + Rules)
                  .toUtf8());
}

QList<QStringList> TFakeEngine::Calls() const
{
    QList<QStringList> calls;
    const QString log = QString::fromUtf8(ReadFile(FFolder + QStringLiteral("/calls.log")));
    for (const QString& call : log.split(QChar(0x1e), Qt::SkipEmptyParts))
        calls.append(call.split(QChar(0x1f)));
    return calls;
}

QList<TFakeEngine::TConfigRead> TFakeEngine::ConfigReads() const
{
    QList<TConfigRead> reads;
    const QString log = QString::fromUtf8(ReadFile(FFolder + QStringLiteral("/configs.log")));
    for (const QString& entry : log.split(QChar(0x1e), Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(QChar(0x1f));
        reads.append({fields.value(0), fields.value(1).toInt(nullptr, 8), fields.mid(2)});
    }
    return reads;
}
