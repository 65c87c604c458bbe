#include "process/Process.JsRuntime.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "process/Process.SyncConsoleRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Long enough for a cold start of node from a slow disk; a program that hangs is no runtime.
constexpr auto kVersionTimeout = std::chrono::seconds(10);
// What the runtimes print for --version stays far below this.
constexpr qsizetype kMaxOutput = 64 * 1024;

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

// The runtime Name in Folder when it is a program that runs and tells its version; else none.
TJsRuntime RuntimeAt(const QString& Folder, const QString& Name)
{
    if (Folder.isEmpty())
        return {};
    const QString path = QDir::cleanPath(QDir(Folder).absoluteFilePath(ExecutableName(Name)));
    if (!IsProgram(path))
        return {};
    const QString version = TJsRuntimeSearch::ReadVersion(path);
    if (version.isEmpty())
        return {};
    return TJsRuntime{Name, version, QDir::toNativeSeparators(path)};
}

// Judges the runtimes met one by one, in the order of the search, and keeps what the finding
// needs: the first one taken, and the first one refused before it.
class TCandidates {
public:
    TCandidates(const TJsRuntimeRules& Rules, const QString& EngineVersion)
        : FRules(Rules)
        , FEngineVersion(EngineVersion)
    {
    }

    // Whether the runtime Name in Folder is taken, which ends the search.
    bool Taken(const QString& Folder, const QString& Name)
    {
        const TJsRuntime runtime = RuntimeAt(Folder, Name);
        if (!runtime.IsFound())
            return false;
        const TJsRuntimeRules::TVerdict verdict = FRules.Judge(FEngineVersion, Name, runtime.Version);
        if (verdict == TJsRuntimeRules::TVerdict::Taken) {
            FFinding.Runtime = runtime;
            return true;
        }
        if (!FFinding.Refused.IsFound()) {
            FFinding.Refused = runtime;
            FFinding.RefusedWhy = Why(verdict, Name);
        }
        return false;
    }

    const TJsRuntimeFinding& Finding() const { return FFinding; }

private:
    QString Why(TJsRuntimeRules::TVerdict Verdict, const QString& Name) const
    {
        const QString engine = FRules.EngineName(FEngineVersion);
        const QString needs = FRules.Needs(FEngineVersion, Name);
        const QString which = needs.isEmpty() ? QString() : QStringLiteral(", which needs ") + needs;
        switch (Verdict) {
        case TJsRuntimeRules::TVerdict::TooOld: return QStringLiteral(" is too old for ") + engine + which;
        case TJsRuntimeRules::TVerdict::TooNew: return QStringLiteral(" is too new for ") + engine + which;
        case TJsRuntimeRules::TVerdict::NotTaken:
        case TJsRuntimeRules::TVerdict::Taken: break;
        }
        return QStringLiteral(" is not taken by ") + engine + which;
    }

    const TJsRuntimeRules& FRules;
    QString FEngineVersion;
    TJsRuntimeFinding FFinding;
};

} // namespace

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

QString TJsRuntimeFinding::Description() const
{
    if (!TakenByNone.isEmpty())
        return QStringLiteral("none used by ") + TakenByNone;
    if (Runtime.IsFound() || !Refused.IsFound())
        return Runtime.Description();
    return Refused.Description() + RefusedWhy;
}

TJsRuntimeFinding TJsRuntimeSearch::Find(const QStringList& Folders, const QString& PathVariable,
                                         const TJsRuntimeRules& Rules, const QString& EngineVersion)
{
    TCandidates candidates(Rules, EngineVersion);
    const auto search = [&] {
        for (const QString& folder : Folders)
            for (const QString& name : Rules.Names())
                if (candidates.Taken(folder, name))
                    return;
        const QStringList path = PathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts);
        for (const QString& name : Rules.Names())
            for (const QString& folder : path)
                if (candidates.Taken(folder, name))
                    return;
    };
    search();
    return candidates.Finding();
}
QList<TJsRuntime> TJsRuntimeSearch::FindAll(const QStringList& Folders, const QString& PathVariable,
                                            const QStringList& Names)
{
    QList<TJsRuntime> found;
    QStringList seen;
    const auto meet = [&](const QString& Folder, const QString& Name) {
        const TJsRuntime runtime = RuntimeAt(Folder, Name);
        // A folder named twice (PATH often does) or a link to the same program lists it once.
        const QString target = QFileInfo(runtime.Path).canonicalFilePath();
        if (runtime.IsFound() && !seen.contains(target)) {
            seen.append(target);
            found.append(runtime);
        }
    };
    for (const QString& folder : Folders)
        for (const QString& name : Names)
            meet(folder, name);
    for (const QString& name : Names)
        for (const QString& folder : PathVariable.split(QDir::listSeparator(), Qt::SkipEmptyParts))
            meet(folder, name);
    return found;
}

QString TJsRuntimeSearch::ReadVersion(const QString& Program)
{
    QString output;
    const auto collect = [&output](const QString& Text) {
        if (output.size() < kMaxOutput)
            output += Text;
    };
    // Standard output alone: a warning on standard error may hold a number of its own.
    const int exitCode = TSyncConsoleRunner::ExecuteWithin(QuoteArgument(Program) + QStringLiteral(" --version"),
                                                           collect, nullptr, kVersionTimeout);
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

QString TJsRuntimeSearch::EngineJsRuntime(bool UseYoutubeDl, const QString& EngineVersion, const TJsRuntime& Runtime,
                                          const TJsRuntimeRules& Rules)
{
    if (UseYoutubeDl || !Runtime.IsFound() || !Rules.EngineTakesRuntimes(EngineVersion) ||
        Rules.Judge(EngineVersion, Runtime.Name, Runtime.Version) != TJsRuntimeRules::TVerdict::Taken)
        return QString();
    return Runtime.EngineValue();
}
