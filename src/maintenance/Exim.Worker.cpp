/*
 * Writes export archives through the zip writer, one numbered folder per record, and reads them
 * back through TArchiveReader. TArchiveReader indexes the guarded zip reader's entries once into
 * top-level files and folders, then serves lookups by name. ReadArchive checks the version entry,
 * walks the folders in numeric order and hands each record to the caller as soon as it is read.
 * ReadFromFile turns a failed allocation anywhere in that walk into its own ending. Two helpers
 * then adjust a video that was read: its subtitles are pruned to known codes, and its formats are
 * filled in from the catalogue.
 */
#include "maintenance/Exim.Worker.h"

#include "base/Utils.Methods.h"
#include "base/Utils.ZipReader.h"
#include "base/Utils.ZipWriter.h"
#include "maintenance/Exim.Entries.h"
#include "maintenance/Exim.Records.h"

#include <algorithm>
#include <functional>
#include <map>
#include <new>

namespace {

// QChar::isDigit accepts any Unicode decimal digit, not only ASCII ones; an empty name is never a
// number.
bool IsNumber(QStringView Name)
{
    return !Name.isEmpty() && std::all_of(Name.begin(), Name.end(), [](QChar C) { return C.isDigit(); });
}

// Folder names as the export file numbers them: numbers by value and before other names.
bool NameLess(QStringView A, QStringView B)
{
    // Example: "10", "9" and "a" sort as "9", "10", "a". A number goes before any other name.
    // Between numbers, leading zeros are dropped (one digit always stays, so "000" becomes "0"),
    // then the shorter one is smaller, and equal lengths compare by characters. "007" and "7" come
    // out equal, so neither is less than the other.
    const bool numberA = IsNumber(A);
    const bool numberB = IsNumber(B);
    if (numberA != numberB)
        return numberA;
    if (numberA) {
        while (A.size() > 1 && A.front() == QLatin1Char('0'))
            A = A.mid(1);
        while (B.size() > 1 && B.front() == QLatin1Char('0'))
            B = B.mid(1);
        if (A.size() != B.size())
            return A.size() < B.size();
    }
    return A.compare(B) < 0;
}

// The entries of an export file by folder, read through the guarded zip reader.
class TArchiveReader {
public:
    explicit TArchiveReader(const TEximLimits& Limits)
        : FLimits(Limits)
        , FZip(Limits)
    {
    }

    // False with ErrorMsg when the file is refused, and with an empty one when Abort said so.
    bool Open(const QString& FilePath, QString& ErrorMsg, const std::function<bool()>& Aborted)
    {
        if (!FZip.Open(FilePath, ErrorMsg, Aborted))
            return Refused(ErrorMsg);
        const std::vector<TZipReader::TEntry>& entries = FZip.Entries();
        // Each entry is filed by its first path segment. A top-level file goes to FTopFiles, and
        // anything under "i/" goes to folder i, keyed by the rest of its path. A folder entry only
        // makes sure its folder exists, so an empty folder still counts toward the videos.
        for (size_t index = 0; index < entries.size(); ++index) {
            const QString& path = entries[index].Path;
            const bool folder = entries[index].Folder;
            const qsizetype slash = path.indexOf(QLatin1Char('/'));
            if (slash < 0 && !folder)
                FTopFiles[path] = index;
            else if (slash < 0)
                FFolders[path];
            else if (!folder)
                FFolders[path.left(slash)][path.mid(slash + 1)] = index;
            else
                FFolders[path.left(slash)];
            // Checked after every entry, so indexing stops at the first folder past MaxVideos.
            if (static_cast<qint64>(FFolders.size()) > FLimits.MaxVideos) {
                ErrorMsg = QStringLiteral("The file holds more than %1 videos.").arg(FLimits.MaxVideos);
                return false;
            }
        }
        return true;
    }

    // The folders directly inside the archive, by number.
    QStringList Folders() const
    {
        QStringList names;
        for (const auto& entry : FFolders)
            names.append(entry.first);
        // The map keeps folders in character order ("10" before "9"), so they are sorted again
        // with NameLess to give list order.
        std::sort(names.begin(), names.end(), [](const QString& A, const QString& B) { return NameLess(A, B); });
        return names;
    }
    bool HasTopFile(const QString& Name) const { return FTopFiles.count(Name) > 0; }
    bool HasFile(const QString& Folder, const QString& Name) const
    {
        const auto folder = FFolders.find(Folder);
        return folder != FFolders.end() && folder->second.count(Name) > 0;
    }
    // Name must be present (check HasTopFile first), since at throws std::out_of_range otherwise.
    // On a failed read, the reader's refusal, if any, replaces its message, and the result stays
    // false.
    bool ReadTopFile(const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        return FZip.Read(FTopFiles.at(Name), Content, ErrorMsg) || Refused(ErrorMsg);
    }
    bool ReadFile(const QString& Folder, const QString& Name, QByteArray& Content, QString& ErrorMsg)
    {
        // The same precondition applies through HasFile; a nested path such as "3/a/b" is looked
        // up in folder "3" as "a/b".
        return FZip.Read(FFolders.at(Folder).at(Name), Content, ErrorMsg) || Refused(ErrorMsg);
    }
    bool OutOfMemory() const { return FZip.OutOfMemory(); }

private:
    // A refusal in the words of an export file; false.
    bool Refused(QString& ErrorMsg) const
    {
        // With TRefusal::None, the zip reader's own message is left as it was.
        const QString& refused = FZip.Refused();
        switch (FZip.Refusal()) {
        case TZipReader::TRefusal::None: break;
        case TZipReader::TRefusal::TooManyEntries:
            ErrorMsg = QStringLiteral("The file holds more entries than an export file can (%1).").arg(refused);
            break;
        case TZipReader::TRefusal::OutsideFolder:
            ErrorMsg =
                QStringLiteral("The file is not a valid export file: the entry \"%1\" points outside its folder.")
                    .arg(refused);
            break;
        case TZipReader::TRefusal::Link:
            ErrorMsg = QStringLiteral("The file is not a valid export file: the entry \"%1\" is a link.").arg(refused);
            break;
        case TZipReader::TRefusal::TooLarge:
            ErrorMsg = QStringLiteral("The file is too large for an export file (entry \"%1\").").arg(refused);
            break;
        }
        return false;
    }

