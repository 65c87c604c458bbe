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

// What reached outside the download through options that a deny-list let pass: folders deleted,
// files written or moved, requests sent elsewhere, secrets dumped. Each is refused as written, with
// its value after "=", and as a start of its name that the engine would take for it; the message
// names it and never holds its value.
TEST(ExtraEngineOptions, EveryOptionThatReachesOutsideTheDownloadIsRefusedInEverySpelling)
{
    const struct {
        const char* Option;
        const char* Start; // a start of the name the engine reads as the option
        const char* Value; // "" for a switch
    } cases[] = {
        {"--cache-dir", "--cache-d", "/home/u/cache"},
        {"--rm-cache-dir", "--rm-cache", ""},
        {"--ppa", "--pp", "Metadata+ffmpeg_o:-f data /home/u/.config/autostart/x.desktop"},
        {"--postprocessor-args", "--postprocessor-a", "ffmpeg:-i http://x/evil"},
        {"--downloader-args", "--downloader-a", "ffmpeg:-i http://x/evil"},
        {"--external-downloader-args", "--external-downloader-a", "ffmpeg:-y"},
        {"--download-archive", "--download-arch", "/home/u/.bashrc"},
        {"--parse-metadata", "--parse-meta", "pre_process:$(id):(?P<id>.+)"},
        {"--replace-in-metadata", "--replace-in", "title x y"},
        {"--proxy", "--prox", "http://user:secretpass@proxy.example:3128"},
        {"--geo-verification-proxy", "--geo-verification", "http://proxy.example"},
        {"--no-check-certificates", "--no-check-cert", ""},
        {"--print-traffic", "--print-traf", ""},
        {"--dump-headers", "--dump-head", ""},
        {"--dump-pages", "--dump-pag", ""},
        {"--write-pages", "--write-pag", ""},
        {"--test", "--tes", ""},
        {"--exec", "--exe", "rm -rf ~"},
        {"--output", "--outp", "/home/u/x"},
        {"--paths", "--path", "/home/u"},
        {"--load-info-json", "--load-info-j", "/home/u/x.json"},
        {"--batch-file", "--batch", "/home/u/links.txt"},
        {"--config-locations", "--config-locations", "/home/u/c"},
        {"--cookies", "--cooki", "/home/u/cookies.txt"},
        {"--cookies-from-browser", "--cookies-from", "firefox"},
        {"--netrc-location", "--netrc-loc", "/home/u"},
        {"--client-certificate", "--client-certificate-k", "/home/u/key.pem"},
        {"--password", "--passw", "hunter2"},
        {"--video-password", "--video-pass", "hunter2"},
        {"--username", "--userna", "someone"},
        {"--use-postprocessor", "--use-post", "Exec:exec_cmd=touch x"},
        {"--plugin-dirs", "--plugin-d", "/tmp/plugins"},
        {"--ffmpeg-location", "--ffmpeg", "/tmp/ffmpeg"},
        {"--print", "--print", "%(title)s"},
        {"--write-info-json", "--write-info", ""},
        {"--output-na-placeholder", "--output-na", "x"},
    };
    for (const auto& c : cases) {
        const QString value = QLatin1String(c.Value);
        const QString quoted = value.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(value);
        const QString spellings[] = {QLatin1String(c.Option) + quoted,
                                     value.isEmpty() ? QString() : QStringLiteral("%1='%2'").arg(c.Option, value),
                                     QLatin1String(c.Start) + quoted};
        for (const QString& line : spellings) {
            if (line.isEmpty())
                continue;
            SCOPED_TRACE(line.toStdString());
            QStringList words{QStringLiteral("left over")};
            QStringList refusals;
            TExtraEngineOptions::Sift(QStringLiteral("-N 4 ") + line + QStringLiteral(" --limit-rate 2M"), words,
                                      refusals);
            EXPECT_EQ(words, QStringList({"-N", "4", "--limit-rate", "2M"})) << "the value went with its option";
            ASSERT_EQ(refusals.size(), 1) << refusals.join('\n').toStdString();
            EXPECT_TRUE(refusals[0].startsWith(
                QStringLiteral("The engine option \"%1").arg(line.section(' ', 0, 0).section('=', 0, 0))))
                << refusals[0].toStdString();
            if (!value.isEmpty()) {
                EXPECT_FALSE(refusals[0].contains(value)) << refusals[0].toStdString();
            }
        }
    }
    // Short forms: alone, in a cluster, with the value attached.
    for (const char* line : {"-o x", "-oOUTNAME", "-iq", "-pS3cret", "-u me", "-iuMe", "-x", "-a links.txt", "-P /tmp",
                             "-k", "-w", "-tmp3", "-U"}) {
        SCOPED_TRACE(line);
        QStringList words;
        QStringList refusals;
        TExtraEngineOptions::Sift(QLatin1String(line), words, refusals);
        EXPECT_EQ(words, QStringList());
        ASSERT_EQ(refusals.size(), 1);
        for (const char* value : {"OUTNAME", "S3cret", "Me", "mp3", "links.txt"})
            EXPECT_FALSE(refusals[0].contains(QLatin1String(value))) << refusals[0].toStdString();
    }
}

