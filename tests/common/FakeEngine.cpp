/*
 * Gives each test its own folder for the fake engine, keeps a control file there and exports its
 * path in FAKE_ENGINE_CONTROL until destruction. SetControl always writes a [*] section first that
 * points the four logs into the folder, so every rule set still logs. The readers parse those
 * logs: records end with 0x1e and fields are split on 0x1f. Calls drops the version and help
 * probes from the calls log, while VersionQueries counts the version probes in the same log.
 */
#include "common/FakeEngine.h"

#include "common/TestEnvironment.h"

#include <QFile>

TFakeEngine::TFakeEngine()
    : FFolder(TTestEnvironment::NewFolder(QStringLiteral("fake-engine")))
{
    // An empty rule set is written first, so the control file exists before the variable names it.
    SetControl(QString());
    qputenv("FAKE_ENGINE_CONTROL", (FFolder + QStringLiteral("/control.ini")).toLocal8Bit());
}

TFakeEngine::~TFakeEngine()
{
    // The variable is unset rather than restored, so a value set before construction is lost.
    qunsetenv("FAKE_ENGINE_CONTROL");
}

QString TFakeEngine::Path()
{
    return QStringLiteral(NORVAN_FAKE_ENGINE_PATH);
}

QString TFakeEngine::FFmpegPath() const
{
    const QString link = FFolder + QStringLiteral("/ffmpeg");
    // The link is created on the first call and reused after that.
    if (!QFile::exists(link))
        QFile::link(Path(), link);
    return link;
}

void TFakeEngine::SetControl(const QString& Rules)
{
    WriteFile(FFolder + QStringLiteral("/control.ini"),
              (QStringLiteral("[*]\nlog=") + FFolder + QStringLiteral("/calls.log\nconfig_log=") + FFolder +
               QStringLiteral("/configs.log\nbatch_log=") + FFolder + QStringLiteral("/batches.log\ncookies_log=") +
               FFolder + QStringLiteral("/cookies.log\n") + Rules)
                  .toUtf8());
}

QList<QStringList> TFakeEngine::Records(const QString& LogName) const
{
    QList<QStringList> records;
    const QString log = QString::fromUtf8(ReadFile(FFolder + QLatin1Char('/') + LogName));
    // SkipEmptyParts drops the empty piece after the final 0x1e terminator, so an empty log gives
    // no records.
    for (const QString& record : log.split(QChar(0x1e), Qt::SkipEmptyParts))
        records.append(record.split(QChar(0x1f)));
    return records;
}

namespace {

// What the program asks the engine for its version; a query without "--ignore-config" counts as a
// call of its own.
const QStringList kVersionQuery = {QStringLiteral("--ignore-config"), QStringLiteral("--version")};
// The engine's probe asks for the options it knows as well.
const QStringList kHelpQuery = {QStringLiteral("--ignore-config"), QStringLiteral("--help")};

} // namespace

QList<QStringList> TFakeEngine::Calls() const
{
    QList<QStringList> calls = Records(QStringLiteral("calls.log"));
    // removeAll compares whole argument lists. Only calls whose arguments are exactly these two
    // are dropped; a --version call with any other argument stays.
    calls.removeAll(kVersionQuery);
    calls.removeAll(kHelpQuery);
    return calls;
}

int TFakeEngine::VersionQueries() const
{
    return static_cast<int>(Records(QStringLiteral("calls.log")).count(kVersionQuery));
}

QList<TFakeEngine::TCookiesRead> TFakeEngine::CookiesReads() const
{
    QList<TCookiesRead> reads;
    const QByteArray log = ReadFile(FFolder + QStringLiteral("/cookies.log"));
    for (const QByteArray& record : log.split('\x1e')) {
        const QList<QByteArray> fields = record.split('\x1f');
        // Only records with exactly three fields count, which also skips the empty piece after the
        // last terminator. The mode is parsed as octal, so "600" gives 384.
        if (fields.size() == 3)
            reads.append({QString::fromUtf8(fields[0]), fields[1].toInt(nullptr, 8), fields[2]});
    }
    return reads;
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

QByteArray TFakeEngine::FlatListing(const QStringList& Ids)
{
    QByteArray lines;
    for (const QString& id : Ids)
        lines += QStringLiteral("{\"_type\": \"url\", \"id\": \"%1\", \"url\": \"https://site.example/watch?v=%1\", "
                                "\"title\": \"Video %1\", \"playlist_title\": \"The channel\"}\n")
                     .arg(id)
                     .toUtf8();
    return lines;
}
