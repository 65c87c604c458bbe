#include "process/Process.VideoInfoChunkExtractor.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.WorkerThread.h"
#include "commandline/Commandline.Arguments.h"
#include "process/Parse.Json.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.InfoAnswers.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QFile>
#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <utility>

namespace {

const QString kLocation = QStringLiteral("TVideoInfoChunkExtractProcess.ReadLine");

bool IsDump(QStringView Line)
{
    return TrimBlanks(Line).startsWith(QLatin1Char('{'));
}

void RemovePreview(const TVideoInfo& VideoInfo)
{
    if (!VideoInfo.ImagePath().isEmpty())
        QFile::remove(VideoInfo.ImagePath());
}

} // namespace

// Reads the dumps in the order they came while the engine goes on; ends once the engine has ended
// and every dump is read, or at once when stopped.
class TVideoInfoChunkExtractProcess::TReading : public TWorkerThread {
public:
    explicit TReading(TVideoInfoChunkExtractProcess& Owner)
        : TWorkerThread(kLocation)
        , FOwner(Owner)
    {
    }
    ~TReading() override
    {
        Abort();
        wait();
    }
    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;

    // RuntimeMissing: the engine had said before this dump that it found no JavaScript runtime.
    void Add(QString Line, bool RuntimeMissing)
    {
        const QMutexLocker lock(&FQueueLock);
        FQueue.push_back({std::move(Line), RuntimeMissing});
        FArrived.wakeOne();
    }
    // No more lines come.
    void Close()
    {
        const QMutexLocker lock(&FQueueLock);
        FClosed = true;
        FArrived.wakeOne();
    }
    void Abort()
    {
        Stop();
        const QMutexLocker lock(&FQueueLock);
        FArrived.wakeOne();
    }

protected:
    void Work() override
    {
        const std::function<bool()> stopped = [this] { return StopRequested(); };
        for (;;) {
            TDump dump;
            {
                QMutexLocker lock(&FQueueLock);
                while (FQueue.empty() && !FClosed && !StopRequested())
                    FArrived.wait(&FQueueLock);
                if (StopRequested() || FQueue.empty())
                    return;
                dump = std::move(FQueue.front());
                FQueue.pop_front();
            }
            FOwner.ReadLine(dump.Line, dump.RuntimeMissing, stopped);
        }
    }

private:
    struct TDump {
        QString Line;
        bool RuntimeMissing = false;
    };

    TVideoInfoChunkExtractProcess& FOwner;
    QMutex FQueueLock;
    QWaitCondition FArrived;
    std::deque<TDump> FQueue;
    bool FClosed = false;
};

TVideoInfoChunkExtractProcess::TVideoInfoChunkExtractProcess(const QStringList& Links, const QStringList& Ids,
                                                             const QString& BackendPath, const QString& TempDir,
                                                             const TSettings& Settings,
                                                             const TInterfaceFormatList& Catalogue,
                                                             const QList<TLangCode>& KnownLangCodes)
    : TEngineProcess(BackendPath)
    , FLinks(Links)
    , FIds(Ids)
    , FTempDir(TempDir)
    , FSettings(Settings)
    , FCatalogue(Catalogue)
    , FKnownLangCodes(KnownLangCodes)
    , FVideos(static_cast<size_t>(Links.size()))
    , FDumped(static_cast<size_t>(Links.size()), false)
{
    while (FIds.size() < FLinks.size())
        FIds.append(QString());
    // The batch file hands the links to the engine as they are: none carries data of its own.
    for (QString& link : FLinks)
        link = WithoutSmuggledData(link);
    FProcess.OnRead = [this](const QString& Line, bool) { ProcessRead(Line); };
}

