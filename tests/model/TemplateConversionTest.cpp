/*
 * Runs every conversion template in the program's shipped data.db through the real ffmpeg on
 * made-up test media, then checks that each output decodes without complaint and holds the
 * expected kinds of streams. The suite setup builds five inputs once, in a folder whose name holds
 * blanks and non-ASCII letters, so the paths must survive the quoting in the command lines. The
 * test fills in the placeholders itself, splits the text with a small quote-aware splitter and
 * starts ffmpeg without a shell. ffprobe then lists the streams of both the input and the output
 * for comparison.
 */
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "model/DataAccess.EncodingTemplates.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Splits an argument text at blanks; double quotes group and are removed.
QStringList SplitArguments(const QString& Text)
{
    // There is no escape character: a quote only switches the grouping, and it does so even inside
    // a word, so ab"c d" gives the single argument abc d.
    QStringList arguments;
    QString current;
    bool quoted = false;
    // started records that an argument has begun, so a pair of quotes "" yields an empty argument
    // while a run of blanks yields none. For example, a  "b c" "" splits into a, then b c, then an
    // empty argument.
    bool started = false;
    for (const QChar c : Text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            started = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (started)
                arguments.append(current);
            current.clear();
            started = false;
        } else {
            current += c;
            started = true;
        }
    }
    if (started)
        arguments.append(current);
    return arguments;
}

struct TRun {
    int ExitCode = -1;
    QString Output;
};

