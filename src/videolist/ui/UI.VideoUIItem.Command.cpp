// "Show the command" of a row: the command its download would run, prepared as a download is but
// never started.
#include "videolist/ui/UI.VideoUIItem.h"

#include "base/Utils.Logger.h"
#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Prepare.h"
#include "commandline/Types.CommandLine.h"
#include "commandline/Types.DownloadContext.h"
#include "model/Manager.Settings.h"
#include "model/Types.Settings.h"
#include "model/Types.VideoInfo.h"
#include "process/Process.RowTexts.h"
#include "videolist/ui/UI.VideoRowDialogs.h"
#include "videolist/ui/UI.VideoRowHost.h"

#include <QStringList>

namespace {

// Maps a step's backend to the program name printed before its arguments; for the download engine
// the setting picks between the two names, and a backend outside the switch gets an empty name.
QString ProgramName(TBackend Backend, bool YoutubeDl)
{
    switch (Backend) {
    case bkyoutubedl: return YoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
    case bkffmpeg: return QStringLiteral("ffmpeg");
    case bkmp4box: return QStringLiteral("MP4Box");
    }
    return QString();
}

} // namespace

// Prepares the command line with the same inputs as PrepareCommandline, but loads no settings,
// sets no overwrite option and starts no process, so showing it changes nothing in the row. Each
// step becomes one line, followed by an empty line, the explanation's lines and the shown text of
// each thing left out.
QString TVideoUIItem::CommandText() const
{
    QString error;
    const std::unique_ptr<TCommandLine> line = ::PrepareCommandLine(*FVideo, SelectedEncodingTemplate(), FContext,
                                                                    error, FResumeStub, FPart, Preset(), FRowPreset);
    if (!line)
        return tr("The command cannot be made: %1").arg(error);
    QStringList lines;
    for (const TCommandLineItem& item : line->CommandLineItems()) {
        // As the transcripts show it: the account and proxy named, passwords and secrets masked.
        TSecretMask mask = item.SecretMask();
        // The logger's mask is added to the step's own, so whatever the log hides is hidden here
        // too.
        mask.Add(TLogger::Instance().SecretMask());
        lines.append(ProgramName(item.Backend, FContext.Settings.Settings().UseYoutubeDl) + mask.Apply(item.Shown()));
    }
    lines.append(QString());
    lines.append(line->Explanation().Lines());
    for (const QString& leftOut : line->Explanation().LeftOut())
        lines.append(TRowTexts::Shown(leftOut));
    return lines.join(QLatin1Char('\n'));
}

void TVideoUIItem::ShowCommandClick()
{
    // The dialog's title names the video in quotes; the text is built fresh on each click.
    FHost.Dialogs().ShowCommand(tr("The command of \"%1\"").arg(FVideo->Title()), CommandText());
}
