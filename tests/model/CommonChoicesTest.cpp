// What one chooser offers several videos at once, and what each takes of a pick.
#include "common/VideoInfoFixtures.h"
#include "model/Utils.CommonChoices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a six-entry catalogue in preference order; the videos made by Video are owned by FVideos
// and live as long as the fixture.
class CommonChoicesTest : public ::testing::Test {
protected:
    // Marks catalogue entries 20 and 21 as audio; the cases below treat the other four as video.
    CommonChoicesTest()
    {
        // The user's preferred order: four video formats, then two audio ones.
        for (const qint32 audio : {20, 21})
            for (const auto& entry : FCatalogue)
                if (entry->Index() == audio)
                    entry->SetInterfaceFormatType(iftAudio);
    }

    // A video offering the catalogue formats of the given keys, in that order, and subtitles.
    TVideoInfo* Video(std::initializer_list<qint32> Formats, const QStringList& Subtitles = {})
    {
        // Each format is a reference to the catalogue entry with that key; a key the catalogue
        // lacks adds nothing.
        auto video = std::make_unique<TVideoInfo>();
        for (const qint32 index : Formats)
            for (const auto& entry : FCatalogue)
                if (entry->Index() == index)
                    video->InterfaceFormats().push_back(
                        std::make_unique<TInterfaceFormat>(TInterfaceFormat::CreateReference(*entry)));
        // Every video starts with a "No subtitles" entry with an empty code at position 0, so a
        // video's own subtitles count from 1.
        video->Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
        for (const QString& code : Subtitles)
            video->Subtitles().append(TSubtitleItem{code, code.toUpper(), QStringLiteral("vtt")});
        FVideos.push_back(std::move(video));
        // The pointer stays valid after the move, because the unique_ptr in FVideos keeps the same
        // object.
        return FVideos.back().get();
    }
    static QStringList Texts(const QList<TInterfaceFormat*>& Formats)
    {
        QStringList texts;
        for (const TInterfaceFormat* format : Formats)
            texts.append(format->Text());
        return texts;
    }
    static QStringList Codes(const QList<TSubtitleItem>& Subtitles)
    {
        QStringList codes;
        for (const TSubtitleItem& subtitle : Subtitles)
            codes.append(subtitle.Code.isEmpty() ? subtitle.DisplayName : subtitle.Code);
        return codes;
    }

    // Keys 10 to 13 are the video formats from best to worst, and 20 and 21 the audio ones; this
    // order is the preferred order that merged lists follow.
    TInterfaceFormatList FCatalogue = MakeCatalogue({{10, QStringLiteral("1080p MP4"), {QStringLiteral("137")}},
                                                     {11, QStringLiteral("720p MP4"), {QStringLiteral("22")}},
                                                     {12, QStringLiteral("480p MP4"), {QStringLiteral("135")}},
                                                     {13, QStringLiteral("360p MP4"), {QStringLiteral("18")}},
                                                     {20, QStringLiteral("Audio M4A"), {QStringLiteral("140")}},
                                                     {21, QStringLiteral("Audio Opus"), {QStringLiteral("251")}}});
    std::vector<std::unique_ptr<TVideoInfo>> FVideos;
};

TEST_F(CommonChoicesTest, TheFormatsOfAnyRowInThePreferredOrderEachOnce)
{
    TVideoInfo* a = Video({21, 10, 11});
    TVideoInfo* b = Video({13, 12, 21});
    // a offers 21, 10 and 11, and b offers 13, 12 and 21; their union in catalogue order is 10,
    // 11, 12, 13, 21, with 21 listed once although both offer it.
    EXPECT_EQ(Texts(TCommonChoices::Formats({a, b}, FCatalogue)),
              QStringList({"1080p MP4", "720p MP4", "480p MP4", "360p MP4", "Audio Opus"}));
    EXPECT_EQ(Texts(TCommonChoices::Formats({b}, FCatalogue)), QStringList({"480p MP4", "360p MP4", "Audio Opus"}));

    // A format of an export file the catalogue no longer knows comes last.
    TVideoInfo* c = Video({11});
    // Key 99 is not in the catalogue, so this entry falls outside the preferred order.
    c->InterfaceFormats().front()->SetIndex(99);
    c->InterfaceFormats().front()->SetText(QStringLiteral("Old format"));
    EXPECT_EQ(Texts(TCommonChoices::Formats({c, a}, FCatalogue)),
              QStringList({"1080p MP4", "720p MP4", "Audio Opus", "Old format"}));
}

