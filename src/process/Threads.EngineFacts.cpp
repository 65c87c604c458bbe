/*
 * Reads the version, then the option list, then the runtime; a stop request between steps skips
 * the rest, and an empty version skips the option list.
 */
#include "process/Threads.EngineFacts.h"

#include "process/Process.EngineOptionList.h"
#include "process/Process.YoutubedlVersionExtractor.h"

TEngineFactsThread::TEngineFactsThread(const QString& YtDlpPath, const QStringList& RuntimeFolders,
                                       const QString& PathVariable, const TJsRuntimeRules& Rules)
    : TWorkerThread(QStringLiteral("TEngineFactsThread.Execute"))
    , FYtDlpPath(YtDlpPath)
    , FRuntimeFolders(RuntimeFolders)
    , FPathVariable(PathVariable)
    , FRules(Rules)
{
}

TEngineFactsThread::~TEngineFactsThread()
{
    // Waits so the thread never outlives the members Work writes.
    wait();
}

void TEngineFactsThread::Work()
{
    FEngineVersion = TYoutubedlVersionExtractProcess::ReadVersion(FYtDlpPath);
    if (!StopRequested() && !FEngineVersion.isEmpty())
        FEngineOptions = TEngineOptionList::Read(FYtDlpPath);
    if (!StopRequested())
        FRuntime = TJsRuntimeSearch::Find(FRuntimeFolders, FPathVariable, FRules, FEngineVersion);
}
