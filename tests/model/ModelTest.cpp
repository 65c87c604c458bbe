/*
 * Tests the model types. TInterfaceFormat guards its format selection, and CreateReference makes a
 * per-video entry that shares the catalogue's format list but keeps its own selected index. The
 * tests also cover TVideoInfo's selection and preselection over its references and subtitles, the
 * one-byte enums with their invalid marker, and TProgressData::Reset. MakeCatalogueEntry builds
 * catalogue entries with formats 'a', 'b' and 'c', which the tests wrap in references.
 */
#include "base/Utils.Methods.h"
#include "model/Types.ProgressData.h"
#include "model/Types.VideoInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

std::unique_ptr<TFormat> MakeFormat(const QString& Code, TFileType FileType)
{
    auto format = std::make_unique<TFormat>();
    format->SetFormatCode(Code);
    format->SetFileType(FileType);
    return format;
}

// A catalogue entry that owns three formats of the given kind.
TInterfaceFormat MakeCatalogueEntry(int Index, TFileType FileType)
{
    TInterfaceFormat entry;
    entry.SetIndex(Index);
    entry.SetText(QStringLiteral("Entry %1").arg(Index));
    // Only ftAudio gives iftAudio; both ftVideo and ftVideoAudio give iftVideo.
    entry.SetInterfaceFormatType(FileType == ftAudio ? iftAudio : iftVideo);
    for (const char* code : {"a", "b", "c"})
        entry.MutableAvailableFormats().push_back(MakeFormat(QLatin1String(code), FileType));
    return entry;
}

} // namespace

TEST(InterfaceFormat, FormatOutOfRangeFallsBackToFirstAndResetsIndex)
{
    TInterfaceFormat entry = MakeCatalogueEntry(1, ftVideo);
    // 7 and 3 lie past the last index 2, and -1 is below 0. Reading Format through the non-const
    // entry returns 'a' and also rewrites the stored index to 0.
    for (int index : {7, 3, -1}) {
        entry.SetSelectedFormatIndex(index);
        ASSERT_NE(entry.Format(), nullptr);
        EXPECT_EQ(entry.Format()->FormatCode(), QStringLiteral("a")) << index;
        EXPECT_EQ(entry.SelectedFormatIndex(), 0) << index;
    }
    entry.SetSelectedFormatIndex(2);
    EXPECT_EQ(entry.Format()->FormatCode(), QStringLiteral("c"));
    EXPECT_EQ(entry.SelectedFormatIndex(), 2);

    // With no formats there is nothing to fall back to, so Format returns null.
    TInterfaceFormat empty;
    EXPECT_EQ(empty.Format(), nullptr);
}

TEST(InterfaceFormat, ReadingThroughAConstEntryChangesNothing)
{
    TInterfaceFormat entry = MakeCatalogueEntry(1, ftVideo);
    // 7 is out of range. Read through the const reference below, Format still gives 'a', but the
    // stored 7 stays, unlike on the non-const path above.
    entry.SetSelectedFormatIndex(7);
    const TInterfaceFormat& shown = entry;
    ASSERT_NE(shown.Format(), nullptr);
    EXPECT_EQ(shown.Format()->FormatCode(), QStringLiteral("a"));
    EXPECT_EQ(entry.SelectedFormatIndex(), 7) << "a painting delegate must not change the row";
    EXPECT_EQ(static_cast<const TInterfaceFormat&>(TInterfaceFormat()).Format(), nullptr);
}

TEST(VideoInfo, SelectedFormatIsNoneOutsideTheList)
{
    TInterfaceFormat catalogue = MakeCatalogueEntry(4, ftVideo);
    TVideoInfo video;
    video.InterfaceFormats().push_back(
        std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(catalogue)));
    video.InterfaceFormats().push_back(
        std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(catalogue)));
    // Both -1 and 2 (one past the last of two) give null. Unlike TInterfaceFormat, there is no
    // fallback to the first entry.
    video.SetSelectedFormatIndex(-1);
    EXPECT_EQ(video.SelectedFormat(), nullptr);
    video.SetSelectedFormatIndex(2);
    EXPECT_EQ(video.SelectedFormat(), nullptr);
    video.SetSelectedFormatIndex(1);
    EXPECT_EQ(video.SelectedFormat(), video.InterfaceFormats()[1].get());
}

