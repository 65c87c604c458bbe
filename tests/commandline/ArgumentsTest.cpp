#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Types.CommandLineItem.h"
#include "common/HardArgumentValues.h"
#include "common/WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(QuoteArgument, OrdinaryValuesGivePlainQuotedText)
{
    EXPECT_EQ(QuoteArgument(QStringLiteral("https://www.youtube.com/watch?v=abc")),
              QStringLiteral("\"https://www.youtube.com/watch?v=abc\""));
    EXPECT_EQ(QuoteArgument(QStringLiteral("/tmp/NorvanVideoDownloader/{6F9619FF-8B86-D011-B42D-00C04FC964FF}.m4a")),
              QStringLiteral("\"/tmp/NorvanVideoDownloader/{6F9619FF-8B86-D011-B42D-00C04FC964FF}.m4a\""));
    EXPECT_EQ(QuoteArgument(QStringLiteral("C:\\Users\\me\\x.mp4")), QStringLiteral("\"C:\\Users\\me\\x.mp4\""));
    EXPECT_EQ(QuoteArgument(QStringLiteral("secret pass")), QStringLiteral("\"secret pass\""));
    EXPECT_EQ(QuoteArgument(QString()), QStringLiteral("\"\""));
}

TEST(QuoteArgument, EveryValueSurvivesTheRoundTripAsOneArgument)
{
    for (const QString& value : kHardValues) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(SplitArguments(QLatin1Char(' ') + QuoteArgument(value)), QStringList{value});
    }
    // All of them in one text, between fixed options, keep their places.
    QString text;
    QStringList expected;
    for (const QString& value : kHardValues) {
        text += QStringLiteral(" -x ") + QuoteArgument(value);
        expected << QStringLiteral("-x") << value;
    }
    EXPECT_EQ(SplitArguments(text), expected);
}

TEST(QuoteArgument, RandomValuesSurviveTheRoundTrip)
{
    // Seeded, so a failure repeats.
    QRandomGenerator random(20240613);
    const QString alphabet = QStringLiteral("a \"\\\t\nx\u00e9");
    for (int round = 0; round < 3000; ++round) {
        QStringList values;
        const int count = random.bounded(1, 5);
        for (int v = 0; v < count; ++v) {
            QString value;
            const int length = random.bounded(0, 9);
            for (int i = 0; i < length; ++i)
                value += alphabet[random.bounded(alphabet.size())];
            values << value;
        }
        QString text;
        for (const QString& value : values)
            text += QLatin1Char(' ') + QuoteArgument(value);
        ASSERT_EQ(SplitArguments(text), values) << text.toStdString();
    }
}

