/*
 * Checks the file of subscriptions. Write produces plain ASCII JSON that starts with a kind and a
 * version. Read restores the user's choices and resets what checking found: id, baseline, new
 * count, last error and last check. Parse refuses a whole input that is malformed, of another kind
 * or version, too large, too deep or too long, and leaves the output empty with a fixed message.
 * In a valid file, unusable entries are skipped and counted in a notice, and out-of-range
 * intervals are clamped.
 */
#include "maintenance/Exim.Subscriptions.h"

#include "common/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The first subscription sets every field, the checking state included. The second keeps most
// defaults and sets the remaining flags, so each choice is covered.
std::vector<TSubscription> Sample()
{
    TSubscription one;
    one.Id = 7;
    one.Link = QStringLiteral("https://www.youtube.example/@one/videos");
    one.Title = QStringLiteral("Ünïcode — channel \"one\"");
    one.PresetId = QStringLiteral("audio-only");
    one.IntervalSeconds = 6 * 3600;
    one.DownloadAtOnce = true;
    one.TakeShorts = true;
    // What the looks found is not written.
    one.Baselined = true;
    one.NewCount = 4;
    one.LastError = QStringLiteral("an error");
    one.LastCheck = QDateTime::currentDateTimeUtc();
    TSubscription two;
    two.Link = QStringLiteral("http://127.0.0.1:8080/feeds/podcast.xml");
    two.TakeLivestreams = true;
    two.NewestLast = true;
    return {one, two};
}

TEST(EximSubscriptions, AFileWrittenReadsBackWithTheUsersChoicesAlone)
{
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("exim")) + QStringLiteral("/subscriptions.json");
    QString error;
    ASSERT_TRUE(TSubscriptionsFile::Write(path, Sample(), error)) << error.toStdString();
    const QByteArray text = ReadFile(path);
    // Plain ASCII, readable and versioned.
    for (const char c : text)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "no byte beyond ASCII";
    EXPECT_TRUE(text.contains("\\u00dcn\\u00efcode")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("{\n  \"kind\": \"norvan-subscriptions\",\n  \"version\": 1,")) << text.toStdString();
    // The last error is checking state, so its text must not reach the file.
    EXPECT_FALSE(text.contains("an error"));

    std::vector<TSubscription> read;
    QString notice;
    ASSERT_TRUE(TSubscriptionsFile::Read(path, read, error, notice)) << error.toStdString();
    EXPECT_EQ(notice, QString());
    ASSERT_EQ(read.size(), 2u);
    std::vector<TSubscription> expected = Sample();
    for (TSubscription& item : expected) {
        // A subscription read is a new one: its looks begin anew.
        item.Id = 0;
        item.Baselined = false;
        item.NewCount = 0;
        item.LastError.clear();
        item.LastCheck = QDateTime();
    }
    EXPECT_EQ(read[0], expected[0]);
    EXPECT_EQ(read[1], expected[1]);
}

