/*
 * Keeps an in-memory set of archive lines that mirrors a text file. Load reads and checks the
 * whole file before filling the set, Add appends one line to the file and then to the set, and
 * Clear empties both. Every key enters the set through Take. The set of bare ids is built from the
 * keys only when first asked for, and Take keeps it current after that. FLoaded records that Load
 * or Clear has run, whether or not Load succeeded.
 */
#include "maintenance/Manager.DownloadArchive.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

TDownloadArchive::TDownloadArchive(const QString& FilePath)
    : FFilePath(FilePath)
{
}

// Both the length check here and Load's check count UTF-8 bytes without the line end, so Load
// never refuses a line that Add wrote. For example, "Youtube" and "abc" give "youtube abc".
QString TDownloadArchive::Key(const QString& ExtractorKey, const QString& VideoId)
{
    if (!IsOneWord(ExtractorKey) || !IsOneWord(VideoId))
        return QString();
    const QString key = ExtractorKey.toLower() + QLatin1Char(' ') + VideoId;
    return key.toUtf8().size() > kMaxLineBytes ? QString() : key;
}

// The id is everything after the first blank. "youtube abc" has its blank at 7 and gives "abc". A
// key with no blank, or one that starts with a blank, gives an empty id, and callers skip it.
QString TDownloadArchive::IdOf(const QString& Key)
{
    const qsizetype blank = Key.indexOf(QLatin1Char(' '));
    return blank > 0 ? Key.mid(blank + 1) : QString();
}

// FIds is only updated here once Ids() has built it; before that, Ids() will build it later from
// FKeys, which already holds this line.
void TDownloadArchive::Take(const QString& Line)
{
    FKeys.insert(Line);
    if (FIdsMade) {
        const QString id = IdOf(Line);
        if (!id.isEmpty())
            FIds.insert(id);
    }
}

bool TDownloadArchive::ContainsId(const QString& Id) const
{
    return !Id.isEmpty() && Ids().contains(Id);
}

// The set is filled at most once and FIdsMade is then never reset except by Load and Clear. This
// is why both fields are mutable: the method stays const.
const QSet<QString>& TDownloadArchive::Ids() const
{
    if (!FIdsMade) {
        FIds.reserve(FKeys.size());
        for (const QString& key : FKeys) {
            const QString id = IdOf(key);
            if (!id.isEmpty())
                FIds.insert(id);
        }
        FIdsMade = true;
    }
    return FIds;
}

