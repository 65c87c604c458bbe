#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.Encoding.h"
#include "common/HardArgumentValues.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodingCommandline, FillsThePlaceholdersOfATemplate)
{
    struct TCase {
        QString Pattern;
        QString Input;
        QString Output;
        QString Subtitle;
        QString Expected;
    };
    const QList<TCase> cases = {
        {" -y -i %INPUT% -vn %OUTPUT%", "/t/a.mp4", "/t/b.mp3", "", " -y -i \"/t/a.mp4\" -vn \"/t/b.mp3\""},
        {" -i %INPUT% -i %INPUT% %OUTPUT%", "/t/a", "/t/b", "", " -i \"/t/a\" -i \"/t/a\" \"/t/b\""},
        {" -i %input% %Output%", "/t/a", "/t/b", "", " -i %input% %Output%"},
        {" -i %INPUT% %SUBTITLE% %OUTPUT%", "/t/a", "/t/b", "", " -i \"/t/a\"  \"/t/b\""},
        {" -i %INPUT% %SUBTITLE% %OUTPUT%", "/t/a", "/t/b", "-c:s mov_text", " -i \"/t/a\" -c:s mov_text \"/t/b\""},
        {" -i %INPUT% -f null -", "/t/a", "/t/b", "", " -i \"/t/a\" -f null -"},
        {"", "/t/a", "/t/b", "", ""},
        {" %%INPUT%%", "/t/a", "/t/b", "", " %\"/t/a\"%"},
        // What a replacement put in is not searched again.
        {" -i %INPUT% %OUTPUT%", "/t/%OUTPUT%/a", "/t/%SUBTITLE%b", "x", " -i \"/t/%OUTPUT%/a\" \"/t/%SUBTITLE%b\""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TEncodingCommandline().Generate(c.Input, c.Output, c.Pattern, c.Subtitle), c.Expected)
            << c.Pattern.toStdString();
}

TEST(EncodingCommandline, APathIsAlwaysExactlyOneArgument)
{
    for (const QString& value : kHardValues) {
        const QString input = QStringLiteral("/tmp/") + value + QStringLiteral(".mp4");
        const QString output = value + QStringLiteral("%INPUT%.mp3");
        const QString cmd =
            TEncodingCommandline().Generate(input, output, QStringLiteral(" -y -i %INPUT% -vn %OUTPUT%"), QString());
        EXPECT_EQ(SplitArguments(cmd),
                  QStringList({QStringLiteral("-y"), QStringLiteral("-i"), input, QStringLiteral("-vn"), output}))
            << value.toStdString();
    }
}

} // namespace
