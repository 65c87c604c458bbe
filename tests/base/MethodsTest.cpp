#include "base/Utils.Methods.h"
#include "common/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

TEST(Methods, FormatFileSize)
{
    const struct {
        qint64 Bytes;
        const char* Text;
    } cases[] = {
        {0, "0 Byte"},
        {1024, "1024 Byte"},
        {1025, "1.00 KB"},
        {1048576, "1024.00 KB"},
        {1048577, "1.00 MB"},
        {1073741825, "1.00 GB"},
        {5368709120, "5.00 GB"},
        {(qint64(1) << 40) + 1, "1.00 TB"},
        {(qint64(3) << 39), "1.50 TB"},
        {(qint64(1) << 50), "1024.00 TB"},
        {(qint64(1) << 50) + 1, "1.00 PB"},
        {(qint64(1) << 60) + 1, "1.00 EB"},
        {-5, "-5 Byte"},
    };
    QLocale::setDefault(QLocale::c());
    for (const auto& c : cases)
        EXPECT_EQ(FormatFileSize(c.Bytes), QLatin1String(c.Text)) << c.Bytes;
    // The user's decimal separator, without digit grouping.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFileSize(1536 * 1024), QStringLiteral("1,50 MB"));
    EXPECT_EQ(FormatFileSize(1048576), QStringLiteral("1024,00 KB"));
    QLocale::setDefault(QLocale::c());
}

