// A preset's rules turned into the choices of videos that offer different formats, subtitles and
// lengths, over the shipped catalogue and templates in the user's preferred order.
#include "common/VideoInfoFixtures.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.PresetList.h"
#include "model/Utils.PresetChoices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PresetChoicesTest : public ::testing::Test {
protected:
    PresetChoicesTest() { FTemplates.LoadData(); }

    // A video that offers the catalogue formats of these titles, the subtitles of these codes after
    // "No subtitles", and lasts Duration seconds.
    std::unique_ptr<TVideoInfo> Video(const QStringList& Titles, const QStringList& Subtitles = {},
                                      qint64 Duration = 60) const
    {
        auto video = std::make_unique<TVideoInfo>();
        video->SetDuration(Duration);
        for (const QString& title : Titles)
            for (const auto& entry : FCatalogue.InterfaceFormats())
                if (entry->Text() == title)
                    video->InterfaceFormats().push_back(
                        std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*entry)));
        EXPECT_EQ(video->InterfaceFormats().size(), static_cast<size_t>(Titles.size()));
        video->Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
        for (const QString& code : Subtitles)
            video->Subtitles().append(TSubtitleItem{code, code, QStringLiteral("vtt")});
        return video;
    }
    // What a row shows of a pick: its format's title (or "keeps"), subtitle code (or "none"),
    // template title and part.
    QStringList Shown(const TVideoInfo& Video, const TPresetPick& Pick) const
    {
        const QString format =
            Pick.FormatIndex < 0 ? QStringLiteral("keeps") : Video.InterfaceFormats()[Pick.FormatIndex]->Text();
        const QString subtitle = Pick.SubtitleIndex < 0 || Video.Subtitles()[Pick.SubtitleIndex].Code.isEmpty()
                                     ? QStringLiteral("none")
                                     : Video.Subtitles()[Pick.SubtitleIndex].Code;
        const int chosen = Pick.FormatIndex >= 0 ? Pick.FormatIndex : Video.SelectedFormatIndex();
        const auto offered = FTemplates.OfferedTemplates(Video.InterfaceFormats()[chosen]->InterfaceFormatType());
        return {format, subtitle, offered[static_cast<size_t>(Pick.TemplateIndex)]->Title(), Pick.Part.Text()};
    }
    TPresetPick Pick(const TVideoInfo& Video, const TPreset& Preset) const
    {
        return TPresetChoices::Pick(Video, Preset, FCatalogue.InterfaceFormats(), FTemplates, QStringLiteral("en"));
    }

    const TShippedCatalogue FCatalogue;
    TEncodingTemplateDataAccess FTemplates{QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db")};
    const TPresetList FBuiltIns = TPresetList::BuiltIns(QStringLiteral("en"));
};

TEST_F(PresetChoicesTest, EachOfFiveVideosTakesThePresetsRulesOrItsNearestMatch)
{
    TPreset music;
    music.Name = QStringLiteral("Music");
    music.Format = TFormatRule{iftAudio, 0, tofM4a};
    music.ConversionId = 1; // MP3 320 kbps
    music.Part = TTimeRange{30, 90, false};
    const std::vector<std::unique_ptr<TVideoInfo>> videos = [this] {
        std::vector<std::unique_ptr<TVideoInfo>> made;
        made.push_back(Video({QStringLiteral("1080p MP4"), QStringLiteral("720p MP4"), QStringLiteral("480p MP4"),
                              QStringLiteral("Audio M4A 128 kbps"), QStringLiteral("Audio WebM Opus 160 kbps")},
                             {QStringLiteral("en"), QStringLiteral("de")}, 300));
        made.push_back(Video(
            {QStringLiteral("1080p WebM"), QStringLiteral("720p WebM"), QStringLiteral("Audio WebM Opus 160 kbps")},
            {QStringLiteral("en-US")}, 60));
        made.push_back(Video({QStringLiteral("240p 3GP"), QStringLiteral("360p MP4 (single file)")}, {}, 20));
        made.push_back(Video({QStringLiteral("2160p MP4"), QStringLiteral("1440p MP4")}, {QStringLiteral("de")}));
        made.push_back(Video({QStringLiteral("Audio M4A 128 kbps")}, {}, 25));
        return made;
    }();
    const struct {
        const TPreset* Preset;
        QList<QStringList> Rows;
        QList<TRowChoices> Unmet;
    } cases[] = {
        {FBuiltIns.Find(TPresetList::kVideoBestId),
         {{"1080p MP4", "en", "Do not convert", "Whole video"},
          {"1080p WebM", "none", "Do not convert", "Whole video"},
          {"360p MP4 (single file)", "none", "Do not convert", "Whole video"},
          {"2160p MP4", "none", "Do not convert", "Whole video"},
          {"keeps", "none", "Do not convert", "Whole video"}},
         {{}, {}, {}, {}, TRowChoice::Format}},
        {FBuiltIns.Find(TPresetList::kVideo720Id),
         {{"720p MP4", "en", "Do not convert", "Whole video"},
          {"720p WebM", "en-US", "Do not convert", "Whole video"},
          {"360p MP4 (single file)", "none", "Do not convert", "Whole video"},
          {"1440p MP4", "none", "Do not convert", "Whole video"},
          {"keeps", "none", "Do not convert", "Whole video"}},
         {{},
          {},
          TRowChoice::Subtitle,
          TRowChoice::Format | TRowChoice::Subtitle,
          TRowChoice::Format | TRowChoice::Subtitle}},
        {FBuiltIns.Find(TPresetList::kAudioOnlyId),
         {{"Audio M4A 128 kbps", "none", "Do not convert", "Whole video"},
          {"Audio WebM Opus 160 kbps", "none", "Do not convert", "Whole video"},
          {"keeps", "none", "Do not convert", "Whole video"},
          {"keeps", "none", "Do not convert", "Whole video"},
          {"Audio M4A 128 kbps", "none", "Do not convert", "Whole video"}},
         {{}, TRowChoice::Format, TRowChoice::Format, TRowChoice::Format, {}}},
        {&music,
         {{"Audio M4A 128 kbps", "en", "MP3 320 kbps", "0:30 – 1:30"},
          {"Audio WebM Opus 160 kbps", "none", "MP3 320 kbps", "0:30 – end"},
          {"keeps", "none", "MP3 320 kbps", "Whole video"},
          {"keeps", "none", "MP3 320 kbps", "0:30 – end"},
          {"Audio M4A 128 kbps", "none", "MP3 320 kbps", "Whole video"}},
         {{}, TRowChoice::Format, TRowChoice::Format | TRowChoice::Part, TRowChoice::Format, TRowChoice::Part}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.Preset);
        SCOPED_TRACE(c.Preset->Name.toStdString());
        for (size_t i = 0; i < videos.size(); ++i) {
            SCOPED_TRACE(i);
            const TPresetPick pick = Pick(*videos[i], *c.Preset);
            EXPECT_EQ(Shown(*videos[i], pick), c.Rows[static_cast<qsizetype>(i)]);
            EXPECT_EQ(pick.Unmet, c.Unmet[static_cast<qsizetype>(i)]);
        }
    }
}