// The state is reset before anything is read, so every failure below leaves an empty archive
// marked as loaded.
bool TDownloadArchive::Load(QString& Notice)
{
    Notice.clear();
    FKeys.clear();
    FIds.clear();
    FIdsMade = false;
    FLoaded = true;
    const QFileInfo info(FFilePath);
    if (!info.exists())
        return true;
    QString damage;
    QByteArray bytes;
    // The size is checked once before opening and again on the bytes read, because kMaxFileBytes +
    // 1 bytes are read in case the file grew between the two steps.
    if (info.size() > kMaxFileBytes) {
        damage = QStringLiteral("It is larger than %1 MB.").arg(kMaxFileBytes / (1024 * 1024));
    } else {
        QFile file(FFilePath);
        if (!file.open(QIODevice::ReadOnly)) {
            Notice = QStringLiteral("The list of videos downloaded before (\"%1\") could not be read: %2 It was left "
                                    "as it is; no video shows as downloaded before.")
                         .arg(FFilePath, file.errorString());
            Log(QStringLiteral("TDownloadArchive.Load ") + Notice, kLogError);
            return false;
        }
        bytes = file.read(kMaxFileBytes + 1);
        if (bytes.size() > kMaxFileBytes)
            damage = QStringLiteral("It is larger than %1 MB.").arg(kMaxFileBytes / (1024 * 1024));
    }
    QString text;
    if (damage.isEmpty()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        // Invalid UTF-8 marks the file as not text. So does a NUL byte, even though the decoder
        // accepts it.
        if (decoder.hasError() || std::memchr(bytes.constData(), 0, static_cast<size_t>(bytes.size())))
            damage = QStringLiteral("It is not text.");
    }
    if (damage.isEmpty()) {
        // Lines are measured in bytes, as the file holds them.
        qsizetype start = 0;
        // The loop stops at the first line that is too long. For example, "youtube abc\r\n"
        // measures 11 bytes, because the CR is not counted.
        while (start < bytes.size() && damage.isEmpty()) {
            const char* end = static_cast<const char*>(
                std::memchr(bytes.constData() + start, '\n', static_cast<size_t>(bytes.size() - start)));
            const qsizetype stop = end ? end - bytes.constData() : bytes.size();
            // A line end of CR LF is no part of the line.
            const qsizetype length = stop - start - (stop > start && bytes[stop - 1] == '\r' ? 1 : 0);
            if (length > kMaxLineBytes)
                damage = QStringLiteral("A line is longer than %1 bytes.").arg(kMaxLineBytes);
            // When no newline is left, stop is bytes.size(), and start moves past it to end the
            // loop.
            start = stop + 1;
        }
    }
    if (!damage.isEmpty()) {
        // Set aside, never written over: the user may still want what it holds.
        const QString aside = FFilePath + QStringLiteral(".broken-") + GetTimeStamp();
        const bool renamed = QFile::rename(FFilePath, aside);
        Notice = QStringLiteral("The list of videos downloaded before could not be read: %1 ").arg(damage);
        Notice += renamed ? QStringLiteral("It was set aside as \"%1\". ").arg(aside)
                          : QStringLiteral("It could not be set aside as \"%1\". ").arg(aside);
        Notice += QStringLiteral("The list starts empty.");
        Log(QStringLiteral("TDownloadArchive.Load ") + Notice, kLogError);
        return false;
    }
    // As the engines read it: each line without its surrounding blanks, empty lines left out.
    FKeys.reserve(bytes.count('\n') + 1);
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts)) {
        // Trimming also removes the CR of a CR LF ending, so both kinds of file give the same
        // keys.
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            Take(trimmed.toString());
    }
    return true;
}

bool TDownloadArchive::Add(const QString& Key, QString& ErrorMsg)
{
    ErrorMsg.clear();
    // An empty key or a key already held returns success without touching the file.
    if (Key.isEmpty() || FKeys.contains(Key))
        return true;
    QFile file(FFilePath);
    // Readable by its owner alone from its creation on; appends go to the end whatever else
    // appended meanwhile (the engine, given the same file).
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        ErrorMsg = QStringLiteral("Cannot open \"%1\". %2").arg(FFilePath, file.errorString());
        return false;
    }
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The User bits are left out of the comparison, so the owner, group and other bits are reset
    // unless they are exactly owner read and write.
    if ((file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)) != ownerOnly)
        file.setPermissions(ownerOnly);
    QByteArray line = Key.toUtf8() + '\n';
    // A line cut off by a crash or a full disk ends before this one begins.
    const qint64 size = file.size();
    if (size > 0) {
        char last = '\n';
        if (!file.seek(size - 1) || file.read(&last, 1) != 1) {
            ErrorMsg = QStringLiteral("Cannot read \"%1\". %2").arg(FFilePath, file.errorString());
            return false;
        }
        if (last != '\n')
            line.prepend('\n');
    }
    if (file.write(line) != line.size() || !SyncToDisk(file)) {
        ErrorMsg = QStringLiteral("Cannot write \"%1\". %2").arg(FFilePath, file.errorString());
        return false;
    }
    // The key reaches the set only after the write and the sync succeed, so the set never holds a
    // line the file lacks.
    Take(Key);
    return true;
}

bool TDownloadArchive::Clear(QString& ErrorMsg)
{
    ErrorMsg.clear();
    // A missing file is already empty and is not created. On failure the sets are left as they
    // were.
    if (QFileInfo::exists(FFilePath) && !WriteFileAtomically(FFilePath, QByteArray(), ErrorMsg, true))
        return false;
    FKeys.clear();
    FIds.clear();
    FIdsMade = false;
    FLoaded = true;
    return true;
}
