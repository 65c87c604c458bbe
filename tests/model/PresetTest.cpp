// Presets as records: the kind of format a rule takes from the catalogue, the list's edits that keep
// it whole, who set a row's choice, and the settings a preset's download takes.
#include "base/Utils.TranslationLoader.h"
#include "common/VideoInfoFixtures.h"
#include "model/Types.Preset.h"
#include "model/Types.PresetList.h"
#include "model/Types.Settings.h"

#include <gtest/gtest.h>

namespace {

const TInterfaceFormat& Entry(const TShippedCatalogue& Catalogue, const QString& Title)
{
    for (const auto& entry : Catalogue.InterfaceFormats())
        if (entry->Text() == Title)
            return *entry;
    ADD_FAILURE() << "no catalogue entry " << Title.toStdString();
    return *Catalogue.InterfaceFormats().front();
}

TEST(FormatRule, TakesTheShippedFormatsByKindHeightAndContainer)
{
    const TShippedCatalogue catalogue;
    const TFormatRule video720{iftVideo, 720, tofNone};
    const TFormatRule video720Mp4{iftVideo, 720, tofMp4};
    const TFormatRule audioM4a{iftAudio, 0, tofM4a};
    const TFormatRule anyVideo{iftVideo, 0, tofNone};
    const struct {
        const char* Title;
        int Height;
        TTempOutputFormat Container;
        bool Video720;
        bool Video720Mp4;
        bool AudioM4a;
        bool AnyVideo;
    } cases[] = {
        {"2160p MP4", 2160, tofMp4, false, false, false, true},
        {"1080p WebM", 1080, tofWebm, false, false, false, true},
        {"720p MP4", 720, tofMp4, true, true, false, true},
        {"720p WebM", 720, tofWebm, true, false, false, true},
        {"720p MP4 (single file)", 720, tofMp4, true, true, false, true},
        {"480p AV1", 480, tofMp4, true, true, false, true},
        {"240p 3GP", 240, tof3gp, true, false, false, true},
        {"Audio M4A 128 kbps", 0, tofM4a, false, false, true, false},
        {"Audio WebM Opus 160 kbps", 0, tofWebm, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title);
        const TInterfaceFormat& entry = Entry(catalogue, QLatin1String(c.Title));
        EXPECT_EQ(TFormatRule::HeightOf(entry), c.Height);
        EXPECT_EQ(TFormatRule::ContainerOf(entry), c.Container);
        EXPECT_EQ(video720.Accepts(entry), c.Video720);
        EXPECT_EQ(video720Mp4.Accepts(entry), c.Video720Mp4);
        EXPECT_EQ(audioM4a.Accepts(entry), c.AudioM4a);
        EXPECT_EQ(anyVideo.Accepts(entry), c.AnyVideo);
    }
}

TEST(FormatRule, ReadsAHeightOnlyWhereTheTitleBeginsWithOne)
{
    for (const auto& [title, height] : std::initializer_list<std::pair<const char*, int>>{
             {"1080p", 1080}, {"1080p60 MP4", 0}, {"p720", 0}, {"720 MP4", 0}, {"", 0}, {"9999999p", 0}}) {
        SCOPED_TRACE(title);
        TInterfaceFormat format;
        format.SetText(QLatin1String(title));
        EXPECT_EQ(TFormatRule::HeightOf(format), height);
    }
    // A rule with a limit takes no format whose height it cannot tell.
    TInterfaceFormat unnamed;
    unnamed.SetText(QStringLiteral("Best there is"));
    unnamed.SetInterfaceFormatType(iftVideo);
    EXPECT_FALSE((TFormatRule{iftVideo, 720, tofNone}.Accepts(unnamed)));
    EXPECT_TRUE((TFormatRule{iftVideo, 0, tofNone}.Accepts(unnamed)));
}

TEST(FormatRule, SaysWhatItTakes)
{
    EXPECT_EQ((TFormatRule{iftVideo, 720, tofMp4}.Text()), QStringLiteral("Best video up to 720p MP4"));
    EXPECT_EQ((TFormatRule{iftVideo, 1080, tofNone}.Text()), QStringLiteral("Best video up to 1080p"));
    EXPECT_EQ((TFormatRule{iftVideo, 0, tofWebm}.Text()), QStringLiteral("Best video WebM"));
    EXPECT_EQ((TFormatRule{iftVideo, 0, tofNone}.Text()), QStringLiteral("Best video"));
    EXPECT_EQ((TFormatRule{iftAudio, 0, tofM4a}.Text()), QStringLiteral("Best audio M4A"));
    EXPECT_EQ((TFormatRule{iftAudio, 0, tofNone}.Text()), QStringLiteral("Best audio"));
}

TEST(PresetList, TheBuiltInPresetsServeANewUserWithVideoAsTheDefault)
{
    const TPresetList list = TPresetList::BuiltIns(QStringLiteral("de"));
    ASSERT_EQ(list.Presets().size(), 3U);
    EXPECT_EQ(list.Default()->Name, QStringLiteral("Video (best)"));
    const TPreset* audio = list.FindByName(QStringLiteral("audio ONLY"));
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->Format, (TFormatRule{iftAudio, 0, tofM4a}));
    EXPECT_EQ(audio->SubtitleLanguages, QStringList());
    const TPreset* video720 = list.Find(TPresetList::kVideo720Id);
    ASSERT_TRUE(video720);
    EXPECT_EQ(video720->Name, QStringLiteral("Video 720p with subtitles"));
    EXPECT_EQ(video720->SubtitleLanguages, QStringList{QStringLiteral("de")});
    EXPECT_EQ(video720->Format, (TFormatRule{iftVideo, 720, tofNone}));
}