    TEximLimits FLimits;
    TZipReader FZip;
    // Indexes into FZip.Entries(): a top-level file name maps to its index, and a folder name maps
    // to each path inside it with its index.
    std::map<QString, size_t> FTopFiles;
    std::map<QString, std::map<QString, size_t>> FFolders;
};

} // namespace

void TEximWorker::WriteToDisk(int Version, const std::vector<TEximData>& Data, const QString& FilePath,
                              QString& ErrorMsg)
{
    ErrorMsg.clear();
    // The archive replaces the file only once complete.
    TZipWriter archive(FilePath);
    // The version entry goes first. Any failed step leaves ErrorMsg set and returns before Close
    // is reached.
    if (!archive.Open(ErrorMsg) || !archive.AddBytes(kVersionEntry, QByteArray::number(Version), ErrorMsg))
        return;
    for (size_t i = 0; i < Data.size(); ++i) {
        const TEximData& record = Data[i];
        const QString folder = QString::number(i) + QLatin1Char('/');
        // The lambdas hold record by reference, which stays valid because Data outlives the
        // writer; the writer calls them to get the text. No state entry is written here.
        const bool added =
            archive.AddLazy(
                folder + kTemplatesEntry, [&record] { return TEximRecords::TemplateLines(record); }, ErrorMsg) &&
            archive.AddBytes(folder + kImageEntry, record.ImageData(), ErrorMsg) &&
            archive.AddLazy(
                folder + kRecordEntry, [&record] { return TEximRecords::RecordJson(record) + kLineEnd; }, ErrorMsg);
        if (!added)
            return;
    }
    archive.Close(ErrorMsg);
}

namespace {

void ReadArchive(TArchiveReader& Archive, const QString& FilePath, const TEximWorker::TReading& Reading,
                 QString& ErrorMsg, const TEximLimits& Limits)
{
    const auto aborted = [&Reading] { return Reading.Abort && Reading.Abort(); };
    if (!Archive.Open(FilePath, ErrorMsg, aborted))
        return;
    const QStringList folders = Archive.Folders();
    // Counted hears the folder count before the version is checked, so it may be told a number for
    // a file that is then refused.
    if (Reading.Counted)
        Reading.Counted(static_cast<int>(folders.size()));
    if (folders.isEmpty()) {
        ErrorMsg = QStringLiteral("File does not contain video data");
        return;
    }
    if (!Archive.HasTopFile(kVersionEntry)) {
        ErrorMsg = QStringLiteral("Unable to detect file version.");
        return;
    }
    QByteArray versionText;
    if (!Archive.ReadTopFile(kVersionEntry, versionText, ErrorMsg))
        return;
    qint32 version = 0;
    if (!TryStrToInt(QString::fromUtf8(versionText), version)) {
        ErrorMsg = QStringLiteral("Unable to detect file version.");
        return;
    }
    // Only newer versions are refused; 0 or a negative number passes.
    if (version > TEximWorker::kFormatVersion) {
        ErrorMsg = QStringLiteral("Unsupported or old file version.");
        return;
    }

    TEximRecords::TRecordReader reader(Limits);
    for (const QString& folder : folders) {
        if (aborted())
            return;
        // A folder missing its picture or record is skipped with a message, and the walk goes on.
        // Because ErrorMsg stays set, the reading then ends as Failed although later records were
        // handed over.
        if (!Archive.HasFile(folder, kImageEntry)) {
            ErrorMsg = QStringLiteral("Corrupted file. No preview image.");
            continue;
        }
        if (!Archive.HasFile(folder, kRecordEntry)) {
            ErrorMsg = QStringLiteral("Corrupted file. No formats.");
            continue;
        }
        TEximData record;
        QByteArray text;
        // A failed archive read ends the whole reading, unlike a record that does not parse, which
        // only skips this folder.
        if (!Archive.ReadFile(folder, kRecordEntry, text, ErrorMsg))
            return;
        QString error;
        if (!reader.ReadRecord(text, folder, record, error)) {
            ErrorMsg = error;
            continue;
        }
        QByteArray image;
        if (!Archive.ReadFile(folder, kImageEntry, image, ErrorMsg))
            return;
        record.SetImageData(image);
        // Without templates the record is still handed over, with a message. Templates that cannot
        // be read or parsed end the whole reading.
        if (Archive.HasFile(folder, kTemplatesEntry)) {
            if (!Archive.ReadFile(folder, kTemplatesEntry, text, ErrorMsg) ||
                !reader.ReadTemplates(text, folder, record, ErrorMsg))
                return;
        } else {
            ErrorMsg = QStringLiteral("Corrupted file. No encoding params.");
        }
        // State is optional. If it does not parse, its message is kept, but the record is still
        // taken.
        if (Archive.HasFile(folder, kStateEntry)) {
            QString stateError;
            if (!Archive.ReadFile(folder, kStateEntry, text, ErrorMsg))
                return;
            if (!reader.ReadRowState(text, folder, record, stateError))
                ErrorMsg = stateError;
        }
        if (Reading.Take)
            Reading.Take(std::move(record));
    }
}

} // namespace

