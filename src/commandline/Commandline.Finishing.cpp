/*
 * Builds the ffmpeg steps that run after the engine's download: embedding a cover picture, reading
 * the chapter marks, rewriting the marks for a part of the video, and cutting the file at each
 * chapter. AddNext walks TFinishing::Stage forward and adds at most one stage's steps per call.
 * The PartChapters stage reads the text file that the ReadChapters step writes, so that step must
 * have run before the following call. Steps that rewrite the media take Line's current final temp
 * file as input and write a new temp file. They then mark the old one for deletion and make the
 * new one final, so the steps chain.
 */
#include "commandline/Commandline.Finishing.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Types.CommandLine.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

// Notes that AddNext appends when a stage is skipped. QT_TRANSLATE_NOOP only marks the text, so it
// is stored in English.
const QString TFinishingSteps::kNoCover = QStringLiteral(
    QT_TRANSLATE_NOOP("TVideoRow", "The video's preview picture could not be fetched, so the file has none."));
const QString TFinishingSteps::kNoChapters =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "The file has no chapters, so it was not cut."));
const QString TFinishingSteps::kNoChaptersInPart =
    QStringLiteral(QT_TRANSLATE_NOOP("TVideoRow", "No chapter lies within the part of the video, so it was not cut."));

namespace {

// A chapter's title in a file name is kept short, so the video's title keeps its place.
constexpr int kChapterNameLength = 40;

QString Extension(const QString& Path)
{
    const QString suffix = QFileInfo(Path).suffix();
    // Lower case with its dot: "Clip.MP4" gives ".mp4", "a.tar.gz" gives ".gz". A path without a
    // suffix gives an empty string, so derived outputs then have none either.
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

// A temporary file of the command line: T + S + Suffix.
QString TempFile(const TCommandLine& Line, const QString& Suffix)
{
    // Placed in the folder of the current final temp file, so every finishing file lies beside the
    // download.
    return IncludeTrailingPathDelimiter(QFileInfo(Line.FinalTempFilePath()).path()) + Line.FileNameStub() + Suffix;
}

QString Seconds(double Value)
{
    // Always three decimals, as used for -ss and -t: 12.5 becomes "12.500".
    return QString::number(Value, 'f', 3);
}

TCommandLineItem FFmpegStep(const QString& Cmd, const QString& Info)
{
    // Reset first, so the item carries none of a previous item's fields; the shown command is the
    // command itself.
    TCommandLineItem item;
    item.Reset();
    item.Backend = bkffmpeg;
    item.Cmd = Cmd;
    item.ShownCmd = Cmd;
    item.InfoStr = Info;
    return item;
}

QString ReadText(const QString& Path)
{
    // Empty text when the file cannot be opened. At most 1 << 20 bytes (1 MiB) are read.
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Chapter marks of a thousand chapters are some kilobytes; a larger file is not what was asked.
    return QString::fromUtf8(file.read(1 << 20));
}

} // namespace

bool TFinishingSteps::TakesCover(const QString& Ext)
{
    static const QStringList takes = {QStringLiteral(".mp4"),  QStringLiteral(".m4a"), QStringLiteral(".mp3"),
                                      QStringLiteral(".flac"), QStringLiteral(".mkv"), QStringLiteral(".mka")};
    // Compared lower-cased and with the dot, so ".MP4" counts.
    return takes.contains(Ext.toLower());
}

bool TFinishingSteps::TakesCoverAsAttachment(const QString& Ext)
{
    // Matroska files take the picture as an attachment; the other types in TakesCover take it as
    // an attached-picture video stream (see AddCover).
    return Ext.compare(QLatin1String(".mkv"), Qt::CaseInsensitive) == 0 ||
           Ext.compare(QLatin1String(".mka"), Qt::CaseInsensitive) == 0;
}

bool TFinishingSteps::AddNext(TCommandLine& Line, QStringList& Notes, qint64 VideoSeconds)
{
    TFinishing& finishing = Line.Finishing();
    // The engine writes the whole video's marks into the file of a part.
    const bool partMarks = finishing.ChapterMarks && !Line.Part().IsWhole();
    // Each case sets the next stage before deciding, so a stage is never visited twice, even after
    // returning true. A break leaves only the switch, and the loop goes on to the next stage. With
    // no cover, no splitting and the whole video, one call runs through all stages to Done and
    // returns false without adding a step.
    for (;;) {
        switch (finishing.Stage) {
        case TFinishing::TStage::Cover:
            finishing.Stage = TFinishing::TStage::ReadChapters;
            if (finishing.CoverFile.isEmpty())
                break;
            if (QFileInfo(finishing.CoverFile).isFile()) {
                AddCover(Line);
                return true;
            }
            Notes.append(kNoCover);
            break;
        case TFinishing::TStage::ReadChapters:
            finishing.Stage = TFinishing::TStage::PartChapters;
            // The marks are read only when the file is to be split or a part's marks must be
            // rewritten.
            if (!finishing.SplitChapters && !partMarks)
                break;
            AddChapterReading(Line);
            return true;
        case TFinishing::TStage::PartChapters: {
            finishing.Stage = TFinishing::TStage::SplitChapters;
            if (!finishing.SplitChapters && !partMarks)
                break;
            const QList<TFFMetadata::TChapter> marks = TFFMetadata::Chapters(ReadText(finishing.ChaptersFile));
            finishing.Chapters = partMarks ? ChaptersOfPart(marks, Line.Part(), VideoSeconds) : marks;
            if (finishing.SplitChapters && finishing.Chapters.isEmpty())
                Notes.append(marks.isEmpty() ? kNoChapters : kNoChaptersInPart);
            // Without any marks there is nothing to rewrite. When marks exist but none lie in the
            // part, AddPartChapters still runs and strips them.
            if (!partMarks || marks.isEmpty())
                break;
            AddPartChapters(Line);
            return true;
        }
        case TFinishing::TStage::SplitChapters:
            finishing.Stage = TFinishing::TStage::Done;
            if (!finishing.SplitChapters || finishing.Chapters.isEmpty())
                break;
            AddChapterSplits(Line, finishing.Chapters);
            return true;
        case TFinishing::TStage::Done: return false;
        }
    }
}

QList<TFFMetadata::TChapter> TFinishingSteps::ChaptersOfPart(const QList<TFFMetadata::TChapter>& Marks,
                                                             const TTimeRange& Part, qint64 VideoSeconds)
{
    // Example: a part with From 60 whose Length is 120, and marks 0–100 and 100–200. Because 200 >
    // 121, these are the whole video's marks and are shifted by 60. The first becomes 0–40, a cut
    // chapter kept only if 40 reaches kMinPartChapterSeconds. The second becomes 40–120, clipped
    // at the part's length. When the latest mark ends within the length plus one second, the marks
    // are already the part's and are not shifted.
    const qint64 length = Part.Length(VideoSeconds);
    double latest = 0;
    for (const TFFMetadata::TChapter& mark : Marks)
        latest = std::max(latest, mark.End);
    // The whole video's marks run past the part's end (to the video's); a second more is the
    // slack of a cut at key frames.
    const bool wholeVideos = length <= 0 || latest > static_cast<double>(length) + 1.0;
    const double shift = wholeVideos ? static_cast<double>(std::max<qint64>(Part.From, 0)) : 0.0;
    const double end = length > 0 ? static_cast<double>(length) : std::numeric_limits<double>::infinity();
    QList<TFFMetadata::TChapter> chapters;
    for (const TFFMetadata::TChapter& mark : Marks) {
        const double start = std::max(mark.Start - shift, 0.0);
        const double stop = std::min(mark.End - shift, end);
        const bool cut = start > mark.Start - shift || stop < mark.End - shift;
        // A chapter shortened at the part's edges must last at least kMinPartChapterSeconds. An
        // uncut chapter is dropped only when it is empty or reversed.
        if (stop - start < (cut ? kMinPartChapterSeconds : 0.0) || stop <= start)
            continue;
        chapters.append({start, stop, mark.Title});
    }
    return chapters;
}

void TFinishingSteps::AddCover(TCommandLine& Line)
{
    // Data streams stay out, as in the engine's own steps: MP4 keeps its chapters' text in one, which
    // its muxer makes anew and does not take as it is.
    const TFinishing& finishing = Line.Finishing();
    const QString input = Line.FinalTempFilePath();
    const QString output = TempFile(Line, QStringLiteral("_cover") + Extension(input));
    // -y lets ffmpeg overwrite an output left behind by an earlier run; -c copy copies the streams
    // without re-encoding.
    QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(input);
    if (finishing.CoverAsAttachment)
        cmd += QStringLiteral(" -attach ") + QuoteArgument(finishing.CoverFile) +
               QStringLiteral(" -map 0 -dn -ignore_unknown -c copy -metadata:s:t:0 mimetype=image/jpeg "
                              "-metadata:s:t:0 filename=cover.jpg ");
    else
        cmd += QStringLiteral(" -i ") + QuoteArgument(finishing.CoverFile) +
               QStringLiteral(" -map 0 -map 1 -dn -ignore_unknown -c copy -disposition:v:%1 attached_pic ")
                   .arg(finishing.CoverVideoIndex);
    cmd += QuoteArgument(output);
    Log(QStringLiteral("TFinishingSteps.AddCover cmd: ") + cmd, kLogInfo);
    Line.AddCommandLineItem(FFmpegStep(cmd, QString::fromUtf8(kPuttingCover)));
    // The input and the picture are deleted as temp files only after the step is queued, and the
    // cover output becomes the file that later steps read.
    Line.AddTempFileToDelete(input);
    Line.AddTempFileToDelete(finishing.CoverFile);
    Line.SetFinalTempFilePath(output);
}

void TFinishingSteps::AddChapterReading(TCommandLine& Line)
{
    TFinishing& finishing = Line.Finishing();
    // The final temp file stays unchanged, so the next step reads the same media file.
    finishing.ChaptersFile = TempFile(Line, QStringLiteral(".chapters.txt"));
    // The marks alone: no stream is read beyond the container's header.
    const QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(Line.FinalTempFilePath()) +
                        QStringLiteral(" -map_metadata 0 -map_chapters 0 -vn -an -sn -dn -f ffmetadata ") +
                        QuoteArgument(finishing.ChaptersFile);
    Log(QStringLiteral("TFinishingSteps.AddChapterReading cmd: ") + cmd, kLogInfo);
    Line.AddCommandLineItem(FFmpegStep(cmd, QString::fromUtf8(kReadingChapters)));
    Line.AddTempFileToDelete(finishing.ChaptersFile);
}

void TFinishingSteps::AddPartChapters(TCommandLine& Line)
{
    const QString input = Line.FinalTempFilePath();
    const QString output = TempFile(Line, QStringLiteral("_chapters") + Extension(input));
    const QList<TFFMetadata::TChapter>& chapters = Line.Finishing().Chapters;
    QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(input);
    // No marks lie in the part, so all chapters are dropped from the copy.
    if (chapters.isEmpty()) {
        cmd += QStringLiteral(" -map 0 -dn -ignore_unknown -c copy -map_chapters -1 ");
    } else {
        const QString marks = TempFile(Line, QStringLiteral(".partchapters.txt"));
        QString error;
        // Unwritten, the step finds no marks and fails the download, as any step whose input is missing.
        if (!WriteFileAtomically(marks, TFFMetadata::Text(chapters).toUtf8(), error, false,
                                 TAtomicFile::TDurability::Fast))
            LogException(QStringLiteral("TFinishingSteps.AddPartChapters"), error);
        Line.AddTempFileToDelete(marks);
        // Chapters come from input 1 (the marks file); all other metadata comes from input 0.
        cmd += QStringLiteral(" -i ") + QuoteArgument(marks) +
               QStringLiteral(" -map 0 -dn -ignore_unknown -c copy -map_metadata 0 -map_chapters 1 ");
    }
    cmd += QuoteArgument(output);
    Log(QStringLiteral("TFinishingSteps.AddPartChapters cmd: ") + cmd, kLogInfo);
    Line.AddCommandLineItem(FFmpegStep(cmd, QString::fromUtf8(kPuttingPartChapters)));
    Line.AddTempFileToDelete(input);
    Line.SetFinalTempFilePath(output);
}

void TFinishingSteps::AddChapterSplits(TCommandLine& Line, const QList<TFFMetadata::TChapter>& Chapters)
{
    const QString input = Line.FinalTempFilePath();
    const QString ext = Extension(input);
    const QFileInfo target(Line.FinalOutputFilePath());
    const QString folder = IncludeTrailingPathDelimiter(target.path());
    const QString name = target.completeBaseName();
    // At least two digits: 9 chapters are numbered "01" to "09", 120 chapters "001" to "120".
    const int digits = std::max<int>(2, static_cast<int>(QString::number(Chapters.size()).size()));
    for (int i = 0; i < Chapters.size(); ++i) {
        const TFFMetadata::TChapter& chapter = Chapters[i];
        const QString number = QStringLiteral("%1").arg(i + 1, digits, 10, QLatin1Char('0'));
        const QString output = TempFile(Line, QStringLiteral(".chapter") + number + ext);
        // The same cut as the engine's own: from the key frame before the start, the streams as they are.
        const QString cmd =
            QStringLiteral(" -y -ss %1 -t %2 -i ").arg(Seconds(chapter.Start), Seconds(chapter.End - chapter.Start)) +
            QuoteArgument(input) + QStringLiteral(" -map 0 -dn -ignore_unknown -c copy -map_chapters -1 ") +
            QuoteArgument(output);
        Log(QStringLiteral("TFinishingSteps.AddChapterSplits cmd: ") + cmd, kLogInfo);
        // The progress text is filled with the 1-based chapter number and the chapter count.
        Line.AddCommandLineItem(FFmpegStep(cmd, QString::fromUtf8(kCuttingChapter).arg(i + 1).arg(Chapters.size())));
        const QString title = MakeValidFileName(chapter.Title.simplified()).left(kChapterNameLength).trimmed();
        const QString suffix =
            QStringLiteral(" - ") + number + (title.isEmpty() ? QString() : QLatin1Char(' ') + title);
        // The temp cut is paired with its final name beside the output file: the video's name, " -
        // ", the number and up to 40 characters of the cleaned title. The input stays the final
        // temp file.
        Line.AddChapterFile({output, folder + FitFileName(folder, name, suffix, ext)});
    }
}
