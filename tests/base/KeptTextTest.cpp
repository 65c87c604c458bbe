#include "base/Utils.KeptText.h"
#include "base/Utils.TranslationLoader.h"

#include <gtest/gtest.h>

namespace {

// The sentences of the fixture catalogue's context "TKeptTextTest", German in
// tests/fixtures/translations/norvan_de.ts.
constexpr const char* kDone = "Done.";
constexpr const char* kFailed = "Download failed.";
constexpr const char* kMoveFailed = "Download failed. The file could not be moved.";
constexpr const char* kKeptAs = "It was kept as \"%1\".";
constexpr const char* kNoProgress = "No progress for %n minute(s).";
constexpr const char* kCookies = "Cannot read the cookies file \"%1\". %2";
constexpr const char* kTooLarge = "It is larger than 64 MB.";
constexpr const char* kDownloadingAudio = "Downloading audio [%1/%2]";
constexpr const char* kStepFailed = "Step %1 of %2 failed.";

const TKeptText& Texts()
{
    // No catalogue of English plural forms: a count's "(s)" is the English plural.
    static const TKeptText texts("TKeptTextTest",
                                 {{kDone},
                                  {kFailed},
                                  {kMoveFailed},
                                  {kKeptAs},
                                  {kNoProgress, true},
                                  {kCookies},
                                  {kTooLarge},
                                  {kDownloadingAudio},
                                  {kStepFailed}},
                                 QString());
    return texts;
}

} // namespace

TEST(KeptText, KeepsEnglishWithItsValuesAndCount)
{
    EXPECT_EQ(Texts().English(kNoProgress, {}, 1), QStringLiteral("No progress for 1 minute."));
    EXPECT_EQ(Texts().English(kNoProgress, {}, 10), QStringLiteral("No progress for 10 minutes."));
    // A value that holds a placeholder of its own is put in as it is.
    EXPECT_EQ(Texts().English(kCookies, {QStringLiteral("%2.txt"), QStringLiteral("Gone.")}),
              QStringLiteral("Cannot read the cookies file \"%2.txt\". Gone."));
}

// What was kept in English shows in the language of the moment, sentence by sentence, with its
// values (themselves shown when they are sentences of ours) in their places; the engine's words,
// and English, stay as they are.
TEST(KeptText, ShowsAKeptTextInTheLanguageOfTheMomentAndGetsItBack)
{
    const struct {
        QString Kept;
        QString German;
    } cases[] = {
        {QStringLiteral("Done."), QStringLiteral("Fertig.")},
        // The longer sentence first; a path with a full stop and a blank in it stays whole.
        {QStringLiteral("Download failed. The file could not be moved. It was kept as \"/tmp/a. b.mp4\"."),
         QStringLiteral("Download fehlgeschlagen. Die Datei konnte nicht verschoben werden. Sie wurde als "
                        "\"/tmp/a. b.mp4\" behalten.")},
        {QStringLiteral("No progress for 1 minute."), QStringLiteral("Kein Fortschritt seit 1 Minute.")},
        {QStringLiteral("No progress for 21 minutes."), QStringLiteral("Kein Fortschritt seit 21 Minuten.")},
        // A value that is a sentence of ours is shown too.
        {QStringLiteral("Cannot read the cookies file \"/c.txt\". It is larger than 64 MB."),
         QStringLiteral("Die Cookie-Datei \"/c.txt\" kann nicht gelesen werden. Sie ist größer als 64 MB.")},
        {QStringLiteral("Cannot read the cookies file \"/c.txt\". Permission denied"),
         QStringLiteral("Die Cookie-Datei \"/c.txt\" kann nicht gelesen werden. Permission denied")},
        // The values in the order the translation wants them.
        {QStringLiteral("Step 2 of 5 failed."), QStringLiteral("Von 5 Schritten ist Schritt 2 fehlgeschlagen.")},
        // Our caption, then the engine's progress as it printed it.
        {QStringLiteral("Downloading audio [1/2] [download]  45.0% of 3.00MiB"),
         QStringLiteral("Audio wird heruntergeladen [1/2] [download]  45.0% of 3.00MiB")},
        // Line by line.
        {QStringLiteral("Done.\nIt was kept as \"%2 x\"."),
         QStringLiteral("Fertig.\nSie wurde als \"%2 x\" behalten.")},
        // The engine's words, also one that begins like ours.
        {QStringLiteral("ERROR: [youtube] abc: Video unavailable"),
         QStringLiteral("ERROR: [youtube] abc: Video unavailable")},
        {QStringLiteral("Done.Not ours"), QStringLiteral("Done.Not ours")},
        {QString(), QString()},
    };
    {
        TTranslationLoader loader(QStringLiteral(NORVAN_TEST_CATALOGUES), {});
        QString error;
        ASSERT_TRUE(loader.Load(QStringLiteral("de"), error)) << error.toStdString();
        for (const auto& c : cases)
            EXPECT_EQ(Texts().Shown(c.Kept), c.German) << c.Kept.toStdString();
    }
    for (const auto& c : cases)
        EXPECT_EQ(Texts().Shown(c.Kept), c.Kept) << c.Kept.toStdString();
}
