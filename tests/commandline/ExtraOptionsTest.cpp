#include "commandline/Commandline.ExtraOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtraEngineOptions, TheLineIsSplitAsAShellSplitsItWithoutExpandingAnything)
{
    struct TCase {
        QString Line;
        QStringList Words;
    };
    const QList<TCase> cases = {
        {"", {}},
        {"   \t ", {}},
        {"--limit-rate 2M  -N\t4", {"--limit-rate", "2M", "-N", "4"}},
        {"--sponsorblock-chapter-title '[SB] %(category_names)l'",
         {"--sponsorblock-chapter-title", "[SB] %(category_names)l"}},
        {"--referer \"http://h/a b\" x", {"--referer", "http://h/a b", "x"}},
        // Inside double quotes only \" \\ \$ \` lose their backslash; single quotes keep everything.
        {"\"a \\\"b\\\" \\\\ \\$HOME \\n\" 'c \\d $HOME'", {"a \"b\" \\ $HOME \\n", "c \\d $HOME"}},
        {"it\\'s a\\ b", {"it's", "a b"}},
        {"'it'\\''s'", {"it's"}},
        {"''", {""}},
        {"a\"b\"'c'd", {"abcd"}},
        {"$HOME ~ `id` $(id) *", {"$HOME", "~", "`id`", "$(id)", "*"}},
        // A word that begins with # begins a comment; inside a word it is a character.
        {"-N 4 # more\nlater", {"-N", "4"}},
        {"a#b '#c'", {"a#b", "#c"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        QStringList words{QStringLiteral("left over")};
        QString error;
        EXPECT_TRUE(TExtraEngineOptions::Split(c.Line, words, error));
        EXPECT_EQ(words, c.Words);
        EXPECT_EQ(error, QString());
    }
    for (const auto& [line, message] : {std::pair{"--x 'open", "A single quote is not closed."},
                                        std::pair{"--x \"open \\\"", "A double quote is not closed."},
                                        std::pair{"--x end\\", "The line ends in a backslash."}}) {
        SCOPED_TRACE(line);
        QStringList words;
        QString error;
        EXPECT_FALSE(TExtraEngineOptions::Split(QLatin1String(line), words, error));
        EXPECT_EQ(error, QLatin1String(message));
    }
}

// Every form the engine reads an option in: long, "=value", a start of the name the engine would
// take, short, clustered short, short with its value attached; youtube-dl's names as well.
TEST(ExtraEngineOptions, RefusedOptionsAreFoundInEveryFormTheEngineReads)
{
    const struct {
        const char* Word;
        const char* Refused; // empty: allowed
    } cases[] = {
        {"--exec", "--exec"},
        {"--exec=ls", "--exec"},
        {"--exe", "--exec"},
        {"--exec-before-download", "--exec-before-download"},
        {"--output", "--output"},
        {"--outp=x", "--output"},
        {"--paths", "--paths"},
        {"--format=best", "--format"},
        {"--config-location", "--config-location"},
        {"--config-locations=/tmp/c", "--config-locations"},
        {"--ignore-config", "--ignore-config"},
        {"--alias", "--alias"},
        {"--batch-file", "--batch-file"},
        {"--load-info", "--load-info"},
        {"--dump-json", "--dump-json"},
        {"--print", "--print"},
        {"--print-json", "--print-json"},
        {"--newline", "--newline"},
        {"--progress-template", "--progress-template"},
        {"--quiet", "--quiet"},
        {"--q", "--quiet"},
        {"--update", "--update"},
        {"--external-downloader", "--external-downloader"},
        {"--", "--"},
        // Programs and code: a post-processor by name is --exec under another name.
        {"--use-postprocessor", "--use-postprocessor"},
        {"--use-postprocessor=Exec:exec_cmd=touch x", "--use-postprocessor"},
        {"--use-post", "--use-postprocessor"},
        {"--netrc-cmd", "--netrc-cmd"},
        {"--netrc-c=pass", "--netrc-cmd"},
        {"--plugin-dirs", "--plugin-dirs"},
        {"--plugin-d=/x", "--plugin-dirs"},
        {"--remote-components", "--remote-components"},
        {"--remote=ejs:github", "--remote-components"},
        {"--sponskrub-location", "--sponskrub-location"},
        // What the program chose for the engine.
        {"--ffmpeg-location", "--ffmpeg-location"},
        {"--ffmpeg=/x", "--ffmpeg-location"},
        {"--avconv-location", "--avconv-location"},
        {"--js-runtimes", "--js-runtimes"},
        {"--js=node:/x", "--js-runtimes"},
        {"--j", "--js-runtimes"},
        {"--no-js-runtimes", "--no-js-runtimes"},
        {"--cookies", "--cookies"},
        {"--cookies=c.txt", "--cookies"},
        // The file the program waits for.
        {"--preset-alias", "--preset-alias"},
        {"--preset=mp3", "--preset-alias"},
        {"--no-part", "--no-part"},
        {"--no-pa", "--no-part"},
        {"--trim-filenames=10", "--trim-filenames"},
        {"--trim-file-names", "--trim-file-names"},
        {"--trim", "--trim-filenames"},
        {"--convert-subs=srt", "--convert-subs"},
        {"--convert-sub", "--convert-sub"},
        {"--convert-subtitles", "--convert-subtitles"},
        {"--sub-format", "--sub-format"},
        {"--sub-f=srt", "--sub-format"},
        {"--id", "--id"},
        {"--title", "--title"},
        {"--literal", "--literal"},
        {"--auto-number", "--auto-number"},
        // Short, clustered, with a value attached; -t takes one (yt-dlp's preset).
        {"-o", "-o"},
        {"-ofile.mp4", "-o"},
        {"-P", "-P"},
        {"-f", "-f"},
        {"-fbest", "-f"},
        {"-ij", "-j"},
        {"-iq", "-q"},
        {"-a", "-a"},
        {"-x", "-x"},
        {"-U", "-U"},
        {"-t", "-t"},
        {"-tmp3", "-t"},
        {"-it", "-t"},
        {"-ft", "-f"},
        {"-l", "-l"},
        {"-A", "-A"},
        // Allowed: the engine's other options, whole names that begin like refused ones, values, and
        // a cluster whose value holds the letters.
        {"--limit-rate", ""},
        {"--print-traffic", ""},
        {"--no-exec", ""},
        {"--get-comments", ""},
        {"--embed-subs", ""},
        {"--netrc", ""},
        {"--netrc-location", ""},
        {"--progress", ""},
        {"--sponskrub", ""},
        {"--part", ""},
        {"--no-plugin-dirs", ""},
        {"--cookies-from-browser", ""},
        {"--convert-thumbnails", ""},
        {"--sub-langs", ""},
        {"--download-archive", ""},
        {"--max-filesize", ""},
        {"--x", ""},
        {"-N4", ""},
        {"-rqo", ""},
        {"-Rt", ""},
        {"-4", ""},
        {"2M", ""},
        {"-", ""},
        {"http://h/-o", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(TExtraEngineOptions::RefusedOption(QLatin1String(c.Word)), QLatin1String(c.Refused));
    }
}

TEST(ExtraEngineOptions, ReadNamesTheRefusedOptionWithItsReasonAndSplitsAttachedSecrets)
{
    QStringList words;
    QString error;
    ASSERT_TRUE(TExtraEngineOptions::Read(QStringLiteral("-N 4 -pS3cret -iuMe --password=x"), words, error));
    EXPECT_EQ(words, QStringList({"-N", "4", "-p", "S3cret", "-iu", "Me", "--password=x"}));

    const struct {
        const char* Line;
        const char* Error;
    } refusals[] = {
        {"-N 4 -ofile", "The engine option \"-ofile\" (-o) cannot be used here: the program sets it itself."},
        {"--exec=ls", "The engine option \"--exec\" cannot be used here: it runs other programs or loads code."},
        {"--use-postprocessor 'Exec:exec_cmd=touch /tmp/x'",
         "The engine option \"--use-postprocessor\" cannot be used here: it runs other programs or loads code."},
        {"-t mp3",
         "The engine option \"-t\" cannot be used here: it changes or removes the file the program waits for."},
        {"-tmp3",
         "The engine option \"-tmp3\" (-t) cannot be used here: it changes or removes the file the program waits "
         "for."},
        {"--no-part",
         "The engine option \"--no-part\" cannot be used here: it changes or removes the file the program waits for."},
        {"--cookies my.txt",
         "The engine option \"--cookies\" cannot be used here: choose the cookies file under Settings → Cookies."},
        {"-q", "The engine option \"-q\" cannot be used here: the program reads what the engine prints."},
        {"--get-url", "The engine option \"--get-url\" cannot be used here: the engine would not download with it."},
        {"-- http://h/v",
         "The engine option \"--\" cannot be used here: the engine would take the words after it for links."},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.Line);
        EXPECT_FALSE(TExtraEngineOptions::Read(QString::fromUtf8(c.Line), words, error));
        EXPECT_EQ(error, QString::fromUtf8(c.Error));
        EXPECT_EQ(words, QStringList());
    }
}

// Whether the user gave an option the program sets itself, in any spelling; a whole name of another
// option that begins alike does not count.
TEST(ExtraEngineOptions, GiveFindsAnOptionInEverySpelling)
{
    const QStringList speed = {"-r", "--limit-rate", "--rate-limit"};
    const QStringList errors = {"-i", "--ignore-errors", "--no-ignore-errors", "--abort-on-error",
                                "--no-abort-on-error"};
    const struct {
        QStringList Words;
        const QStringList& Options;
        bool Given;
    } cases[] = {
        {{"-r", "2M"}, speed, true},
        {{"-r2M"}, speed, true},
        {{"-vr", "2M"}, speed, true},
        {{"-Nr"}, speed, false},
        {{"--limit-rate=2M"}, speed, true},
        {{"--limit", "2M"}, speed, true},
        {{"--rate-limit", "2M"}, speed, true},
        {{"-R", "3"}, speed, false},
        {{"-R3r"}, speed, false},
        {{"--retries", "3"}, speed, false},
        {{"--throttled-rate", "1M"}, speed, false},
        {{"--abort-on-error"}, errors, true},
        {{"--no-abort"}, errors, true},
        {{"-vi"}, errors, true},
        {{"--ignore-config"}, errors, false},
        {{"--abort-on-unavailable-fragments"}, errors, false},
        {{}, errors, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Words.join(' ').toStdString());
        EXPECT_EQ(TExtraEngineOptions::Give(c.Words, c.Options), c.Given);
    }
}

} // namespace