TEST(SplitArguments, ReadsTheTextsOfTheCommandSteps)
{
    struct TCase {
        QString Text;
        QStringList Expected;
    };
    const TCase cases[] = {
        // A download step without extras: two blanks before -v, three before the link.
        {QStringLiteral(" -o \"/tmp/N/{G}.m4a\" -i --no-playlist --playlist-start 1 --playlist-end 1 -f 140  -v -c -w "
                        "  \"https://www.youtube.com/watch?v=abc\""),
         {"-o", "/tmp/N/{G}.m4a", "-i", "--no-playlist", "--playlist-start", "1", "--playlist-end", "1", "-f", "140",
          "-v", "-c", "-w", "https://www.youtube.com/watch?v=abc"}},
        // Speed limit, account with the password quoted and the user name bare, proxy, subtitle.
        {QStringLiteral(" -o \"/tmp/{G}.mp4\" -f 137 -r 500k  -u joe -p \"p w\"  --proxy http://127.0.0.1:8080  -v "
                        "-c -w  --write-sub --sub-lang de \"https://x/y\""),
         {"-o", "/tmp/{G}.mp4", "-f", "137", "-r", "500k", "-u", "joe", "-p", "p w", "--proxy", "http://127.0.0.1:8080",
          "-v", "-c", "-w", "--write-sub", "--sub-lang", "de", "https://x/y"}},
        // A mux step.
        {QStringLiteral(" -y -i \"/t/{G}.mp4\" -i \"/t/{G}.m4a\" -c:v copy -c:a copy -f mp4 \"/t/{G}_muxed.mp4\""),
         {"-y", "-i", "/t/{G}.mp4", "-i", "/t/{G}.m4a", "-c:v", "copy", "-c:a", "copy", "-f", "mp4",
          "/t/{G}_muxed.mp4"}},
        // The version query and the listing of a playlist.
        {QStringLiteral(" --version"), {"--version"}},
        {QStringLiteral(" -i -s --skip-download  --get-id \"https://x/playlist?list=PL1\""),
         {"-i", "-s", "--skip-download", "--get-id", "https://x/playlist?list=PL1"}},
        // Quoted parts may join bare text; an empty pair is an empty argument.
        {QStringLiteral(" a\"b c\"d \"\" e"), {"ab cd", "", "e"}},
        {QString(), {}},
        {QStringLiteral(" \t \r\n "), {}},
        // A quote that is never closed runs to the end of the text.
        {QStringLiteral(" -o \"open end"), {"-o", "open end"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(SplitArguments(c.Text), c.Expected);
    }
}

TEST(SplitCommandLine, SeparatesTheQuotedProgramFromItsArgumentText)
{
    QString program;
    QString arguments;
    SplitCommandLine(QStringLiteral("\"/opt/my tools/yt-dlp\" --all-subs -j  \"https://x\""), program, arguments);
    EXPECT_EQ(program, QStringLiteral("/opt/my tools/yt-dlp"));
    EXPECT_EQ(arguments, QStringLiteral(" --all-subs -j  \"https://x\""));
    SplitCommandLine(QStringLiteral("ffmpeg"), program, arguments);
    EXPECT_EQ(program, QStringLiteral("ffmpeg"));
    EXPECT_EQ(arguments, QString());
}

TEST(Argument, OrdinaryValuesStayPlainOthersAreQuoted)
{
    EXPECT_EQ(Argument(QStringLiteral("140")), QStringLiteral("140"));
    EXPECT_EQ(Argument(QStringLiteral("http://user:pw@127.0.0.1:3128")),
              QStringLiteral("http://user:pw@127.0.0.1:3128"));
    EXPECT_EQ(Argument(QStringLiteral("C:\\Users\\me")), QStringLiteral("C:\\Users\\me"));
    EXPECT_EQ(Argument(QStringLiteral(" ")), QStringLiteral("\" \""));
    EXPECT_EQ(Argument(QString()), QStringLiteral("\"\""));
    for (const QString& value : kHardValues)
        EXPECT_EQ(SplitArguments(QStringLiteral(" -u ") + Argument(value) + QStringLiteral(" -v")),
                  QStringList({QStringLiteral("-u"), value, QStringLiteral("-v")}))
            << value.toStdString();
}

// The user name goes too: the logs and transcripts these texts end in are sent with the feedback.
TEST(MaskSecrets, HidesTheAccountAndTheProxyPasswordAndNothingElse)
{
    struct TCase {
        QString Text;
        QString Masked;
        QStringList Hidden; // what SecretMaskOf hides in the engine's output
    };
    const QList<TCase> cases = {
        {QStringLiteral(" -o \"/t/x.m4a\" -f 140  -u me -p \"s3cret\"  -v -c -w  \"http://v\""),
         QStringLiteral(" -o \"/t/x.m4a\" -f 140  -u \"********\" -p \"********\"  -v -c -w  \"http://v\""),
         {QStringLiteral("me"), QStringLiteral("s3cret")}},
        {QStringLiteral(" -u \"Jo Doe\" -p \"a \\\" --exec b\" -v"),
         QStringLiteral(" -u \"********\" -p \"********\" -v"),
         {QStringLiteral("Jo Doe"), QStringLiteral("a \" --exec b")}},
        {QStringLiteral(" --username me --password x -v"),
         QStringLiteral(" --username \"********\" --password \"********\" -v"),
         {QStringLiteral("me"), QStringLiteral("x")}},
        {QStringLiteral(" --proxy http://bob:pa55@127.0.0.1:3128  -v"),
         QStringLiteral(" --proxy http://bob:********@127.0.0.1:3128  -v"),
         {QStringLiteral("pa55")}},
        {QStringLiteral(" --proxy \"socks5://bob:p w@h:1\"  -v"),
         QStringLiteral(" --proxy socks5://bob:********@h:1  -v"),
         {QStringLiteral("p w")}},
        {QStringLiteral(" --proxy http://127.0.0.1:3128  -v"),
         QStringLiteral(" --proxy http://127.0.0.1:3128  -v"),
         {}},
        {QStringLiteral(" -y -i \"/t/-p\" -p"), QStringLiteral(" -y -i \"/t/-p\" -p"), {}},
        // The engine's other secrets, with "=" and as the start of the option's name the engine takes.
        {QStringLiteral(
             " --password=s3cret --passw p2 --video-password V1d --ap-username Jo --ap-password=a -2 123 -v"),
         QStringLiteral(" --password=******** --passw \"********\" --video-password \"********\" --ap-username "
                        "\"********\" --ap-password=******** -2 \"********\" -v"),
         {QStringLiteral("s3cret"), QStringLiteral("p2"), QStringLiteral("V1d"), QStringLiteral("Jo"),
          QStringLiteral("a"), QStringLiteral("123")}},
        {QStringLiteral(" --add-header \"Authorization: Bearer t0k\" --proxy=http://bob:pa55@h:1 --limit-rate 2M"),
         QStringLiteral(" --add-header \"********\" --proxy=http://bob:********@h:1 --limit-rate 2M"),
         {QStringLiteral("Authorization: Bearer t0k"), QStringLiteral("pa55")}},
        // A start that fits a secret option counts, whatever else it fits (the engine refuses a start
        // that fits several); options that only begin alike do not.
        {QStringLiteral(" --p x --pa y --playlist-start 1 --add-metadata z --client-certificate c.pem"),
         QStringLiteral(
             " --p \"********\" --pa \"********\" --playlist-start 1 --add-metadata z --client-certificate c.pem"),
         {QStringLiteral("x"), QStringLiteral("y")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(MaskSecrets(c.Text), c.Masked);
        const TSecretMask mask = SecretMaskOf(c.Text);
        for (const QString& hidden : c.Hidden)
            EXPECT_EQ(mask.Apply(QStringLiteral("[") + hidden + QStringLiteral("]")), QStringLiteral("[********]"));
        EXPECT_EQ(mask.Apply(QStringLiteral("[debug] -v -c -w")), QStringLiteral("[debug] -v -c -w"));
    }
    for (const QString& value : kHardValues) {
        const QString text = QStringLiteral(" -u ") + QuoteArgument(value) + QStringLiteral(" -p ") +
                             QuoteArgument(value) + QStringLiteral(" -v");
        EXPECT_EQ(SplitArguments(MaskSecrets(text)),
                  QStringList({QStringLiteral("-u"), QStringLiteral("********"), QStringLiteral("-p"),
                               QStringLiteral("********"), QStringLiteral("-v")}));
    }
}

// Each list of words as the engine shows it when it runs verbosely: Python's repr of the list.
QStringList PythonLists(const QList<QStringList>& Lists)
{
    QJsonArray lists;
    for (const QStringList& words : Lists)
        lists.append(QJsonArray::fromStringList(words));
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"), QStringLiteral("import json, sys\n"
                                              "for words in json.loads(sys.stdin.buffer.read().decode('utf-8')):\n"
                                              "    sys.stdout.buffer.write((repr(words) + '\\n').encode('utf-8'))")});
    python.write(QJsonDocument(lists).toJson(QJsonDocument::Compact));
    python.closeWriteChannel();
    if (!python.waitForFinished(WaitLimit(30000)) || python.exitCode() != 0)
        return {QStringLiteral("error: ") + QString::fromUtf8(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every secret option in every spelling the engines read, typed into the settings; the secret is
// hidden in the shown text, and wherever the engine's output holds it: as written, and in the
// engine's echo of its arguments as a Python list, which escapes quotes and backslashes.
TEST(MaskSecrets, EverySecretOptionInEverySpellingIsHiddenAlsoInTheEnginesEcho)
{
    const QStringList secrets = {QStringLiteral("S3cr3t"), QStringLiteral("it's \\ \"x\""), QStringLiteral("a'b"),
                                 QStringLiteral("tab\there\x01")};
    // {S} stands for the secret.
    const QList<QStringList> spellings = {
        {"--password", "{S}"},
        {"--password={S}"},
        {"--passw", "{S}"},
        {"--passw={S}"},
        {"-p", "{S}"},
        {"-p{S}"},
        {"-ip", "{S}"},
        {"-ip{S}"},
        {"--video-password", "{S}"},
        {"--video-p={S}"},
        {"--ap-password", "{S}"},
        {"--ap-pass={S}"},
        {"--client-certificate-password", "{S}"},
        {"--client-certificate-p", "{S}"},
        {"--twofactor", "{S}"},
        {"-2", "{S}"},
        {"-2{S}"},
        {"--add-headers", "Authorization: Bearer {S}"},
        {"--add-header", "Authorization: Bearer {S}"},
        {"--add-headers=Authorization:Bearer {S}"},
        {"--add-h", "X-Token:{S}"},
        {"--username", "{S}"},
        {"--user={S}"},
        {"-u", "{S}"},
        {"-vu", "{S}"},
        {"--ap-username", "{S}"},
        {"--proxy", "http://bob:{S}@127.0.0.1:3128"},
        {"--proxy=socks5://bob:{S}@h:1"},
        {"--geo-verification-proxy", "http://bob:{S}@h:1"},
        {"--cn-verification-proxy", "http://bob:{S}@h:1"},
    };
    struct TCase {
        QString Line;
        QString Secret;
        QStringList Words;
    };
    QList<TCase> cases;
    for (const QString& secret : secrets) {
        for (const QStringList& spelling : spellings) {
            // A link's password is one a link can hold.
            if (spelling.join(QString()).contains(QStringLiteral("://")) && secret != secrets.first())
                continue;
            QString line = QStringLiteral("-v");
            for (const QString& word : spelling)
                line += QStringLiteral(" '") +
                        QString(word)
                            .replace(QStringLiteral("{S}"), secret)
                            .replace(QStringLiteral("'"), QStringLiteral("'\\''")) +
                        QLatin1Char('\'');
            line += QStringLiteral(" --limit-rate 2M");
            TCase c{line, secret, {}};
            QString error;
            // Split as the program splits a line of options (the mask knows them even where no
            // extra option of the user's may give them now: the settings' account does).
            EXPECT_TRUE(TExtraEngineOptions::Split(line, c.Words, error)) << line.toStdString() << error.toStdString();
            cases.append(c);
        }
    }
    QList<QStringList> lists;
    for (const TCase& c : cases)
        lists << c.Words << QStringList{c.Secret};
    const QStringList echoes = PythonLists(lists);
    ASSERT_EQ(echoes.size(), lists.size()) << echoes.join('\n').toStdString();
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Line.toStdString());
        QString text;
        for (const QString& word : c.Words)
            text += QLatin1Char(' ') + Argument(word);
        const QString shown = MaskSecrets(text);
        EXPECT_FALSE(shown.contains(c.Secret)) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" --limit-rate 2M"))) << shown.toStdString();
        const QString echo = QStringLiteral("[debug] | Config \"{A}.conf\": ") + echoes[2 * i];
        const QString masked = SecretMaskOf(c.Words).Apply(echo);
        // The secret alone in a Python list, without the brackets and quotes around it.
        const QString escaped = echoes[2 * i + 1].mid(2).chopped(2);
        for (const QString& form : {c.Secret, escaped})
            EXPECT_FALSE(masked.contains(form)) << masked.toStdString();
        EXPECT_TRUE(masked.endsWith(QStringLiteral("'--limit-rate', '2M']"))) << masked.toStdString();
    }
}