// The options passed on, each with a value of its kind and one that is not.
TEST(ExtraEngineOptions, AnOptionOnTheListPassesWithAValueOfItsKindOnly)
{
    const struct {
        const char* Line;
        bool Passes;
    } cases[] = {
        {"--limit-rate 5M", true},
        {"-r 500K", true},
        {"-r5M", true},
        {"--limit-rate=1.5m", true},
        {"--rate-limit 2M", true},
        {"--limit-rate fast", false},
        {"--limit-rate", false},
        {"--throttled-rate 100K --http-chunk-size 10M", true},
        {"--http-chunk-size /dev/zero", false},
        {"--retries 3 --fragment-retries infinite --extractor-retries 2 --file-access-retries 1", true},
        {"-R inf", true},
        {"--retries -1", false},
        {"--retry-sleep fragment:exp=1:20", true},
        {"--retry-sleep linear=1::2", true},
        {"--retry-sleep 5", true},
        {"--retry-sleep '$(id)'", false},
        {"--socket-timeout 30 --sleep-requests 1.5 --sleep-interval 2 --max-sleep-interval 5 --sleep-subtitles 1",
         true},
        {"--socket-timeout 30s", false},
        {"-4", true},
        {"-6", true},
        {"-4i", true},
        {"--concurrent-fragments 4", true},
        {"-N4", true},
        {"-N 0", false},
        {"-N 500", false},
        {"-S res:720,+size,~filesize", true},
        {"--format-sort 'res; rm -rf ~'", false},
        {"--format-sort-force --no-format-sort-force --no-check-formats --check-formats", true},
        {"--geo-bypass --no-geo-bypass --geo-bypass-country DE", true},
        {"--geo-bypass-country DEU", false},
        {"--geo-bypass-ip-block 10.0.0.0/8", true},
        {"--geo-bypass-ip-block 300.0.0.0/8", false},
        {"--xff default", true},
        {"--xff 2001:db8::/32", true},
        {"--xff /home/u", false},
        {"--user-agent 'Mozilla/5.0 (X11; Linux x86_64)'", true},
        {"--user-agent \"a\nb\"", false},
        {"--referer https://example.org/page", true},
        {"--referer file:///etc/passwd", false},
        {"--add-headers 'Accept-Language: de'", true},
        {"--add-header 'Accept-Language: de'", true},
        {"--add-headers \"X: a\r\nCookie: b\"", false},
        {"--add-headers NoColon", false},
        {"--extractor-args youtube:player_client=web,android", true},
        {"--extractor-args YouTube:skip=dash", true},
        {"--extractor-args youtubepot-bgutilscript:script_path=/tmp/x.js", false},
        {"--extractor-args generic:hls_key=x", false},
        {"--impersonate chrome", true},
        {"--impersonate chrome-116:windows-10", true},
        {"--impersonate 'chrome;x'", false},
        {"--embed-subs --no-embed-thumbnail --embed-metadata --add-chapters --no-embed-info-json --no-mtime", true},
        {"--embed-subs=yes", false},
        {"--sponsorblock-remove sponsor,intro --sponsorblock-mark all,-preview --no-sponsorblock", true},
        {"--sponsorblock-mark evil", false},
        {"--download-sections '*10:15-15:00' --force-keyframes-at-cuts", true},
        {"--live-from-start --wait-for-video 60-600 --no-wait-for-video --no-live-from-start", true},
        {"--wait-for-video soon", false},
        {"--max-filesize 50M --min-filesize 1k", true},
        {"-i --no-abort-on-error --abort-on-error --no-ignore-errors", true},
        {"--skip-unavailable-fragments --abort-on-unavailable-fragments", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        QStringList words;
        QString error;
        EXPECT_EQ(TExtraEngineOptions::Read(QString::fromUtf8(c.Line), words, error), c.Passes) << error.toStdString();
        EXPECT_EQ(words.isEmpty(), !c.Passes);
    }
}

TEST(ExtraEngineOptions, ARefusalNamesTheOptionAndSaysWhy)
{
    const struct {
        const char* Line;
        const char* Error;
    } refusals[] = {
        {"--cache-dir /home/u/cache",
         "The engine option \"--cache-dir\" cannot be used here: it is not among the options passed on to the engine."},
        {"-N 4 -ofile", "The engine option \"-o\" cannot be used here: the program sets it itself."},
        {"--exe=ls", "The engine option \"--exe\" (--exec) cannot be used here: it runs other programs or loads code."},
        {"-iq", "The engine option \"-iq\" (-q) cannot be used here: the program reads what the engine prints."},
        {"-t mp3",
         "The engine option \"-t\" cannot be used here: it changes or removes the file the program waits for."},
        {"--cookies my.txt",
         "The engine option \"--cookies\" cannot be used here: choose the cookies file under Settings → Cookies."},
        {"-- http://h/v",
         "The engine option \"--\" cannot be used here: the engine would take the words after it for links."},
        {"--limit 2M",
         "The engine option \"--limit\" (--limit-rate) cannot be used here: write the option's whole name."},
        {"http://user:pw@h/v",
         "The engine option \"http://user:********@h/v\" cannot be used here: the engine would take it for a link."},
        {"--limit-rate", "The engine option \"--limit-rate\" cannot be used here: it needs a value."},
        {"--embed-subs=1", "The engine option \"--embed-subs\" cannot be used here: it takes no value."},
        {"-N many", "The engine option \"-N\" cannot be used here: its value must be a number, such as 5M, 3 or 1.5."},
        {"--user-agent \"a\nb\"",
         "The engine option \"--user-agent\" cannot be used here: its value must be one line of text."},
        {"--extractor-args youtubepot-x:script_path=/x",
         "The engine option \"--extractor-args\" cannot be used here: its value must name an extractor whose "
         "arguments the program passes on."},
        {"--referer file:///etc/passwd",
         "The engine option \"--referer\" cannot be used here: its value is not one the engine takes for it."},
        {"--x 'open", "A single quote is not closed."},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.Line);
        QStringList words;
        QString error;
        EXPECT_FALSE(TExtraEngineOptions::Read(QString::fromUtf8(c.Line), words, error));
        EXPECT_EQ(error, QString::fromUtf8(c.Error));
        EXPECT_EQ(words, QStringList());
    }
}

