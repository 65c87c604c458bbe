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
// take, short, clustered short, short with its value attached.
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
        {"--config-location", "--config-locations"},
        {"--ignore-config", "--ignore-config"},
        {"--alias", "--alias"},
        {"--batch-file", "--batch-file"},
        {"--dump-json", "--dump-json"},
        {"--print", "--print"},
        {"--newline", "--newline"},
        {"--progress-template", "--progress-template"},
        {"--quiet", "--quiet"},
        {"--update", "--update"},
        {"--external-downloader", "--external-downloader"},
        {"--", "--"},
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
        // Allowed: the engine's other options, values, and a cluster whose value holds the letters.
        {"--limit-rate", ""},
        {"--print-traffic", ""},
        {"--no-exec", ""},
        {"--get-comments", ""},
        {"--embed-subs", ""},
        {"--x", ""},
        {"-N4", ""},
        {"-rqo", ""},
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

TEST(ExtraEngineOptions, ReadNamesTheRefusedOptionAndSplitsAttachedSecrets)
{
    QStringList words;
    QString error;
    ASSERT_TRUE(TExtraEngineOptions::Read(QStringLiteral("-N 4 -pS3cret -iuMe --password=x"), words, error));
    EXPECT_EQ(words, QStringList({"-N", "4", "-p", "S3cret", "-iu", "Me", "--password=x"}));

    EXPECT_FALSE(TExtraEngineOptions::Read(QStringLiteral("-N 4 -ofile"), words, error));
    EXPECT_EQ(error, QStringLiteral("The engine option \"-ofile\" (-o) cannot be used here: the program sets it "
                                    "itself, or cannot download with it."));
    EXPECT_EQ(words, QStringList());
    EXPECT_FALSE(TExtraEngineOptions::Read(QStringLiteral("--exec=ls"), words, error));
    EXPECT_EQ(error, QStringLiteral("The engine option \"--exec\" cannot be used here: the program sets it itself, or "
                                    "cannot download with it."));
}

} // namespace
