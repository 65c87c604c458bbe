/*
 * Checks TVttToStr, which turns a WebVTT file into SubRip text, by running Convert on each input
 * and comparing the written bytes. Fixture files must match their expected .srt byte for byte.
 * Text that is not WebVTT leaves no destination file at all. A header without a following blank
 * line gives a file holding only the UTF-8 byte order mark. A missing source or a missing
 * destination folder throws EFileError.
 */
#include "base/Utils.Methods.h"
#include "common/TestEnvironment.h"
#include "process/Utils.VttToStr.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString kVtt = QStringLiteral(NORVAN_FIXTURES_DIR "/vtt/");

TEST(VttToStr, ConvertsTheFixturesToTheirExpectedSubRipText)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    // With a "Language" line in the header, and without one (most sites): the header block goes
    // either way, also when a cue line begins with "Language".
    for (const char* name : {"basic", "youtube-style", "cr-only", "no-language", "header-lines"}) {
        SCOPED_TRACE(name);
        const QString destination = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".srt");
        // Each fixture "name.vtt" is converted next to nothing else in a fresh folder and checked
        // against its sibling "name.srt".
        TVttToStr(kVtt + QLatin1String(name) + QStringLiteral(".vtt"), destination).Convert();
        EXPECT_EQ(ReadFile(destination), ReadFile(kVtt + QLatin1String(name) + QStringLiteral(".srt")));
    }
}

TEST(VttToStr, TextThatIsNotWebVttWritesNothing)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    const QString destination = folder + QStringLiteral("/x.srt");
    // The three inputs are an empty file, a cue with no WEBVTT header, and an HTML page.
    for (const QByteArray& text : {QByteArray(), QByteArray("00:00:01.000 --> 00:00:02.000\nNo header at all\n"),
                                   QByteArray("<html><body>Not found</body></html>\n\n")}) {
        SCOPED_TRACE(text.toStdString());
        const QString source = folder + QStringLiteral("/source.vtt");
        WriteFile(source, text);
        TVttToStr(source, destination).Convert();
        // The destination path is shared by all three inputs, so every one of them must leave it
        // uncreated.
        EXPECT_FALSE(QFile::exists(destination));
    }
}

TEST(VttToStr, BlankLinesBeforeTheHeaderArePassedOver)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    for (const QByteArray& header : {QByteArray("WEBVTT\nLanguage: en\n"), QByteArray("WEBVTT\n")}) {
        SCOPED_TRACE(header.toStdString());
        // The leading "\n \n" shows that a line holding only a space also counts as blank before
        // the header.
        WriteFile(folder + QStringLiteral("/source.vtt"), "\n \n" + header + "\n00:00:01.000 --> 00:00:02.000\nHi\n");
        TVttToStr(folder + QStringLiteral("/source.vtt"), folder + QStringLiteral("/x.srt")).Convert();
        // Cues are numbered from 1 and written with CRLF line ends after the byte order mark.
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/x.srt")),
                  QByteArray(kUtf8ByteOrderMark) + "1\r\n00:00:01.000 --> 00:00:02.000\r\nHi\r\n");
    }
}

TEST(VttToStr, AHeaderWithoutBlankLineGivesAnEmptyFile)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    for (const QByteArray& text : {QByteArray("WEBVTT\n"), QByteArray("WEBVTT\nLanguage: en\n")}) {
        SCOPED_TRACE(text.toStdString());
        WriteFile(folder + QStringLiteral("/source.vtt"), text);
        TVttToStr(folder + QStringLiteral("/source.vtt"), folder + QStringLiteral("/x.srt")).Convert();
        // Unlike non-WebVTT text, a bare header still creates the file, though with no cues in it.
        EXPECT_EQ(ReadFile(folder + QStringLiteral("/x.srt")), QByteArray(kUtf8ByteOrderMark));
    }
}

TEST(VttToStr, ReplacesAnExistingDestination)
{
    const QString destination = TTestEnvironment::NewFolder(QStringLiteral("vtt")) + QStringLiteral("/x.srt");
    // A leftover tail of 'o' bytes would break the comparison whenever the converted text is
    // shorter than 5000 bytes.
    WriteFile(destination, QByteArray(5000, 'o'));
    TVttToStr(kVtt + QStringLiteral("basic.vtt"), destination).Convert();
    EXPECT_EQ(ReadFile(destination), ReadFile(kVtt + QStringLiteral("basic.srt")));
}

TEST(VttToStr, UnreadableSourceOrUnwritableDestinationRaises)
{
    const QString folder = TTestEnvironment::NewFolder(QStringLiteral("vtt"));
    EXPECT_THROW(TVttToStr(folder + QStringLiteral("/missing.vtt"), folder + QStringLiteral("/x.srt")).Convert(),
                 EFileError);
    // The destination's folder chain does not exist, so Convert is expected to fail rather than
    // create it.
    EXPECT_THROW(
        TVttToStr(kVtt + QStringLiteral("basic.vtt"), folder + QStringLiteral("/no/such/folder/x.srt")).Convert(),
        EFileError);
}

} // namespace