// Sifting keeps what passes, as written, and says why each of the others is left out; an option
// of the list that the engine in use does not know is left out too.
TEST(ExtraEngineOptions, SiftKeepsWhatPassesAndTellsWhatIsLeftOut)
{
    QStringList words;
    QStringList refusals;
    TExtraEngineOptions::Sift(QStringLiteral("--limit-rate=5M --cache-dir /home/u --rm-cache-dir -N 4 --password "
                                             "hunter2 http://x/v --impersonate chrome"),
                              words, refusals);
    EXPECT_EQ(words, QStringList({"--limit-rate=5M", "-N", "4", "--impersonate", "chrome"}));
    ASSERT_EQ(refusals.size(), 4) << refusals.join('\n').toStdString();
    for (const QString& refusal : refusals) {
        EXPECT_FALSE(refusal.contains(QStringLiteral("hunter2")));
        EXPECT_FALSE(refusal.contains(QStringLiteral("/home/u")));
    }

    TExtraEngineOptions::Sift(QStringLiteral("--impersonate chrome --limit-rate 1M -R 3"), words, refusals,
                              {QStringLiteral("--limit-rate"), QStringLiteral("--retries")});
    EXPECT_EQ(words, QStringList({"--limit-rate", "1M", "-R", "3"}));
    EXPECT_EQ(refusals, QStringList({"The engine option \"--impersonate\" cannot be used here: the engine in use "
                                     "does not know it."}));

    TExtraEngineOptions::Sift(QStringLiteral("--limit-rate 1M 'open"), words, refusals);
    EXPECT_EQ(words, QStringList());
    EXPECT_EQ(refusals, QStringList({"A single quote is not closed."}));
}

TEST(ExtraEngineOptions, JoinedWordsSplitBackIntoThemselves)
{
    const QStringList words = {"--add-headers", "X-Quote: it's \"so\" $HOME", "-N", "4", "", "a b", "#x"};
    QStringList back;
    QString error;
    ASSERT_TRUE(TExtraEngineOptions::Split(TExtraEngineOptions::Join(words), back, error));
    EXPECT_EQ(back, words);
    EXPECT_EQ(TExtraEngineOptions::Join({"--limit-rate", "2M"}), QStringLiteral("--limit-rate 2M"));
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
