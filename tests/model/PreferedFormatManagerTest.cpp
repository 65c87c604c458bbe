#include "base/Utils.Methods.h"
#include "common/TestEnvironment.h"
#include "model/Manager.PreferedFormat.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class PreferedOrder : public ::testing::Test {
protected:
    void SetUp() override { FPath = TTestEnvironment::NewFolder(QStringLiteral("pref")) + "/pref.dat"; }

    QList<qint32> LoadFrom(const QByteArray& Content)
    {
        WriteFile(FPath, Content);
        TPreferedFormatManager manager(FPath);
        manager.Load({});
        return manager.Indexes();
    }

    QString FPath;
};

TEST_F(PreferedOrder, ReadsTheIntegerLinesAndSkipsTheRestWithoutRewriting)
{
    const QByteArray content = "5\r\nx\r\n\r\n-2\r\n";
    EXPECT_EQ(LoadFrom(content), QList<qint32>({5, -2}));
    EXPECT_EQ(ReadFile(FPath), content);
}

TEST_F(PreferedOrder, EachLineIsConvertedAsAStoredInteger)
{
    struct TCase {
        const char* Line;
        bool Accepted;
        qint32 Value;
    };
    const TCase cases[] = {
        {"7", true, 7},
        {"  7", true, 7},
        {"+7", true, 7},
        {"-0", true, 0},
        {"$1F", true, 31},
        {"0x1f", true, 31},
        {"0X10", true, 16},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"$100000000", false, 0},
        {"7 ", false, 0},
        {"\t7", false, 0},
        {"1e3", false, 0},
        {"3.0", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"-", false, 0},
        {"--7", false, 0},
        {"\xD9\xA3", false, 0}, // an Arabic-Indic digit three
        {"junk", false, 0},
    };
    for (const TCase& c : cases) {
        const QList<qint32> expected = c.Accepted ? QList<qint32>({c.Value, 9}) : QList<qint32>({9});
        EXPECT_EQ(LoadFrom(QByteArray(c.Line) + "\r\n9\r\n"), expected) << "line '" << c.Line << "'";
    }
}

TEST_F(PreferedOrder, LinesEndAtCrLfOrCrLf)
{
    EXPECT_EQ(LoadFrom("1\n2\r3\r\n4"), QList<qint32>({1, 2, 3, 4}));
    EXPECT_EQ(LoadFrom("\xEF\xBB\xBF"
                       "8\r\n"),
              QList<qint32>({8}))
        << "a byte-order mark is not part of the entry";
    EXPECT_EQ(LoadFrom(""), QList<qint32>());
}

TEST_F(PreferedOrder, AMissingFileIsSeededFromTheTemporaryFormatsAndWritten)
{
    TPreferedFormatManager empty(FPath);
    empty.Load({});
    EXPECT_TRUE(empty.Indexes().isEmpty());
    ASSERT_TRUE(QFileInfo::exists(FPath));
    EXPECT_EQ(ReadFile(FPath), QByteArray());

    QFile::remove(FPath);
    TPreferedFormatManager seeded(FPath);
    seeded.Load({TTempFormat{3, "a", {}}, TTempFormat{-1, "b", {}}, TTempFormat{2, "c", {}}});
    EXPECT_EQ(seeded.Indexes(), QList<qint32>({3, -1, 2}));
    EXPECT_EQ(ReadFile(FPath), QByteArray("3\r\n-1\r\n2\r\n"));
}

TEST_F(PreferedOrder, ExchangeSwapsAndRewritesTheFileAtOnce)
{
    WriteFile(FPath, "3\n1\n2");
    TPreferedFormatManager manager(FPath);
    manager.Load({});
    manager.Exchange(0, 1);
    EXPECT_EQ(manager.Indexes(), QList<qint32>({1, 3, 2}));
    EXPECT_EQ(ReadFile(FPath), QByteArray("1\r\n3\r\n2\r\n"));

    EXPECT_THROW(manager.Exchange(1, 3), std::out_of_range);
    EXPECT_THROW(manager.Exchange(-1, 0), std::out_of_range);
    EXPECT_EQ(manager.Indexes(), QList<qint32>({1, 3, 2}));
    EXPECT_EQ(ReadFile(FPath), QByteArray("1\r\n3\r\n2\r\n"));
}

TEST_F(PreferedOrder, FilesThatCannotBeReadOrWrittenRaise)
{
    QDir().mkpath(FPath); // a folder where the file should be
    TPreferedFormatManager unreadable(FPath);
    EXPECT_THROW(unreadable.Load({}), EFileError);

    TPreferedFormatManager unwritable(FPath + "/missing/pref.dat");
    EXPECT_THROW(unwritable.Load({TTempFormat{1, "a", {}}}), EFileError);
}

} // namespace