TEST(VideoInfo, SubtitleSupportFollowsTheFileTypeOfTheSelectedFormat)
{
    const struct {
        TFileType FileType;
        bool Supports;
    } cases[] = {{ftAudio, false}, {ftVideo, true}, {ftVideoAudio, true}};
    for (const auto& c : cases) {
        TInterfaceFormat catalogue = MakeCatalogueEntry(1, c.FileType);
        TVideoInfo video;
        video.InterfaceFormats().push_back(
            std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(catalogue)));
        // Only ftAudio turns subtitle support off; both video kinds keep it.
        video.SetSelectedFormatIndex(0);
        EXPECT_EQ(video.DoesSelectedFormatSupportSubtitles(), c.Supports) << int(c.FileType);
    }
}

TEST(VideoInfo, SelectedSubtiteCopiesOnlyAnEntryInRange)
{
    TVideoInfo video;
    video.Subtitles() = {TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()},
                         TSubtitleItem{QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")}};
    TSubtitleItem item;
    // The out-of-range indices 5 and -1 leave item equal to a default TSubtitleItem. Only index 1
    // fills it.
    video.SetSelectedSubtitleIndex(5);
    video.SelectedSubtite(item);
    EXPECT_EQ(item, TSubtitleItem{});
    video.SetSelectedSubtitleIndex(-1);
    video.SelectedSubtite(item);
    EXPECT_EQ(item, TSubtitleItem{});
    video.SetSelectedSubtitleIndex(1);
    video.SelectedSubtite(item);
    EXPECT_EQ(item.Code, QStringLiteral("en"));
    EXPECT_EQ(item.Format, QStringLiteral("vtt"));
}

TEST(VideoInfo, ReleasingAVideoLeavesTheCatalogueFormatsIntact)
{
    TInterfaceFormat catalogue = MakeCatalogueEntry(9, ftVideoAudio);
    const TFormat* first = catalogue.AvailableFormats().front().get();
    {
        TVideoInfo video;
        for (int i = 0; i < 3; ++i)
            video.InterfaceFormats().push_back(
                std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(catalogue)));
        video.InterfaceFormats()[0]->SetSelectedFormatIndex(1);
        // The reference's list is the same object as the catalogue's, so only the selected index
        // belongs to the reference.
        EXPECT_EQ(&video.InterfaceFormats()[0]->AvailableFormats(), &catalogue.AvailableFormats());
    }
    ASSERT_EQ(catalogue.AvailableFormats().size(), 3u);
    EXPECT_EQ(catalogue.AvailableFormats().front().get(), first);
    EXPECT_EQ(first->FormatCode(), QStringLiteral("a"));
    // The per-video selection never changed the catalogue's own.
    EXPECT_EQ(catalogue.SelectedFormatIndex(), 0);
}

TEST(VideoInfo, AFormatListOutlivesAReloadedCatalogueWhileAVideoRefersToIt)
{
    TVideoInfo video;
    {
        // The catalogue entry is destroyed at the end of this block, so the reference alone must
        // keep the format list alive.
        TInterfaceFormat catalogue = MakeCatalogueEntry(2, ftVideo);
        video.InterfaceFormats().push_back(
            std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(catalogue)));
    }
    ASSERT_NE(video.InterfaceFormats()[0]->Format(), nullptr);
    EXPECT_EQ(video.InterfaceFormats()[0]->Format()->FormatCode(), QStringLiteral("a"));
}

TEST(Enums, OneByteEachWithTheInvalidMarkerReadableSignedOrUnsigned)
{
    static_assert(sizeof(TFileType) == 1 && sizeof(TTempOutputFormat) == 1 && sizeof(TInterfaceFormatType) == 1);
    static_assert(sizeof(TBackend) == 1 && sizeof(TLogType) == 1 && sizeof(TVideoUIState) == 1);
    static_assert(sizeof(TDownloadState) == 1 && sizeof(TStateImg) == 1);
    // '3' and '5' fall outside their enums, giving ftUnknown and tofNone. Both are stored as the
    // all-ones byte, which reads as 255 unsigned and -1 signed.
    const TFileType fileType = StrToFileType(QStringLiteral("3"));
    const TTempOutputFormat tempFormat = StrToTempOutputFormat(QStringLiteral("5"));
    EXPECT_EQ(fileType, ftUnknown);
    EXPECT_EQ(tempFormat, tofNone);
    EXPECT_EQ(static_cast<std::uint8_t>(fileType), 255);
    EXPECT_EQ(static_cast<std::int8_t>(fileType), -1);
    EXPECT_EQ(static_cast<std::int8_t>(tempFormat), -1);
    EXPECT_EQ(static_cast<std::int8_t>(iftAny), -1);
    EXPECT_TRUE(IsInvalidMarker(fileType));
    EXPECT_FALSE(IsInvalidMarker(ftVideoAudio));
}