TEST(EximSubscriptions, FilesFromOutsideAreReadWithinLimitsOrRefusedWhole)
{
    const QByteArray head = "{\"kind\": \"norvan-subscriptions\", \"version\": 1, \"subscriptions\": ";
    // The loop runs from 0 to the limit inclusive, giving kMaxSubscriptions + 1 entries, one more
    // than Parse accepts.
    QByteArray many = head + "[";
    for (int i = 0; i <= TSubscriptionsFile::kMaxSubscriptions; ++i)
        many += (i ? "," : "") + QByteArray("{\"link\": \"https://s/") + QByteArray::number(i) + "\"}";
    many += "]}";
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        QString Error;
    };
    // Each case must be refused whole. Several faults share one message, while version faults and
    // the count limit get their own. "Too deep" nests 20 arrays inside the list, and "too many
    // values" gives one entry kMaxJsonValues + 1 numbers.
    const TCase cases[] = {
        {"empty", QByteArray(), QStringLiteral("It is no file of subscriptions.")},
        {"no JSON", QByteArray("link=https://s/one"), QStringLiteral("It is no file of subscriptions.")},
        {"cut off", head + "[{\"link\": \"https://s/1\"", QStringLiteral("It is no file of subscriptions.")},
        {"a list", QByteArray("[{\"link\": \"https://s/1\"}]"), QStringLiteral("It is no file of subscriptions.")},
        {"another file", QByteArray("{\"kind\": \"presets\", \"version\": 1, \"subscriptions\": []}"),
         QStringLiteral("It is no file of subscriptions.")},
        {"no version", QByteArray("{\"kind\": \"norvan-subscriptions\", \"subscriptions\": []}"),
         QStringLiteral("It names no version.")},
        {"a version in words",
         QByteArray("{\"kind\": \"norvan-subscriptions\", \"version\": \"1\", \"subscriptions\": []}"),
         QStringLiteral("It names no version.")},
        {"a newer version", QByteArray("{\"kind\": \"norvan-subscriptions\", \"version\": 2, \"subscriptions\": []}"),
         QStringLiteral("It was written by a newer version of the program.")},
        {"no list", QByteArray("{\"kind\": \"norvan-subscriptions\", \"version\": 1, \"subscriptions\": {}}"),
         QStringLiteral("It is no file of subscriptions.")},
        {"too many", many, QStringLiteral("It holds more than 1000 subscription(s).")},
        {"too deep", head + "[" + QByteArray(20, '[') + QByteArray(20, ']') + "]}",
         QStringLiteral("It holds more, or deeper, than a file of subscriptions does.")},
        {"too many values",
         head + "[{\"link\": \"https://s/1\", \"x\": [" +
             QByteArray("0,").repeated(TSubscriptionsFile::kMaxJsonValues) + "0]}]}",
         QStringLiteral("It holds more, or deeper, than a file of subscriptions does.")},
        {"too large", QByteArray(TSubscriptionsFile::kMaxFileBytes + 1, ' '),
         QStringLiteral("It is no file of subscriptions.")},
    };
    for (const TCase& c : cases) {
        std::vector<TSubscription> read;
        QString error;
        QString notice;
        // Bytes go straight to Parse, so only their content decides, and no partial list may
        // remain.
        EXPECT_FALSE(TSubscriptionsFile::Parse(c.Bytes, read, error, notice)) << c.Name;
        EXPECT_EQ(error, c.Error) << c.Name;
        EXPECT_TRUE(read.empty()) << c.Name;
    }

    // Read from a file, the size is known before the text: a large file is not read whole.
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("exim")) + QStringLiteral("/large.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing to 2 GiB gives a file whose size alone exceeds the limit, and Read must report
        // the 1024 KB bound.
        ASSERT_TRUE(file.resize(qint64(2) << 30));
    }
    std::vector<TSubscription> read;
    QString error;
    QString notice;
    EXPECT_FALSE(TSubscriptionsFile::Read(path, read, error, notice));
    EXPECT_TRUE(error.contains(QStringLiteral("is larger than 1024 KB"))) << error.toStdString();
    QFile::remove(path);
    // Once the file is removed, the same path gives a different error: it cannot be read.
    EXPECT_FALSE(TSubscriptionsFile::Read(path, read, error, notice));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be read"))) << error.toStdString();
}

TEST(EximSubscriptions, EntriesThatAreNoSubscriptionsAreLeftOutAndNamed)
{
    // Of the seven entries, three are kept: the good link, the www link and the negative interval.
    // Four are left out: the javascript link, the textual shorts flag, the entry without a link
    // and the bare string. Unknown keys at both levels are ignored.
    const QByteArray text =
        R"json({"kind": "norvan-subscriptions", "version": 1, "unknown": [1, 2], "subscriptions": [
        {"link": "https://s/good", "title": "A\u0007title\nwith breaks", "intervalMinutes": 5, "extra": true},
        {"link": "javascript:alert(1)"},
        {"link": "https://s/kinds", "shorts": "yes"},
        {"title": "no link"},
        "a text",
        {"link": "  www.s.example/www  ", "intervalMinutes": 9999999999999999999, "presetId": null},
        {"link": "https://s/negative", "intervalMinutes": -5}
    ]})json";
    std::vector<TSubscription> read;
    QString error;
    QString notice;
    ASSERT_TRUE(TSubscriptionsFile::Parse(text, read, error, notice)) << error.toStdString();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].Link, QStringLiteral("https://s/good"));
    // A control character and a line break in the title each become one space.
    EXPECT_EQ(read[0].Title, QStringLiteral("A title with breaks"));
    // Intervals out of bounds are bounded.
    EXPECT_EQ(read[0].IntervalSeconds, TSubscription::kMinIntervalSeconds);
    EXPECT_EQ(read[1].Link, QStringLiteral("https://www.s.example/www"));
    // A number too large for any integer still clamps to the maximum instead of dropping the
    // entry, and a null preset reads as empty.
    EXPECT_EQ(read[1].IntervalSeconds, TSubscription::kMaxIntervalSeconds);
    EXPECT_EQ(read[1].PresetId, QString());
    EXPECT_EQ(read[2].IntervalSeconds, TSubscription::kMinIntervalSeconds);
    // The notice counts the skipped entries and names the reason for the last one, here the bare
    // string.
    EXPECT_EQ(notice, QStringLiteral("4 entry(s) of the file were left out, the last because an entry is no object."));
}

} // namespace