TVideoInfoChunkExtractProcess::TVideoInfoChunkExtractProcess(const QStringList& Links, const QStringList& Ids,
                                                             const TEngineRun& Run,
                                                             const TInterfaceFormatList& Catalogue,
                                                             const QList<TLangCode>& KnownLangCodes)
    : TVideoInfoChunkExtractProcess(Links, Ids, Run.EnginePath, Run.TempFolder, Run.Settings, Catalogue, KnownLangCodes)
{
    SetJsRuntime(Run.JsRuntime);
    FAnswers = Run.Answers;
}

TVideoInfoChunkExtractProcess::~TVideoInfoChunkExtractProcess()
{
    StopReading();
    FReading.reset();
}

QString TVideoInfoChunkExtractProcess::ArgumentText(bool UseYoutubeDl, const QString& ConfigFileName,
                                                    const QString& BatchFileName)
{
    // -i: a video that fails does not end the run; the others are still read.
    return QStringLiteral(" --all-subs -j --no-playlist --playlist-start 1 --playlist-end 1 -i ") +
           EngineConfigArguments(UseYoutubeDl, ConfigFileName) + QStringLiteral(" -a ") + Argument(BatchFileName);
}

bool TVideoInfoChunkExtractProcess::FitsBatchFile(const QString& Link)
{
    if (Link.isEmpty() || !Link.isValidUtf16() || Link.front().isSpace() || Link.back().isSpace())
        return false;
    // Comment lines, and a byte order mark the engine would take away.
    if (Link.front() == QLatin1Char('#') || Link.front() == QLatin1Char(';') || Link.front() == QLatin1Char(']') ||
        Link.front() == QChar(0xFEFF))
        return false;
    for (qsizetype i = 0; i < Link.size(); ++i) {
        const QChar c = Link[i];
        // Line ends of any kind split a line.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
        // " #" starts a comment.
        if (c == QLatin1Char('#') && i > 0 && Link[i - 1].isSpace())
            return false;
    }
    return true;
}

void TVideoInfoChunkExtractProcess::Start()
{
    const QString folder = IncludeTrailingPathDelimiter(FTempDir);
    // The engine runs in the temporary folder and finds both files there by a relative name, which
    // it does not rewrite as it would a path holding "$", "%" or "~".
    const QStringList options = EngineConfigOptions(FSettings, FJsRuntime);
    const QString configName = options.isEmpty() ? QString() : CreateGuidStr() + QStringLiteral(".conf");
    const QString batchName = CreateGuidStr() + QStringLiteral(".txt");
    QByteArray batch;
    for (const QString& link : FLinks)
        if (FitsBatchFile(link))
            batch += link.toUtf8() + '\n';
    QString error;
    if (!FBatchFile.CreateWithText(folder + batchName, batch, error) ||
        (!configName.isEmpty() && !FConfigFile.Create(folder + configName, options, error))) {
        FBatchFile.Remove();
        throw EProcessStartError(error.toStdString());
    }
    FLines.Clear();
    // Ready before the first line can come.
    FReading = std::make_unique<TReading>(*this);
    try {
        StartEngine(ArgumentText(FSettings.UseYoutubeDl, configName, batchName), FTempDir);
    } catch (...) {
        FReading.reset();
        ProcessEnded();
        throw;
    }
    FReading->start();
}

void TVideoInfoChunkExtractProcess::ReadWholeLine(const QString& Whole)
{
    // The engine warns once that it has no runtime; the videos it reads after that are affected.
    if (TEngineWarnings::LogWarningIn(Whole))
        FRuntimeMissing = FRuntimeMissing || TEngineWarnings::IsJsRuntimeMissing(TEngineWarnings::WarningIn(Whole));
    else if (IsDump(Whole) && FReading)
        FReading->Add(Whole, FRuntimeMissing);
}

void TVideoInfoChunkExtractProcess::ProcessRead(const QString& Line)
{
    FLines.Read(Line, FProcess.LineEnded(), [this](const QString& Whole) { ReadWholeLine(Whole); });
    // The dumps are with the reading; the rest (warnings, the errors of videos that get a run of
    // their own) is not kept.
    if (FProcess.LineEnded())
        FProcess.ClearConsoleOutput();
}