TEST(ProgressData, ResetKeepsTheSpeedInBytes)
{
    TProgressData data;
    // A new object starts with Total 1000, and Reset returns it to 1000 rather than to 0 or to the
    // value set before.
    EXPECT_EQ(data.Total, 1000);
    data.Progress = 500;
    data.Total = 60;
    data.Speed = QStringLiteral("2.0x");
    data.ETA = QStringLiteral("00:01");
    data.ConsoleOutput = QStringLiteral("line");
    data.SpeedInBytes = 123456;
    data.Reset();
    EXPECT_EQ(data.Progress, 0);
    EXPECT_EQ(data.Total, 1000);
    EXPECT_TRUE(data.Speed.isEmpty() && data.ETA.isEmpty() && data.ConsoleOutput.isEmpty());
    EXPECT_EQ(data.SpeedInBytes, 123456);
}

TEST(VideoInfo, ANewVideoTakesTheFirstFormatInCatalogueOrderAndThePreferredSubtitleWhole)
{
    TInterfaceFormatList catalogue;
    for (const int index : {3, 1, 2})
        catalogue.push_back(std::make_unique<TInterfaceFormat>(MakeCatalogueEntry(index, ftVideo)));
    // Finds a catalogue entry by Index and throws std::logic_error when none matches, so a
    // mistyped case fails at once.
    const auto entry = [&catalogue](int Index) -> const TInterfaceFormat& {
        for (const auto& format : catalogue)
            if (format->Index() == Index)
                return *format;
        throw std::logic_error("no such entry");
    };
    // Entry 9 is not in the catalogue list, so offering it tests a reference from outside the
    // catalogue.
    const TInterfaceFormat other = MakeCatalogueEntry(9, ftVideo);
    const struct {
        std::vector<int> Offered;
        QString PreferedSubLang;
        qint32 Format;
        qint32 Subtitle;
    } cases[] = {
        // Entry 1 stands before entry 2 in the catalogue, whatever the video's order.
        {{2, 1, 9}, QStringLiteral("en"), 1, 2},
        {{2, 3}, QStringLiteral("en-US"), 1, 1},
        // Nothing of the catalogue: the first format; no such language: "No subtitles".
        {{9}, QStringLiteral("de"), 0, 0},
        // A prefix of a code is no match.
        {{1}, QStringLiteral("e"), 0, 0},
    };
    for (const auto& c : cases) {
        TVideoInfo video;
        for (const int index : c.Offered)
            video.InterfaceFormats().push_back(std::make_unique<TInterfaceFormat>(
                TInterfaceFormat::CreateReference(index == 9 ? other : entry(index))));
        video.Subtitles() = {TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()},
                             TSubtitleItem{QStringLiteral("en-US"), QStringLiteral("English (US)"), QString()},
                             TSubtitleItem{QStringLiteral("en"), QStringLiteral("English"), QString()}};
        // The starting indices 7 and 5 are out of range, so the results show that PreselectChoices
        // sets both indices from scratch.
        video.SetSelectedFormatIndex(7);
        video.SetSelectedSubtitleIndex(5);
        // Trace of the first case: the catalogue order is 3, 1, 2, and entry 3 is not offered.
        // Entry 1 is the first offered and sits at video position 1. 'en' matches subtitle 2
        // exactly, which is chosen over 'en-US' at 1. In the second case, entry 3 is at position 1
        // and 'en-US' matches subtitle 1.
        video.PreselectChoices(catalogue, c.PreferedSubLang);
        EXPECT_EQ(video.SelectedFormatIndex(), c.Format) << c.PreferedSubLang.toStdString();
        EXPECT_EQ(video.SelectedSubtitleIndex(), c.Subtitle) << c.PreferedSubLang.toStdString();
    }
}
