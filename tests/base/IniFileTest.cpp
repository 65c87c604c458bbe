#include "base/Utils.IniFile.h"
#include "common/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString NewIni(const QByteArray& Content)
{
    const QString path = TTestEnvironment::NewFolder(QStringLiteral("ini")) + QStringLiteral("/settings.ini");
    WriteFile(path, Content);
    return path;
}

} // namespace

TEST(IniFile, EditsInPlaceKeepingPlacesUnknownLinesAndLineEnds)
{
    const QString path = NewIni("; comment\r\n[General]\r\nB=2\r\ngarbage line\r\nA=1\r\n\r\n[User]\r\nName=x\r\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.WriteString(QStringLiteral("General"), QStringLiteral("A"), QStringLiteral("10"));
    ini.WriteString(QStringLiteral("General"), QStringLiteral("C"), QStringLiteral("3"));
    ini.WriteString(QStringLiteral("Other"), QStringLiteral("D"), QStringLiteral("4"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(path), QByteArray("; comment\r\n[General]\r\nB=2\r\ngarbage line\r\nA=10\r\nC=3\r\n\r\n"
                                         "[User]\r\nName=x\r\n[Other]\r\nD=4\r\n"));
}

TEST(IniFile, ALineStartingWithASecondByteOrderMarkKeepsItsPlaceAndItsKeys)
{
    // Two files joined into one: the second one's mark stands at the start of its first line; a
    // file saved twice with a mark starts with two of them.
    const QString path = NewIni("\xEF\xBB\xBF\xEF\xBB\xBF[General]\nProxy=\n\xEF\xBB\xBF[User]\nUserName=me\n"
                                "\xEF\xBB\xBFPassword=x\n\xEF\xBB\xBFName=caf\xE9\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadString(QStringLiteral("User"), QStringLiteral("UserName"), QString()), QStringLiteral("me"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("User"), QStringLiteral("Password"), QString()), QStringLiteral("x"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("General"), QStringLiteral("UserName")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("General"), QStringLiteral("Proxy")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("User"), QStringLiteral("Name"), QString()), QStringLiteral("caf\u00E9"))
        << "a Latin-1 line behind a mark";
    ini.WriteString(QStringLiteral("User"), QStringLiteral("UserName"), QStringLiteral("you"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadFile(path), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[General]\nProxy=\n\xEF\xBB\xBF[User]\nUserName=you\n"
                                         "\xEF\xBB\xBFPassword=x\n\xEF\xBB\xBFName=caf\xE9\n"));
}

TEST(IniFile, CarriageReturnsAtALinesEndDoNotChangeTheFilesLineEnds)
{
    // A last line without line end that ends in carriage returns, in a file of LF lines.
    const QString path = NewIni("[General]\nA=1\nB=2\r\r");
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        TIniFile ini(path);
        ASSERT_TRUE(ini.Load());
        EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("B"), QString()), QStringLiteral("2"));
        ASSERT_TRUE(ini.Save());
        EXPECT_EQ(ReadFile(path), QByteArray("[General]\nA=1\nB=2\n"));
    }
}

TEST(IniFile, ReadsWithoutRegardToCaseAndTheFirstOfDuplicates)
{
    const QString path = NewIni("\xEF\xBB\xBF[general]\nproxy=\nCount=7\ncount=8\nBad=yes\nNeg=-3\nSpaced = v a l \n"
                                "[GENERAL]\nLate=1");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("General"), QStringLiteral("Proxy")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("Proxy"), QStringLiteral("default")), QString());
    EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("Missing"), QStringLiteral("default")),
              QStringLiteral("default"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("General"), QStringLiteral("COUNT"), 0), 7);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("General"), QStringLiteral("Bad"), 42), 42);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("General"), QStringLiteral("Neg"), 0), -3);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("General"), QStringLiteral("Bad"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("General"), QStringLiteral("Bad"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("General"), QStringLiteral("Count"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("Spaced"), {}), QStringLiteral("v a l"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("General"), QStringLiteral("Late"), {}), QStringLiteral("1"));

    // A byte-order mark and the missing final line end do not disturb a rewrite.
    ini.WriteInteger(QStringLiteral("general"), QStringLiteral("count"), 9);
    ASSERT_TRUE(ini.Save());
    const QByteArray saved = ReadFile(path);
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[general]\nproxy=\nCount=9\ncount=8\n")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("[GENERAL]\nLate=1\n"));
}

TEST(IniFile, ValuesSurviveUnicodePathsAndCannotBreakTheLineStructure)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("ünï 日本 \"q\""));
    const QString path = folder + QStringLiteral("/neu/settings.ini");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    const QString value = QStringLiteral("C:\\Users\\Zoë\\Видео\\日本 \"x\"");
    ini.WriteString(QStringLiteral("General"), QStringLiteral("OutputFolderPath"), value);
    ini.WriteString(QStringLiteral("General"), QStringLiteral("Proxy"), QStringLiteral("a\r\n[User]\nPassword=evil"));
    ASSERT_TRUE(ini.Save());

    TIniFile again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.ReadString(QStringLiteral("General"), QStringLiteral("OutputFolderPath"), {}), value);
    EXPECT_FALSE(again.ValueExists(QStringLiteral("User"), QStringLiteral("Password")));
    EXPECT_TRUE(again.ReadString(QStringLiteral("General"), QStringLiteral("Proxy"), {}).startsWith(QLatin1Char('a')));
}

TEST(IniFile, OwnerOnlyFilesAndFailedSavesLeaveTheOldFile)
{
    const QString path = NewIni("[General]\nA=1\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.SetOwnerOnly(true);
    ini.WriteString(QStringLiteral("General"), QStringLiteral("A"), QStringLiteral("2"));
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    // A target that cannot be replaced reports the failure and keeps what was there.
    const QString blocked = TTestEnvironment::NewFolder(QStringLiteral("blocked")) + QStringLiteral("/settings.ini");
    WriteFile(blocked + QStringLiteral("/inside"), "x");
    TIniFile onFolder(blocked);
    onFolder.WriteString(QStringLiteral("General"), QStringLiteral("A"), QStringLiteral("1"));
    QString error;
    EXPECT_FALSE(onFolder.Save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(blocked + QStringLiteral("/inside")));
}
