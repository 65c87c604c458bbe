#include "commandline/Commandline.Finishing.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Types.CommandLine.h"

#include <QFile>
#include <QFileInfo>

const QString TFinishingSteps::kNoCover =
    QStringLiteral("The video's preview picture could not be fetched, so the file has none.");
const QString TFinishingSteps::kNoChapters = QStringLiteral("The file has no chapters, so it was not cut.");

namespace {

// A chapter's title in a file name is kept short, so the video's title keeps its place.
constexpr int kChapterNameLength = 40;

QString Extension(const QString& Path)
{
    const QString suffix = QFileInfo(Path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toLower();
}

// A temporary file of the command line: T + S + Suffix.
QString TempFile(const TCommandLine& Line, const QString& Suffix)
{
    return IncludeTrailingPathDelimiter(QFileInfo(Line.FinalTempFilePath()).path()) + Line.FileNameStub() + Suffix;
}

QString Seconds(double Value)
{
    return QString::number(Value, 'f', 3);
}

TCommandLineItem FFmpegStep(const QString& Cmd, const QString& Info)
{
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
    return takes.contains(Ext.toLower());
}

bool TFinishingSteps::TakesCoverAsAttachment(const QString& Ext)
{
    return Ext.compare(QLatin1String(".mkv"), Qt::CaseInsensitive) == 0 ||
           Ext.compare(QLatin1String(".mka"), Qt::CaseInsensitive) == 0;
}

bool TFinishingSteps::AddNext(TCommandLine& Line, QStringList& Notes)
{
    TFinishing& finishing = Line.Finishing();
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
            finishing.Stage = TFinishing::TStage::SplitChapters;
            if (!finishing.SplitChapters)
                break;
            AddChapterReading(Line);
            return true;
        case TFinishing::TStage::SplitChapters: {
            finishing.Stage = TFinishing::TStage::Done;
            if (!finishing.SplitChapters)
                break;
            const QList<TFFMetadata::TChapter> chapters = TFFMetadata::Chapters(ReadText(finishing.ChaptersFile));
            if (chapters.isEmpty()) {
                Notes.append(kNoChapters);
                break;
            }
            AddChapterSplits(Line, chapters);
            return true;
        }
        case TFinishing::TStage::Done: return false;
        }
    }
}

void TFinishingSteps::AddCover(TCommandLine& Line)
{
    // Data streams stay out, as in the engine's own steps: MP4 keeps its chapters' text in one, which
    // its muxer makes anew and does not take as it is.
    const TFinishing& finishing = Line.Finishing();
    const QString input = Line.FinalTempFilePath();
    const QString output = TempFile(Line, QStringLiteral("_cover") + Extension(input));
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
    Line.AddCommandLineItem(FFmpegStep(cmd, QStringLiteral("Putting the preview picture into the file")));
    Line.AddTempFileToDelete(input);
    Line.AddTempFileToDelete(finishing.CoverFile);
    Line.SetFinalTempFilePath(output);
}

void TFinishingSteps::AddChapterReading(TCommandLine& Line)
{
    TFinishing& finishing = Line.Finishing();
    finishing.ChaptersFile = TempFile(Line, QStringLiteral(".chapters.txt"));
    // The marks alone: no stream is read beyond the container's header.
    const QString cmd = QStringLiteral(" -y -i ") + QuoteArgument(Line.FinalTempFilePath()) +
                        QStringLiteral(" -map_metadata 0 -map_chapters 0 -vn -an -sn -dn -f ffmetadata ") +
                        QuoteArgument(finishing.ChaptersFile);
    Log(QStringLiteral("TFinishingSteps.AddChapterReading cmd: ") + cmd, kLogInfo);
    Line.AddCommandLineItem(FFmpegStep(cmd, QStringLiteral("Reading the chapters")));
    Line.AddTempFileToDelete(finishing.ChaptersFile);
}

void TFinishingSteps::AddChapterSplits(TCommandLine& Line, const QList<TFFMetadata::TChapter>& Chapters)
{
    const QString input = Line.FinalTempFilePath();
    const QString ext = Extension(input);
    const QFileInfo target(Line.FinalOutputFilePath());
    const QString folder = IncludeTrailingPathDelimiter(target.path());
    const QString name = target.completeBaseName();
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
        Line.AddCommandLineItem(
            FFmpegStep(cmd, QStringLiteral("Cutting out chapter %1 of %2").arg(i + 1).arg(Chapters.size())));
        const QString title = MakeValidFileName(chapter.Title.simplified()).left(kChapterNameLength).trimmed();
        const QString suffix =
            QStringLiteral(" - ") + number + (title.isEmpty() ? QString() : QLatin1Char(' ') + title);
        Line.AddChapterFile({output, folder + FitFileName(folder, name, suffix, ext)});
    }
}