TEST_F(CommonChoicesTest, EachVideoTakesThePickOrItsNearestFormatOfTheSameKind)
{
    const TVideoInfo& hd = *Video({10, 11, 20});
    const TVideoInfo& sd = *Video({12, 13, 21});
    const TVideoInfo& between = *Video({11, 13, 20});
    const TVideoInfo& audioOnly = *Video({20});
    // Own is the index into the video's own format list, or -1 when none fits.
    const struct {
        const char* Case;
        const TVideoInfo& Video;
        qint32 Chosen;
        TInterfaceFormatType Kind;
        int Own;
    } cases[] = {
        {"the video has it", hd, 11, iftVideo, 1},
        {"the nearest below it", sd, 10, iftVideo, 0},
        {"the nearest above it", hd, 13, iftVideo, 1},
        {"on a tie the less preferred", between, 12, iftVideo, 1},
        {"of the same kind only", sd, 20, iftAudio, 2},
        {"no format of that kind", audioOnly, 10, iftVideo, -1},
        {"an audio pick for audio only", audioOnly, 21, iftAudio, 0},
        {"a pick the catalogue does not know", hd, 99, iftVideo, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // For example, between offers 11 and 13; a pick of 12 is one step from each, and the tie
        // goes to 13, the less preferred one, at index 1. sd offers 12, 13 and 21, so an audio
        // pick of 20 passes over both video formats and takes 21 at index 2.
        EXPECT_EQ(TCommonChoices::FormatFor(c.Video, c.Chosen, c.Kind, FCatalogue), c.Own);
    }
}

TEST_F(CommonChoicesTest, SubtitlesOfAnyRowInTheKnownOrderAndTheirVariants)
{
    // The known order is en, de, fr, and the offered list follows it.
    const QList<TLangCode> known = {{QStringLiteral("en"), QStringLiteral("English")},
                                    {QStringLiteral("de"), QStringLiteral("German")},
                                    {QStringLiteral("fr"), QStringLiteral("French")}};
    TVideoInfo* a = Video({10}, {QStringLiteral("de"), QStringLiteral("en")});
    TVideoInfo* b = Video({10}, {QStringLiteral("en-US"), QStringLiteral("fr"), QStringLiteral("fr")});
    TVideoInfo* c = Video({10}, {QStringLiteral("de")});
    // a, b and c give de, en, en-US, fr, fr and de. The known codes come first in the known order,
    // each once, followed by en-US, which known lacks; all of them come after "No subtitles".
    const QList<TSubtitleItem> offered = TCommonChoices::Subtitles({a, b, c}, known);
    EXPECT_EQ(Codes(offered), QStringList({"No subtitles", "en", "de", "fr", "en-US"}));

    // A pick carries only a code; its display name and extension are left empty.
    const auto pick = [&](const QString& Code) { return TSubtitleItem{Code, QString(), QString()}; };
    const struct {
        const char* Case;
        const TVideoInfo& Video;
        QString Chosen;
        int Own;
    } cases[] = {
        {"the video has it", *a, QStringLiteral("en"), 2},
        {"a regional variant for the language", *b, QStringLiteral("en"), 1},
        {"the language for a regional variant", *a, QStringLiteral("en-US"), 2},
        {"none of the language", *c, QStringLiteral("en"), -1},
        {"no subtitles", *c, QString(), 0},
        {"the first of two entries", *b, QStringLiteral("fr"), 2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Case);
        // Own counts from "No subtitles" at 0. In a, en is at 2. b has en-US at 1, so a pick of en
        // takes it. In b, fr takes the first fr at 2, not the duplicate at 3.
        EXPECT_EQ(TCommonChoices::SubtitleFor(entry.Video, pick(entry.Chosen)), entry.Own);
    }
}

TEST_F(CommonChoicesTest, TemplatesOfAnyRowInTheCatalogueOrder)
{
    TEncodingTemplateList all;
    // The built-in template gets type iftAny, and the rest alternate between audio and video.
    for (const auto& [id, type] : std::vector<std::pair<qint32, TInterfaceFormatType>>{
             {TEncodingTemplate::kBuiltInId, iftAny}, {1, iftAudio}, {2, iftVideo}, {3, iftAudio}}) {
        auto entry = std::make_unique<TEncodingTemplate>();
        entry->SetId(id);
        entry->SetInterfaceFormatType(type);
        all.push_back(std::move(entry));
    }
    // The audio row lacks the video template 2, while the video row has all four.
    const std::vector<const TEncodingTemplate*> audio = {all[0].get(), all[1].get(), all[3].get()};
    const std::vector<const TEncodingTemplate*> video = {all[0].get(), all[1].get(), all[2].get(), all[3].get()};
    const auto ids = [](const std::vector<const TEncodingTemplate*>& Templates) {
        QList<qint32> result;
        for (const TEncodingTemplate* entry : Templates)
            result.append(entry->Id());
        return result;
    };
    // The union keeps the order of all, so adding the video row inserts 2 between 1 and 3.
    EXPECT_EQ(ids(TCommonChoices::Templates({audio}, all)), QList<qint32>({-1, 1, 3}));
    EXPECT_EQ(ids(TCommonChoices::Templates({audio, video}, all)), QList<qint32>({-1, 1, 2, 3}));
    // TemplateFor gives the index in the row's own list: template 3 is at 2 in the audio row and
    // at 3 in the video row.
    EXPECT_EQ(TCommonChoices::TemplateFor(audio, *all[3]), 2);
    EXPECT_EQ(TCommonChoices::TemplateFor(video, *all[3]), 3);
    EXPECT_EQ(TCommonChoices::TemplateFor(audio, *all[2]), -1) << "a video conversion is no audio row's";
}

} // namespace