TEximWorker::TReadEnd TEximWorker::ReadFromFile(int Version, const QString& FilePath, const TReading& Reading,
                                                QString& ErrorMsg, const TLimits& Limits)
{
    Q_UNUSED(Version);
    ErrorMsg.clear();
    TArchiveReader archive(Limits);
    bool outOfMemory = false;
    // bad_alloc is caught around the whole walk, including the Take callback, and the zip reader's
    // own out-of-memory flag is checked too. Either one replaces any message with the
    // out-of-memory text.
    try {
        ReadArchive(archive, FilePath, Reading, ErrorMsg, Limits);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    if (outOfMemory || archive.OutOfMemory()) {
        ErrorMsg = TZipReader::OutOfMemoryText(FilePath);
        return TReadEnd::OutOfMemory;
    }
    // An abort with no earlier message ends as Read; any message, even about one skipped video,
    // makes it Failed.
    return ErrorMsg.isEmpty() ? TReadEnd::Read : TReadEnd::Failed;
}

TEximWorker::TReadEnd TEximWorker::ReadFromFile(int Version, const QString& FilePath, std::vector<TEximData>& Data,
                                                QString& ErrorMsg, const TLimits& Limits)
{
    TReading reading;
    // Only Take is set, so nothing is counted and nothing aborts.
    reading.Take = [&Data](TEximData&& Record) { Data.push_back(std::move(Record)); };
    return ReadFromFile(Version, FilePath, reading, ErrorMsg, Limits);
}

QStringList TEximWorker::KeepKnownSubtitles(TVideoInfo& VideoInfo, const QSet<QString>& KnownCodes)
{
    QStringList dropped;
    QList<TSubtitleItem>& subtitles = VideoInfo.Subtitles();
    const qint32 selected = VideoInfo.SelectedSubtitleIndex();
    // Example: codes "", "en", "xx", "de" with index 3 selected and known {en, de}. "xx" is
    // dropped, and i=3 is reached when kept holds 2 items, so the selection becomes 2. A dropped
    // selected entry, or an index outside the list, leaves newSelected at 0.
    qint32 newSelected = 0;
    QList<TSubtitleItem> kept;
    for (qsizetype i = 0; i < subtitles.size(); ++i) {
        const TSubtitleItem& item = subtitles[i];
        if (!item.Code.isEmpty() && !KnownCodes.contains(item.Code)) {
            dropped.append(item.Code);
            continue;
        }
        if (i == selected)
            newSelected = static_cast<qint32>(kept.size());
        kept.append(item);
    }
    // With nothing dropped, the list and selection stay untouched, even an out-of-range selection.
    if (dropped.isEmpty())
        return dropped;
    subtitles = kept;
    VideoInfo.SetSelectedSubtitleIndex(newSelected);
    return dropped;
}

void TEximWorker::RestoreFromCatalogue(TVideoInfo& VideoInfo, const TInterfaceFormatList& Catalogue)
{
    // A user-facing format takes its kind from the first catalogue entry with the same Index.
    for (const auto& format : VideoInfo.InterfaceFormats()) {
        for (const auto& entry : Catalogue) {
            if (entry->Index() == format->Index()) {
                format->SetInterfaceFormatType(entry->InterfaceFormatType());
                break;
            }
        }
        for (const auto& imported : format->MutableAvailableFormats()) {
            const TFormat* known = nullptr;
            // Each engine format is sought by Id across every catalogue entry, not only the one
            // with the same Index; the first match wins.
            for (const auto& entry : Catalogue) {
                for (const auto& candidate : entry->AvailableFormats()) {
                    if (candidate->Id() == imported->Id()) {
                        known = candidate.get();
                        break;
                    }
                }
                if (known)
                    break;
            }
            if (known) {
                imported->SetFileType(known->FileType());
                imported->SetTempOutputFormat(known->TempOutputFormat());
            }
        }
    }
}
