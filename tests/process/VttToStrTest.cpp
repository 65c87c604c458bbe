#include "common/TestEnvironment.h"
#include "maintenance/Utils.Methods.h"
#include "process/Utils.VttToStr.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kVtt = QStringLiteral(NORVAN_FIXTURES_DIR "/vtt/");

TEST(VttToStr, ConvertsTheFixturesToTheirExpectedSubRipText)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    for (const char* name : {"basic", "youtube-style", "cr-only"}) {
        SCOPED_TRACE(name);
        const QString destination = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".srt");
        TVttToStr(kVtt + QLatin1String(name) + QStringLiteral(".vtt"), destination).Convert();
        EXPECT_EQ(ReadFile(destination), ReadFile(kVtt + QLatin1String(name) + QStringLiteral(".srt")));
    }
}

TEST(VttToStr, WithoutALanguageLineNothingIsWritten)
{
    const QString destination = TTestEnvironment::NewFolder(QStringLiteral("vtt")) + QStringLiteral("/x.srt");
    TVttToStr(kVtt + QStringLiteral("no-language.vtt"), destination).Convert();
    EXPECT_FALSE(QFile::exists(destination));
    // An empty source neither.
    const QString empty = TTestEnvironment::NewFolder(QStringLiteral("vtt")) + QStringLiteral("/empty.vtt");
    WriteFile(empty, QByteArray());
    TVttToStr(empty, destination).Convert();
    EXPECT_FALSE(QFile::exists(destination));
}

TEST(VttToStr, ReplacesAnExistingDestination)
{
    const QString destination = TTestEnvironment::NewFolder(QStringLiteral("vtt")) + QStringLiteral("/x.srt");
    WriteFile(destination, QByteArray(5000, 'o'));
    TVttToStr(kVtt + QStringLiteral("basic.vtt"), destination).Convert();
    EXPECT_EQ(ReadFile(destination), ReadFile(kVtt + QStringLiteral("basic.srt")));
}

TEST(VttToStr, UnreadableSourceOrUnwritableDestinationRaises)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    EXPECT_THROW(TVttToStr(folder + QStringLiteral("/missing.vtt"), folder + QStringLiteral("/x.srt")).Convert(),
                 EFileError);
    EXPECT_THROW(
        TVttToStr(kVtt + QStringLiteral("basic.vtt"), folder + QStringLiteral("/no/such/folder/x.srt")).Convert(),
        EFileError);
}

} // namespace
