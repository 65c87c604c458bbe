#include "process/Process.JsRuntime.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Long enough for a cold start of node from a slow disk; a program that hangs is no runtime.
constexpr auto kVersionTimeout = std::chrono::seconds(10);
// What the runtimes print for --version stays far below this.
constexpr qsizetype kMaxOutput = 64 * 1024;

const QStringList kNames = {QStringLiteral("deno"), QStringLiteral("node"), QStringLiteral("bun"),
                            QStringLiteral("qjs")};

QString ExecutableName(const QString& Name)
{
#ifdef Q_OS_WIN
    return Name + QStringLiteral(".exe");
#else
    return Name;
#endif
}

bool IsProgram(const QString& Path)
{
    const QFileInfo info(Path);
    return info.isFile() && info.isExecutable();
}

// The runtime of this name in Folder, when it is there, runs and is new enough.
TJsRuntime Probe(const QString& Folder, const QString& Name)
{
    if (Folder.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QDir(Folder).absoluteFilePath(ExecutableName(Name)));
    if (!IsProgram(path))
        return {};
    const QString version = TJsRuntimeSearch::ReadVersion(path);
    if (!TJsRuntimeSearch::IsUsable(Name, version))
        return {};
    return TJsRuntime{Name, version, QDir::toNativeSeparators(path)};
}

// The numbers of a dotted version; missing ones are 0.
QList<int> Numbers(const QString& Version, qsizetype Count)
{
    QList<int> numbers;
    for (const QString& part : Version.split(QRegularExpression(QStringLiteral("[.-]"))))
        numbers.append(part.toInt());
    while (numbers.size() < Count)
        numbers.append(0);
    return numbers;
}

} // namespace

const QString TJsRuntimeSearch::kFirstEngineWithJsRuntimes = QStringLiteral("2025.11.12");

QString TJsRuntime::Description() const
{
    if (!IsFound())
        return QStringLiteral("none found");
    return QStringLiteral("%1 %2 (%3)").arg(Name, Version, Path);
}

QString TJsRuntime::EngineValue() const
{
    if (!IsFound())
        return QString();
    // The engine calls QuickJS by its project's name.
    const QString name = Name == QLatin1String("qjs") ? QStringLiteral("quickjs") : Name;
    return name + QLatin1Char(':') + Path;
}

TJsRuntime TJsRuntimeSearch::Find(const QStringList& Folders, const QString& PathVariable)
{
    for (const QString& folder : Folders)
        for (const QString& name : kNames)
            if (TJsRuntime found = Probe(folder, name); found.IsFound())
                return found;
    const QStringList path = PathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& name : kNames)
        for (const QString& folder : path)
            if (TJsRuntime found = Probe(folder, name); found.IsFound())
                return found;
    return {};
}

QString TJsRuntimeSearch::ReadVersion(const QString& Program)
{
    std::atomic<bool> abort{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // A runtime that hangs is stopped, not waited for.
    std::thread watch([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, kVersionTimeout, [&] { return done; }))
            abort = true;
    });
    QString output;
    const auto collect = [&output](const QString& Text) {
        if (output.size() < kMaxOutput)
            output += Text;
    };
    const int exitCode =
        TSyncConsoleRunner::Execute(QuoteArgument(Program) + QStringLiteral(" --version"), collect, collect, &abort);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_all();
    watch.join();
    // QuickJS of some releases knows no --version and prints its version with its usage, ending 1.
    if (exitCode == TSyncConsoleRunner::kAbortedExitCode || exitCode == TSyncConsoleRunner::kStartFailedExitCode)
        return QString();
    return VersionInOutput(output);
}

QString TJsRuntimeSearch::VersionInOutput(const QString& Output)
{
    static const QRegularExpression version(
        QStringLiteral("(?<![0-9.])v?([0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{1,9}(\\.[0-9]{1,9}){1,3})(?![0-9])"));
    const QRegularExpressionMatch match = version.match(Output);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool TJsRuntimeSearch::IsUsable(const QString& Name, const QString& Version)
{
    if (Version.isEmpty())
        return false;
    if (Name == QLatin1String("node"))
        return Numbers(Version, 1).first() >= 20;
    // QuickJS names its releases by date; the engine needs the one of 2023-12-09 or newer.
    if (Name == QLatin1String("qjs") && Version.contains(QLatin1Char('-')))
        return Version >= QLatin1String("2023-12-09");
    return true;
}

bool TJsRuntimeSearch::EngineTakesJsRuntimes(const QString& EngineVersion)
{
    static const QRegularExpression date(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}\\.[0-9]{1,2}\\.[0-9]{1,2}(\\.[0-9]+)?")));
    const QString version = TrimBlanks(EngineVersion).toString();
    if (!date.match(version).hasMatch())
        return false;
    const QList<int> engine = Numbers(version, 3);
    const QList<int> first = Numbers(kFirstEngineWithJsRuntimes, 3);
    return std::lexicographical_compare(first.begin(), first.begin() + 3, engine.begin(), engine.begin() + 3) ||
           std::equal(first.begin(), first.begin() + 3, engine.begin());
}

QString TJsRuntimeSearch::EngineJsRuntime(bool UseYoutubeDl, const QString& EngineVersion, const TJsRuntime& Runtime)
{
    if (UseYoutubeDl || !Runtime.IsFound() || !EngineTakesJsRuntimes(EngineVersion))
        return QString();
    return Runtime.EngineValue();
}