// The built-in presets are kept under their English names, which every language shows in its own
// words while the user keeps them; a name the user gave stays as given.
TEST(PresetList, ABuiltInPresetKeepsItsEnglishNameAndShowsItInTheLanguageOfTheMoment)
{
    TTranslationLoader loader;
    QString error;
    ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
    const TPresetList list = TPresetList::BuiltIns(QString());
    EXPECT_EQ(list.Default()->Name, QStringLiteral("Video (best)")) << "kept in English whatever the language";
    const struct {
        QString Id;
        QString Name;
        QString Shown;
    } cases[] = {
        {TPresetList::kVideoBestId, QStringLiteral("Video (best)"), QStringLiteral("Video (beste Qualität)")},
        {TPresetList::kAudioOnlyId, QStringLiteral("Audio only"), QStringLiteral("Nur Audio")},
        {TPresetList::kVideoBestId, QStringLiteral("Meine Videos"), QStringLiteral("Meine Videos")},
        // Another preset's English name, or a built-in name under a preset of the user's.
        {TPresetList::kVideoBestId, QStringLiteral("Audio only"), QStringLiteral("Audio only")},
        {QStringLiteral("mine"), QStringLiteral("Video (best)"), QStringLiteral("Video (best)")},
    };
    for (const auto& c : cases) {
        TPreset preset;
        preset.Id = c.Id;
        preset.Name = c.Name;
        EXPECT_EQ(TPresetList::ShownName(preset), c.Shown) << c.Name.toStdString();
    }
}

TEST(PresetList, EditsKeepNamesAndIdsUniqueAndOnePresetTheDefault)
{
    TPresetList list = TPresetList::BuiltIns(QStringLiteral("en"));
    QString error;
    TPreset music;
    music.Name = QStringLiteral("  Music  ");
    QString id;
    ASSERT_TRUE(list.Add(music, error, &id)) << error.toStdString();
    EXPECT_TRUE(TPresetList::IsValidId(id));
    EXPECT_EQ(list.Find(id)->Name, QStringLiteral("Music"));

    // A name is taken whatever its case; the list stays as it was.
    const TPresetList before = list;
    EXPECT_FALSE(list.Rename(id, QStringLiteral("audio only"), error));
    EXPECT_EQ(error, QStringLiteral("A preset named \"Audio only\" exists already."));
    EXPECT_FALSE(list.Rename(id, QStringLiteral("   "), error));
    EXPECT_FALSE(list.Rename(id, QStringLiteral("Tab\there"), error));
    EXPECT_FALSE(list.Rename(id, QString(101, QLatin1Char('x')), error));
    EXPECT_EQ(list, before);

    // A rename keeps the id: whoever keeps the preset still finds it.
    ASSERT_TRUE(list.Rename(id, QStringLiteral("Songs"), error)) << error.toStdString();
    EXPECT_EQ(list.Find(id)->Name, QStringLiteral("Songs"));
    ASSERT_TRUE(list.Rename(id, QStringLiteral("SONGS"), error)) << "its own name in another case";

    QString copy;
    ASSERT_TRUE(list.Duplicate(id, copy, error)) << error.toStdString();
    QString second;
    ASSERT_TRUE(list.Duplicate(id, second, error)) << error.toStdString();
    EXPECT_EQ(list.Find(copy)->Name, QStringLiteral("SONGS (copy)"));
    EXPECT_EQ(list.Find(second)->Name, QStringLiteral("SONGS (copy 2)"));
    EXPECT_NE(copy, id);
    // The copy stands right after its preset.
    EXPECT_EQ(list.Presets()[4].Id, second);

    // An added preset whose id is taken gets one of its own.
    TPreset clash = *list.Find(id);
    clash.Name = QStringLiteral("Clash");
    QString clashId;
    ASSERT_TRUE(list.Add(clash, error, &clashId));
    EXPECT_NE(clashId, id);

    ASSERT_TRUE(list.SetDefault(copy, error));
    ASSERT_TRUE(list.Remove(copy, error));
    EXPECT_EQ(list.DefaultId(), TPresetList::kVideoBestId) << "the first preset is the default";
    EXPECT_FALSE(list.SetDefault(copy, error));

    while (list.Presets().size() > 1)
        ASSERT_TRUE(list.Remove(list.Presets().back().Id, error));
    EXPECT_FALSE(list.Remove(list.Presets().front().Id, error));
    EXPECT_EQ(error, QStringLiteral("The last preset cannot be deleted."));
}