TRun RunProgram(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    // Merging the channels puts ffmpeg's error lines into Output, where the failure messages show
    // them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program, Arguments);
    TRun run;
    // ExitCode stays -1 on timeout, on a crash or when the program never starts, so every
    // comparison with 0 counts these as failures.
    if (process.waitForFinished(WaitLimit(120000)) && process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    run.Output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The kinds of the streams of a media file, as ffprobe reads them ("audio", "video", "subtitle").
QStringList StreamKinds(const QString& Path)
{
    const TRun probe = RunProgram(QStringLiteral("ffprobe"),
                                  {"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", Path});
    // csv=p=0 prints one codec_type per line with no section name in front. A failed probe gives
    // an empty list, which then fails the comparisons.
    return probe.ExitCode == 0 ? probe.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

struct TInput {
    QString Name;
    QStringList Arguments; // ffmpeg arguments before the output path
    bool Video;
};

// The files a conversion meets: what the download recipes leave behind, with muxed subtitles.
class TemplateConversion : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The blanks and the non-ASCII letters in the folder name go into every input and output
        // path.
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("media with blanks ü 日本"));
        WriteFile(FFolder + "/sub.srt", "1\n00:00:00,000 --> 00:00:01,500\nHello\n\n");
        const QString sub = FFolder + "/sub.srt";
        // Two lavfi sources make a 2-second 160x120 test picture and a 440 Hz tone. The mp4 and
        // webm inputs also take sub.srt as a third input and mux it as a subtitle stream; the 3gp
        // input has none.
        const QStringList av = {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2",
                                "-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
        const QStringList audio = {"-f", "lavfi", "-i", "sine=frequency=440:duration=2"};
        FInputs = {
            {"video.mp4", av + QStringList{"-i", sub, "-c:v", "libx264", "-c:a", "aac", "-c:s", "mov_text"}, true},
            {"video.webm",
             av + QStringList{"-i", sub, "-c:v", "libvpx-vp9", "-deadline", "realtime", "-c:a", "libopus", "-c:s",
                              "webvtt"},
             true},
            {"video.3gp", av + QStringList{"-c:v", "mpeg4", "-c:a", "aac", "-ar", "16000", "-ac", "1"}, true},
            {"audio.m4a", audio + QStringList{"-c:a", "aac"}, false},
            {"audio.webm", audio + QStringList{"-c:a", "libopus"}, false},
        };
        for (const TInput& input : FInputs) {
            // -y overwrites files left by an earlier run, and -v error keeps the merged output
            // down to real errors for the message below.
            const TRun made = RunProgram(QStringLiteral("ffmpeg"), QStringList{"-y", "-v", "error"} + input.Arguments +
                                                                       QStringList{FFolder + "/" + input.Name});
            ASSERT_EQ(made.ExitCode, 0) << input.Name.toStdString() << "\n" << made.Output.toStdString();
        }
    }

    static QString FFolder;
    static QList<TInput> FInputs;
};

QString TemplateConversion::FFolder;
QList<TInput> TemplateConversion::FInputs;

TEST_F(TemplateConversion, EveryShippedTemplateMakesAPlayableFileFromWhatItIsOfferedFor)
{
    // When either tool is missing, the test stops here instead of failing once for each template.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
    // NORVAN_OUTPUT_DIR points to the build's output folder, so the data.db read here is the one
    // placed under Data, not a test copy.
    TEncodingTemplateDataAccess templates(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"));
    templates.LoadData();
    ASSERT_EQ(templates.ErrorMsg(), QString());

    // Every conversion extension must be in one of these lists or be .gif. A template with an
    // extension that is not listed fails the assertion below until an expectation is added for it.
    const QStringList audioOnly = {".mp3", ".m4a", ".opus", ".ogg", ".flac", ".wav", ".mka"};
    const QStringList withSubtitles = {".mp4", ".mkv", ".webm"};
    int runs = 0;
    for (const auto& entry : templates.Templates()) {
        if (!entry->IsConversion())
            continue;
        const QString extension = entry->OutputExtension();
        ASSERT_TRUE(audioOnly.contains(extension) || withSubtitles.contains(extension) || extension == ".gif")
            << "no expectation for " << extension.toStdString();
        for (const TInput& input : FInputs) {
            // Audio-only formats are offered the templates of type 0 only.
            if (!input.Video && entry->InterfaceFormatType() != iftAudio)
                continue;
            SCOPED_TRACE(entry->Title().toStdString() + " on " + input.Name.toStdString());
            const QString in = FFolder + "/" + input.Name;
            // The template id and the input name keep every output apart. The blank after out adds
            // one more blank to each output path.
            const QString out = FFolder + "/out " + QString::number(entry->Id()) + " " + input.Name + extension;
            QString text = entry->CommandLine();
            // Quotes around the paths keep each path a single argument for SplitArguments, despite
            // the blanks in the folder name.
            text.replace(QStringLiteral("%INPUT%"), "\"" + in + "\"");
            text.replace(QStringLiteral("%OUTPUT%"), "\"" + out + "\"");
            // No separate subtitle file is passed; only subtitles already muxed into the input can
            // reach the output.
            text.remove(QStringLiteral("%SUBTITLE%"));
            const TRun converted = RunProgram(QStringLiteral("ffmpeg"), SplitArguments(text));
            ++runs;
            ASSERT_EQ(converted.ExitCode, 0) << converted.Output.toStdString();
            ASSERT_TRUE(QFileInfo(out).size() > 0);

            const QStringList kinds = StreamKinds(out);
            const QStringList inputKinds = StreamKinds(in);
            // Video outputs must keep exactly the input's stream kinds, in the same order. So the
            // 3gp input, which has no subtitle, expects none in its output.
            if (audioOnly.contains(extension)) {
                EXPECT_EQ(kinds, QStringList{"audio"});
            } else if (extension == ".gif") {
                EXPECT_EQ(kinds, QStringList{"video"});
            } else {
                // The kept streams: the user's subtitle stays in the converted video.
                EXPECT_EQ(kinds, inputKinds);
            }
            // Decoding into the null muxer reads the whole file. With -v error any decoding
            // complaint lands in Output, which must be empty.
            const TRun played = RunProgram(QStringLiteral("ffmpeg"), {"-v", "error", "-i", out, "-f", "null", "-"});
            EXPECT_EQ(played.ExitCode, 0) << played.Output.toStdString();
            EXPECT_EQ(played.Output.trimmed(), QString()) << "decoding reports no errors";
        }
    }
    // Stops a catalogue with no conversion templates, or no matching inputs, from passing without
    // running anything.
    EXPECT_GT(runs, 0);
}

} // namespace