// What the engine's config reader (Python's shlex.split with comments) makes of a text; the
// arguments, or one entry starting with "error:".
QStringList EngineReading(const QString& Text)
{
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json, shlex, sys\n"
                        "print(json.dumps(shlex.split(sys.stdin.buffer.read().decode('utf-8'), comments=True)))")});
    python.write(Text.toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(WaitLimit(30000)) || python.exitCode() != 0)
        return {QStringLiteral("error: ") + QString::fromUtf8(python.readAllStandardError())};
    QStringList words;
    for (const QJsonValue& word : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        words << word.toString();
    return words;
}

TEST(EngineConfigText, TheEngineReadsBackEveryValueAsItWasGiven)
{
    // The hard values, and the characters the engine's reader treats specially.
    QStringList values = kHardValues;
    values << QStringLiteral("it's") << QStringLiteral("'") << QStringLiteral("''") << QStringLiteral("#not a comment")
           << QStringLiteral("a#b") << QStringLiteral("$HOME `id` $(id) ~") << QStringLiteral("back\\slash\\")
           << QStringLiteral("-p") << QStringLiteral("--proxy=x") << QStringLiteral("\"'\"'");
    QStringList options;
    for (const QString& value : values)
        options << QStringLiteral("-p") << value;
    EXPECT_EQ(EngineReading(EngineConfigText(options)), options);
    EXPECT_EQ(EngineReading(EngineConfigText({})), QStringList());
}