TEST(PresetList, HoldsNoMoreThanItsLimitAndFindsFreeNames)
{
    TPresetList list = TPresetList::BuiltIns(QStringLiteral("en"));
    QString error;
    while (static_cast<int>(list.Presets().size()) < TPresetList::kMaxPresets) {
        TPreset preset;
        preset.Name = list.FreeName(QStringLiteral("Mine"));
        ASSERT_TRUE(list.Add(preset, error)) << error.toStdString();
    }
    EXPECT_TRUE(list.FindByName(QStringLiteral("Mine (197)")));
    TPreset one;
    one.Name = QStringLiteral("One more");
    EXPECT_FALSE(list.Add(one, error));
    QString copy;
    EXPECT_FALSE(list.Duplicate(TPresetList::kAudioOnlyId, copy, error));
    EXPECT_EQ(static_cast<int>(list.Presets().size()), TPresetList::kMaxPresets);
}

TEST(RowPreset, TheRowsOwnChangeOutranksThePresetWhichOutranksTheDefaults)
{
    TPreset preset;
    preset.Format = TFormatRule{iftAudio, 0, tofM4a};
    preset.Part = TTimeRange{10, 20, false};
    TPreset whole;
    whole.Part = TTimeRange{};
    const struct {
        const char* Case;
        const TPreset* Preset;
        TRowChoices Changed;
        TChoiceLayers Expected;
    } cases[] = {
        {"no preset: the row's own",
         nullptr,
         {},
         {TChoiceLayer::Row, TChoiceLayer::Row, TChoiceLayer::Row, TChoiceLayer::Row}},
        {"the preset's format and part, the defaults' subtitle and conversion",
         &preset,
         {},
         {TChoiceLayer::Preset, TChoiceLayer::Defaults, TChoiceLayer::Defaults, TChoiceLayer::Preset}},
        {"the row changed the format and the subtitle",
         &preset,
         TRowChoice::Format | TRowChoice::Subtitle,
         {TChoiceLayer::Row, TChoiceLayer::Row, TChoiceLayer::Defaults, TChoiceLayer::Preset}},
        {"a preset's whole video is no part it sets",
         &whole,
         TRowChoice::Conversion,
         {TChoiceLayer::Defaults, TChoiceLayer::Defaults, TChoiceLayer::Row, TChoiceLayer::Defaults}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ((TRowPreset{QStringLiteral("id"), c.Changed}.Layers(c.Preset)), c.Expected);
    }
}

TEST(Preset, SetsWhatItHoldsOverTheSettingsAndLeavesTheRest)
{
    TSettings settings;
    settings.OutputFolderPath = QStringLiteral("/home/me/Videos");
    settings.EmbedChapters = true;
    settings.EmbedMetadata = true;
    settings.SponsorBlockRemove = QStringLiteral("sponsor");
    settings.SponsorBlockMark = QStringLiteral("intro");
    settings.ExtraEngineOptions = QStringLiteral("--limit-rate 1M");

    EXPECT_EQ(TPreset().Over(settings), settings) << "a preset that sets nothing";

    TPreset preset;
    preset.EmbedChapters = false;
    preset.EmbedThumbnail = true;
    preset.SponsorBlockRemove = QString();
    preset.OutputFolder = QStringLiteral("/home/me/Music");
    preset.ExtraEngineOptions = QStringLiteral("--no-mtime");
    TSettings expected = settings;
    expected.EmbedChapters = false;
    expected.EmbedThumbnail = true;
    expected.SponsorBlockRemove.clear();
    expected.OutputFolderPath = QStringLiteral("/home/me/Music");
    // The preset's own extra options come beside the user's, not in their place.
    EXPECT_EQ(preset.Over(settings), expected);
}

} // namespace