void TVideoInfoChunkExtractProcess::ProcessEnded()
{
    FConfigFile.Remove();
    FBatchFile.Remove();
}

void TVideoInfoChunkExtractProcess::ProcessTerminate(int ExitCode)
{
    Log(QStringLiteral("ProcessTerminate exit code: ") + QString::number(static_cast<quint32>(ExitCode)), kLogInfo);
    // The engine ended by itself, so its last line is whole even without a line feed.
    FLines.Finish([this](const QString& Whole) { ReadWholeLine(Whole); });
    if (FReading)
        FReading->Close();
}

bool TVideoInfoChunkExtractProcess::StillReading() const
{
    return FReading && FReading->IsRunning();
}

void TVideoInfoChunkExtractProcess::StopReading()
{
    if (FReading)
        FReading->Abort();
}

void TVideoInfoChunkExtractProcess::ReadLine(const QString& Line, bool RuntimeMissing,
                                             const std::function<bool()>& Stopped)
{
    std::unique_ptr<TVideoInfo> video = TVideoInfoExtractProcess::NewVideoInfo(QString());
    video->SetJsRuntimeMissing(RuntimeMissing);
    TVideoIdentity identity;
    bool read = false;
    try {
        // The preview goes the way the engine went.
        TNetworkOptions network;
        network.Proxy = EngineProxy(FSettings);
        TJsonParser parser(FTempDir, FCatalogue, FKnownLangCodes, network);
        parser.Stopped = Stopped;
        parser.ParseJson(TrimBlanks(Line).toString(), *video, identity);
        read = !video->Title().isEmpty();
    } catch (const std::exception& E) {
        // The link gets a run of its own, which tells what is wrong.
        LogException(kLocation, E);
    }
    if (Stopped()) {
        RemovePreview(*video);
        return;
    }
    QMutexLocker lock(&FLock);
    const int index = Match(identity);
    if (index < 0) {
        Log(QStringLiteral("ReadLine a video matches no link: ") + identity.Id, kLogWarning);
        RemovePreview(*video);
        return;
    }
    FDumped[static_cast<size_t>(index)] = true;
    FNextExpected = index + 1;
    if (!read) {
        RemovePreview(*video);
        return;
    }
    video->SetUrl(FLinks[index]);
    const QString link = video->Url();
    FVideos[static_cast<size_t>(index)] = std::move(video);
    ++FVideoCount;
    // Written without holding up the other lines' reading.
    lock.unlock();
    if (FAnswers)
        FAnswers->Keep(link, TrimBlanks(Line).toUtf8());
}

int TVideoInfoChunkExtractProcess::Match(const TVideoIdentity& Identity) const
{
    const auto names = [&](int Index) {
        const QString& link = FLinks[Index];
        return (!Identity.OriginalUrl.isEmpty() && Identity.OriginalUrl == link) ||
               (!Identity.WebpageUrl.isEmpty() && Identity.WebpageUrl == link) ||
               (!Identity.Id.isEmpty() && Identity.Id == FIds[Index]);
    };
    const int count = Count();
    for (int step = 0; step < count; ++step) {
        const int index = (FNextExpected + step) % count;
        if (!FDumped[static_cast<size_t>(index)] && names(index))
            return index;
    }
    return -1;
}

bool TVideoInfoChunkExtractProcess::HasVideo(int Index) const
{
    const QMutexLocker lock(&FLock);
    return Index >= 0 && Index < Count() && FVideos[static_cast<size_t>(Index)];
}

std::unique_ptr<TVideoInfo> TVideoInfoChunkExtractProcess::TakeVideoInfo(int Index)
{
    const QMutexLocker lock(&FLock);
    if (Index < 0 || Index >= Count())
        return nullptr;
    return std::move(FVideos[static_cast<size_t>(Index)]);
}

int TVideoInfoChunkExtractProcess::VideoCount() const
{
    const QMutexLocker lock(&FLock);
    return FVideoCount;
}