TEST(EngineConfigText, ItsLayoutIsOneOptionWithItsValuePerLine)
{
    EXPECT_EQ(EngineConfigText({QStringLiteral("-u"), QStringLiteral("me"), QStringLiteral("-p"),
                                QStringLiteral("it's"), QStringLiteral("--proxy"), QStringLiteral("http://h:1")}),
              QStringLiteral("# coding: utf-8\n'-u' 'me'\n'-p' 'it'\\''s'\n'--proxy' 'http://h:1'\n"));
}

// No config file of the user's or the system's is read, with a file of the program's or without.
TEST(EngineConfigArguments, NameTheFileInTheEnginesOwnWayAndNoOther)
{
    EXPECT_EQ(EngineConfigArguments(false, QStringLiteral("{A}.conf")),
              QStringLiteral(" --ignore-config --config-locations \"{A}.conf\" "));
    EXPECT_EQ(EngineConfigArguments(true, QStringLiteral("{A}.conf")),
              QStringLiteral(" --ignore-config --config-location \"{A}.conf\" "));
    EXPECT_EQ(EngineConfigArguments(false, QString()), QStringLiteral(" --ignore-config "));
    EXPECT_EQ(EngineConfigArguments(true, QString()), QStringLiteral(" --ignore-config "));
    EXPECT_EQ(SplitArguments(EngineVersionArguments()), QStringList({"--ignore-config", "--version"}));
}