TEST(Methods, SecondsToTimeStr)
{
    const struct {
        qint64 Seconds;
        const char* Text;
    } cases[] = {{-5, "00:00:00"},   {0, "00:00:00"},     {59, "00:00:59"},      {60, "00:01:00"},
                 {3661, "01:01:01"}, {86400, "24:00:00"}, {360000, "100:00:00"}, {35999, "09:59:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(SecondsToTimeStr(c.Seconds), QLatin1String(c.Text)) << c.Seconds;
}

TEST(Methods, MakeValidFileNameReplacesExactlyNineCharacters)
{
    EXPECT_EQ(MakeValidFileName(QStringLiteral("a/b:c?")), QStringLiteral("a_b_c_"));
    EXPECT_EQ(MakeValidFileName(QStringLiteral("\"*/:<>?\\|")), QStringLiteral("_________"));
    EXPECT_EQ(MakeValidFileName(QStringLiteral("tab\there.mp4")), QStringLiteral("tab\there.mp4"));
    EXPECT_EQ(MakeValidFileName(QStringLiteral("Ünïcödé — 日本 'x' (1)")), QStringLiteral("Ünïcödé — 日本 'x' (1)"));
}

TEST(Methods, IsLinkIsACaseSensitivePrefixTest)
{
    const struct {
        const char* Text;
        bool Link;
    } cases[] = {{"https://example.com", true},
                 {"http://example.com", true},
                 {"www", true},
                 {"wwwhatever", true},
                 {"HTTPS://example.com", false},
                 {" https://example.com", false},
                 {"ftp://example.com", false},
                 {"", false},
                 {"Www.example.com", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLink(QString::fromUtf8(c.Text)), c.Link) << c.Text;
}

TEST(Methods, IsLinkOnSiteComparesSchemeAndHostNotText)
{
    const QString site = QStringLiteral("https://www.norvan.example.com");
    const struct {
        const char* Link;
        bool OnSite;
    } cases[] = {{"https://www.norvan.example.com/download", true},
                 {"http://www.norvan.example.com/", true},
                 {"HTTPS://WWW.NORVAN.EXAMPLE.COM/x", true},
                 {"https://www.norvan.example.com:8443/x", true},
                 {"https://www.norvan.example.com", true},
                 // Text that begins like the site but names another host.
                 {"https://www.norvan.example.com@evil.example/", false},
                 {"https://www.norvan.example.com.evil.example/", false},
                 {"https://www.norvan.example.comevil.example/", false},
                 {"http://evil.example/www.norvan.example.com", false},
                 // Other schemes, and links without a host.
                 {"file:///etc/passwd", false},
                 {"file://www.norvan.example.com/etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"ftp://www.norvan.example.com/x", false},
                 {"/download", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLinkOnSite(QUrl(QString::fromUtf8(c.Link)), site), c.OnSite) << c.Link;
    // A site address without a host makes nothing a link on it.
    EXPECT_FALSE(IsLinkOnSite(QUrl(QStringLiteral("https://x.example/")), QString()));
    EXPECT_FALSE(IsLinkOnSite(QUrl(QStringLiteral("file:///x")), QStringLiteral("file:///")));
}

TEST(Methods, RemoveUrlQuery)
{
    EXPECT_EQ(RemoveUrlQuery(QStringLiteral("a?b?c")), QStringLiteral("a"));
    EXPECT_EQ(RemoveUrlQuery(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(RemoveUrlQuery(QStringLiteral("https://i.example/vi/x/hq.jpg?sqp=1")),
              QStringLiteral("https://i.example/vi/x/hq.jpg"));
}

TEST(Methods, TextToCodeParsersCompareTheWholeText)
{
    const struct {
        const char* Text;
        TFileType FileType;
        TTempOutputFormat TempFormat;
    } cases[] = {{"0", ftAudio, tofMp4},     {"1", ftVideo, tofWebm},    {"2", ftVideoAudio, tofM4a},
                 {"3", ftUnknown, tofOpus},  {"4", ftUnknown, tof3gp},   {"5", ftUnknown, tofNone},
                 {" 1", ftUnknown, tofNone}, {"01", ftUnknown, tofNone}, {"", ftUnknown, tofNone},
                 {"-1", ftUnknown, tofNone}, {"1 ", ftUnknown, tofNone}};
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFileType(QLatin1String(c.Text)), c.FileType) << c.Text;
        EXPECT_EQ(StrToTempOutputFormat(QLatin1String(c.Text)), c.TempFormat) << c.Text;
    }
}

TEST(Methods, GuidAndTimeStampShapes)
{
    const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> guids;
    for (int i = 0; i < 100; ++i) {
        const QString g = CreateGuidStr();
        EXPECT_TRUE(guid.match(g).hasMatch()) << g.toStdString();
        guids.insert(g);
    }
    EXPECT_EQ(guids.size(), 100);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d$"))
                    .match(GetTimeStamp())
                    .hasMatch());
}

TEST(Methods, FileHashAndSize)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("files"));
    WriteFile(folder + QStringLiteral("/abc"), "abc");
    WriteFile(folder + QStringLiteral("/empty"), "");
    EXPECT_EQ(GetFileMD5(folder + QStringLiteral("/abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(GetFileMD5(folder + QStringLiteral("/empty")), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(GetFileSize(folder + QStringLiteral("/abc")), 3);
    EXPECT_THROW(GetFileMD5(folder + QStringLiteral("/missing")), EFileError);
    EXPECT_THROW(GetFileSize(folder + QStringLiteral("/missing")), EFileError);
}

TEST(Methods, BuildNumberOnlyForTheRunningProgram)
{
    EXPECT_FALSE(GetFileBuildNumber(QCoreApplication::applicationFilePath()).isEmpty());
    EXPECT_TRUE(GetFileBuildNumber(QStringLiteral(NORVAN_OUTPUT_DIR "/langs.txt")).isEmpty());
    EXPECT_TRUE(GetFileBuildNumber(QStringLiteral("/no/such/file")).isEmpty());
}

// Whatever brings a link, the engine reads no data of its own out of it.
TEST(Methods, ALinkCarriesNoDataForTheEngine)
{
    const struct {
        const char* Link;
        const char* Kept;
    } cases[] = {
        {"https://site/watch?v=1", "https://site/watch?v=1"},
        {"https://site/watch?v=1#t=30", "https://site/watch?v=1#t=30"},
        {"https://site/watch?v=1#__youtubedl_smuggle=%7B%22force_videoid%22%3A%22x%22%7D", "https://site/watch?v=1"},
        {"https://site/watch?v=1#t=3#__youtubedl_smuggle=%7B%7D", "https://site/watch?v=1"},
        {"https://site/w?v=1#__youtubedlx#__youtubedl_smuggle?%7B%7D", "https://site/w?v=1"},
        {"https://site/w?__youtubedl_smuggle=1#x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        EXPECT_EQ(WithoutSmuggledData(QString::fromUtf8(c.Link)), QString::fromUtf8(c.Kept));
    }
}