TEST_F(PresetChoicesTest, TheBestFormatIsTheFirstInTheUsersPreferredOrder)
{
    // The user moved the WebM formats before the MP4 ones.
    TInterfaceFormatList order;
    for (const bool webm : {true, false})
        for (const auto& entry : FCatalogue.InterfaceFormats())
            if (entry->Text().contains(QLatin1String("WebM")) == webm)
                order.push_back(std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*entry)));
    const auto video = Video({QStringLiteral("1080p MP4"), QStringLiteral("720p MP4"), QStringLiteral("720p WebM"),
                              QStringLiteral("Audio M4A 128 kbps"), QStringLiteral("Audio WebM Opus 160 kbps")});
    bool met = false;
    const auto titleOf = [&video](int Index) { return video->InterfaceFormats()[Index]->Text(); };
    EXPECT_EQ(titleOf(TPresetChoices::FormatFor(*video, TFormatRule{iftVideo, 0, tofNone}, order, met)),
              QStringLiteral("720p WebM"));
    EXPECT_EQ(titleOf(TPresetChoices::FormatFor(*video, TFormatRule{iftVideo, 0, tofMp4}, order, met)),
              QStringLiteral("1080p MP4"));
    EXPECT_EQ(titleOf(TPresetChoices::FormatFor(*video, TFormatRule{iftAudio, 0, tofNone}, order, met)),
              QStringLiteral("Audio WebM Opus 160 kbps"));
    EXPECT_EQ(titleOf(TPresetChoices::FormatFor(*video, std::nullopt, order, met)), QStringLiteral("720p WebM"))
        << "no rule: the first in the order, as a new row takes it";
    EXPECT_TRUE(met);
}

TEST_F(PresetChoicesTest, ATemplateTheFormatDoesNotTakeLeavesTheRowUnconverted)
{
    const auto video = Video({QStringLiteral("Audio M4A 128 kbps")});
    const auto offered = FTemplates.OfferedTemplates(iftAudio);
    bool met = true;
    // 10: MP4 (H.264 + AAC), offered for video formats only; 999: no template of data.db.
    for (const qint32 id : {10, 999}) {
        EXPECT_FALSE(offered[static_cast<size_t>(TPresetChoices::TemplateFor(offered, id, met))]->IsConversion());
        EXPECT_FALSE(met);
    }
    EXPECT_EQ(offered[static_cast<size_t>(TPresetChoices::TemplateFor(offered, 7, met))]->Title(),
              QStringLiteral("FLAC (lossless)"));
    EXPECT_TRUE(met);
    EXPECT_FALSE(offered[static_cast<size_t>(TPresetChoices::TemplateFor(offered, TEncodingTemplate::kBuiltInId, met))]
                     ->IsConversion());
    EXPECT_TRUE(met);
}

TEST_F(PresetChoicesTest, SubtitleLanguagesAreTakenInTheOrderThePresetPrefers)
{
    const auto video = Video({QStringLiteral("720p MP4")}, {QStringLiteral("de"), QStringLiteral("fr-CA")});
    const struct {
        std::optional<QStringList> Languages;
        QString Expected;
        bool Met;
    } cases[] = {
        {QStringList{QStringLiteral("fr"), QStringLiteral("de")}, QStringLiteral("fr-CA"), true},
        {QStringList{QStringLiteral("ja"), QStringLiteral("de")}, QStringLiteral("de"), true},
        {QStringList{QStringLiteral("ja")}, QString(), false},
        {QStringList{}, QString(), true},
        // Without languages of its own: the settings' "en", which the video does not offer.
        {std::nullopt, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Languages ? c.Languages->join(',').toStdString() : "none");
        bool met = !c.Met;
        const int index = TPresetChoices::SubtitleFor(*video, c.Languages, QStringLiteral("en"), met);
        ASSERT_GE(index, 0);
        EXPECT_EQ(video->Subtitles()[index].Code, c.Expected);
        EXPECT_EQ(met, c.Met);
    }
}

} // namespace