TEST(SecretMaskOf, FindsTheSecretsOfSeparateArguments)
{
    const TSecretMask mask = SecretMaskOf(
        QStringList({QStringLiteral("-u"), QStringLiteral("me"), QStringLiteral("-p"), QStringLiteral("a \" b"),
                     QStringLiteral("--proxy"), QStringLiteral("http://bob:pa55@h:1")}));
    EXPECT_EQ(mask.Apply(QStringLiteral("me a \" b pa55 proxy")), QStringLiteral("******** ******** ******** proxy"));
    EXPECT_EQ(SecretMaskOf(QStringList({QStringLiteral("--proxy"), QStringLiteral("http://h:1")})), TSecretMask());
}

} // namespace

namespace {

// What the engine may print of an account while it talks to a proxy or a site that asks for one:
// the link, the percent-encoded password, the Basic authorization. Every spelling is hidden.
TEST(MaskSecrets, AnAccountIsHiddenInEverySpellingATrafficLineHolds)
{
    const QStringList options = {"--proxy", "http://bob:pa ss%21@proxy.example:3128"};
    TSecretMask mask = SecretMaskOf(options);
    mask.Add(SecretMaskOf(QStringLiteral(" -f 18 \"https://alice:s3cr%2Ft@site.example/watch?v=1\"")));
    const QString proxyBasic = QString::fromLatin1(QByteArray("bob:pa ss!").toBase64());
    const QString linkBasic = QString::fromLatin1(QByteArray("alice:s3cr/t").toBase64());
    const QString lines[] = {
        QStringLiteral("[debug] Proxy map: {'all': 'http://bob:pa ss%21@proxy.example:3128'}"),
        QStringLiteral("send: b'CONNECT site.example:443 HTTP/1.1\\r\\nProxy-Authorization: Basic ") + proxyBasic +
            QStringLiteral("\\r\\n'"),
        QStringLiteral("Proxy-Authorization: Basic ") + proxyBasic.left(proxyBasic.indexOf('=')),
        QStringLiteral("header: Authorization: Basic ") + linkBasic,
        QStringLiteral("password=pa%20ss%21 and pa+ss%21 and pa ss!"),
        QStringLiteral("GET https://alice:s3cr%2Ft@site.example/ and s3cr/t"),
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QString masked = mask.Apply(line);
        for (const QString& secret : {QStringLiteral("pa ss"), QStringLiteral("pa%20ss"), QStringLiteral("pa+ss"),
                                      QStringLiteral("s3cr"), proxyBasic.left(12), linkBasic.left(12)})
            EXPECT_FALSE(masked.contains(secret)) << masked.toStdString();
        EXPECT_TRUE(masked.contains(kSecretMask)) << masked.toStdString();
    }
    EXPECT_EQ(mask.Apply(QStringLiteral("[download] 100% of 2.00MiB")), QStringLiteral("[download] 100% of 2.00MiB"));
}

// The engine's spellings of its secret options are the engine's alone: ffmpeg's -preset and
// -pix_fmt stay as they are in a conversion's command.
TEST(MaskSecrets, AnFFmpegStepIsShownAsItIs)
{
    TCommandLineItem ffmpeg;
    ffmpeg.Backend = bkffmpeg;
    ffmpeg.Cmd = QStringLiteral(" -i \"in.mp4\" -c:v libx264 -preset medium -pix_fmt yuv420p \"out.mp4\"");
    EXPECT_EQ(ffmpeg.Shown(), ffmpeg.Cmd);
    EXPECT_EQ(ffmpeg.SecretMask().Apply(QStringLiteral("medium yuv420p")), QStringLiteral("medium yuv420p"));

    TCommandLineItem engine;
    engine.Cmd = QStringLiteral(" -p \"pw123456\" \"https://h/v\"");
    EXPECT_EQ(engine.Shown(), QStringLiteral(" -p \"********\" \"https://h/v\""));
    EXPECT_EQ(engine.SecretMask().Apply(QStringLiteral("pw123456")), kSecretMask);
}

} // namespace

namespace {

// A link goes to the engine as one argument, after "--" when it looks like an option, and without
// data the engine would read out of it.
TEST(LinkArgument, ALinkIsOneArgumentWithoutSmuggledData)
{
    EXPECT_EQ(SplitArguments(LinkArgument(QStringLiteral("https://h/v?a=1&b=\"2 3\""))),
              QStringList{QStringLiteral("https://h/v?a=1&b=\"2 3\"")});
    EXPECT_EQ(SplitArguments(LinkArgument(QStringLiteral("-o x"))), QStringList({"--", "-o x"}));
    EXPECT_EQ(SplitArguments(LinkArgument(QStringLiteral(
                  "https://h/v#__youtubedl_smuggle=%7B%22http_headers%22%3A%7B%22X%22%3A%22y%22%7D%7D"))),
              QStringList{QStringLiteral("https://h/v")});
}

} // namespace
