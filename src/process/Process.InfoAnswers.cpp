/*
 * Keeps each JSON answer as a file named by the SHA-1 hex of its link, within a byte budget.
 * FBytes holds the bytes counted as kept and FKept what this store wrote; both change only under
 * FLock. Keep writes each file atomically. When the budget would be passed, Keep first has
 * RemoveStale sweep the folder and count FBytes again from the answers still fresh. Freshness
 * comes from the expiry times the media links carry, else from the engine's epoch or the file's
 * time.
 */
#include "process/Process.InfoAnswers.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace {

const QString kLocation = QStringLiteral("TInfoAnswers");
const QString kEnding = QStringLiteral(".info.json");

void RemoveAll(const QString& Folder)
{
    // A folder that does not exist is no failure; one that cannot be removed is only logged.
    if (QFileInfo::exists(Folder) && !QDir(Folder).removeRecursively())
        LogException(kLocation, QStringLiteral("Cannot remove \"%1\".").arg(Folder));
}

} // namespace

TInfoAnswers::TInfoAnswers(QString Folder, qint64 MaxBytes)
    : FFolder(QDir::cleanPath(std::move(Folder)))
    , FMaxBytes(MaxBytes)
{
    // The answers of a run that ended without this store's going are of no use now.
    RemoveAll(FFolder);
}

TInfoAnswers::~TInfoAnswers()
{
    RemoveAll(FFolder);
}

QString TInfoAnswers::PathOf(const QString& Link) const
{
    // Equal links always give the same 40-digit hex name, so keeping a link again writes over its
    // file.
    const QByteArray hash = QCryptographicHash::hash(Link.toUtf8(), QCryptographicHash::Sha1).toHex();
    return FFolder + QLatin1Char('/') + QString::fromLatin1(hash) + kEnding;
}

bool TInfoAnswers::Keep(const QString& Link, const QByteArray& Json)
{
    const QMutexLocker lock(&FLock);
    // The first check sweeps out stale answers; the answer is refused only if the budget is still
    // passed after that.
    if (FBytes + Json.size() > FMaxBytes)
        RemoveStale();
    if (FBytes + Json.size() > FMaxBytes)
        return false;
    QString error;
    if (!ForceOwnerOnlyFolder(FFolder, error)) {
        LogException(kLocation, error);
        return false;
    }
    const QString path = PathOf(Link);
    TAtomicFile file(path, TAtomicFile::TDurability::Fast);
    if (!file.Open(error, true) || !file.Write(Json) || !file.Commit(error)) {
        LogException(kLocation, error);
        return false;
    }
    // A link read again replaces its answer.
    FBytes += Json.size() - FKept.value(path).Size;
    // Written is the file's time after the commit, so RemoveStale can tell when the file was
    // written over since.
    FKept.insert(path, TKept{Json.size(), NamedFreshUntil(Json), QFileInfo(path).lastModified()});
    return true;
}

void TInfoAnswers::Forget(const QString& Link)
{
    const QMutexLocker lock(&FLock);
    const QString path = PathOf(Link);
    // take() gives Size 0 for a link never kept, so FBytes stays as it is; the file is removed
    // either way.
    FBytes -= FKept.take(path).Size;
    QFile::remove(path);
}

void TInfoAnswers::ForgetAll()
{
    const QMutexLocker lock(&FLock);
    RemoveAll(FFolder);
    FBytes = 0;
    FKept.clear();
}

void TInfoAnswers::RemoveStale()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 bytes = 0;
    QDirIterator it(FFolder, {QLatin1Char('*') + kEnding}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        // What this store wrote is judged by what it read then and the file's time, so a full
        // store does not read every answer again for each new one; an answer written since (the
        // engine's own) is read.
        const QDateTime modified = it.fileInfo().lastModified();
        const auto kept = FKept.constFind(path);
        // For an unchanged answer of this store, the stored time decides, else kFreshSeconds from
        // the file's time, as FreshUntil would decide with that time.
        const bool fresh = kept == FKept.constEnd() || kept->Written != modified ? IsFresh(path, now)
                           : kept->Until.isValid()                               ? now < kept->Until
                                                   : now < modified.toUTC().addSecs(kFreshSeconds);
        if (fresh) {
            bytes += it.fileInfo().size();
        } else {
            QFile::remove(path);
            FKept.remove(path);
        }
    }
    // The sum is taken from what is on disk, the engine's own files included, which replaces any
    // drift in the running total.
    FBytes = bytes;
}

QDateTime TInfoAnswers::FreshUntil(const QByteArray& Json, const QDateTime& MadeAt)
{
    const QDateTime named = NamedFreshUntil(Json);
    return named.isValid() ? named : MadeAt.addSecs(kFreshSeconds);
}

QDateTime TInfoAnswers::NamedFreshUntil(const QByteArray& Json)
{
    // The sites that sign their media links for a time say until when in each of them.
    static const QRegularExpression expire(QStringLiteral("[?&/]expire[=/](\\d{9,11})\\b"));
    // Every expire=<seconds> or expire/<seconds> after ?, & or / counts, and the earliest wins.
    // Links ending at 1700021600 and 1700010000 give 1700010000, less the 600-second margin:
    // 1700009400.
    qint64 earliest = std::numeric_limits<qint64>::max();
    const QString text = QString::fromUtf8(Json);
    for (auto it = expire.globalMatch(text); it.hasNext();)
        earliest = std::min(earliest, it.next().captured(1).toLongLong());
    if (earliest != std::numeric_limits<qint64>::max())
        return QDateTime::fromSecsSinceEpoch(earliest - kExpiryMarginSeconds, Qt::UTC);
    // Without an expiry, the engine's epoch plus kFreshSeconds counts. Without both, the invalid
    // result makes FreshUntil fall back to an hour after MadeAt.
    static const QRegularExpression epoch(QStringLiteral("\"epoch\"\\s*:\\s*(\\d{9,11})\\b"));
    const QRegularExpressionMatch made = epoch.match(text);
    return made.hasMatch()
               ? QDateTime::fromSecsSinceEpoch(made.captured(1).toLongLong(), Qt::UTC).addSecs(kFreshSeconds)
               : QDateTime();
}

bool TInfoAnswers::IsFresh(const QString& Path, const QDateTime& Now)
{
    QFile file(Path);
    // A file that cannot be opened counts as stale, so RemoveStale deletes it.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QDateTime made = QFileInfo(file).lastModified().toUTC();
    return Now < FreshUntil(file.readAll(), made);
}
