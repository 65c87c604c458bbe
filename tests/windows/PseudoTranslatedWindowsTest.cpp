/*
 * Checks that a set of windows built over a test main window show no text outside translation. It
 * checks this under a pseudo-translation, across a change of language while the window is open,
 * and in every shipped language. All three tests walk the same Windows() list. Each case builds a
 * fresh widget on demand, and its Kept texts are the only ones a check lets through unchanged.
 * Each window is deleted at the end of its own loop turn, so no case sees another's widgets.
 */
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include "common/PseudoTranslation.h"
#include "common/ShippedLanguage.h"
#include "common/TestMainWindow.h"
#include "model/Types.TimeRange.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One window under test: a name for failure messages, a factory called once per check, and the
// texts allowed to stay as they are.
struct TWindowCase {
    const char* Window;
    std::function<std::unique_ptr<QWidget>()> Make;
    QStringList Kept;
};

std::vector<TWindowCase> Windows(TTestMainWindow& Main)
{
    // The part window is given its duration before it is checked, with an empty range. The case
    // names give 65 for a known length and 0 for an unknown one.
    const auto part = [&Main](qint64 Duration) {
        auto form = std::make_unique<TVideoPartForm>(&Main);
        form->Populate(Duration, TTimeRange{});
        return form;
    };
    return {
        {"format chooser", [&Main] { return std::make_unique<TFormatSelectionForm>(&Main); }, {}},
        {"subtitle chooser", [&Main] { return std::make_unique<TSubtitleSelectionForm>(&Main); }, {}},
        {"conversion chooser", [&Main] { return std::make_unique<TEncodingSelectionForm>(&Main); }, {}},
        // A time as the field reads it.
        {"part of a video of known length", [part] { return part(65); }, {QStringLiteral("0:00")}},
        {"part of a video of unknown length", [part] { return part(0); }, {QStringLiteral("0:00")}},
    };
}

} // namespace

// With the pseudo-translation installed, each window shows no text of ours that missed tr().
TEST(PseudoTranslatedWindows, TheChoosersAndThePartWindowShowNoTextOutsideTr)
{
    TPseudoTranslation pseudo;
    // The test stops here unless the pseudo-translation reports no error, since every check below
    // reads texts through it.
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    TTestMainWindow main;
    for (const TWindowCase& c : Windows(main)) {
        const std::unique_ptr<QWidget> window = c.Make();
        // The offending texts are joined one per line and compared with an empty string, so a
        // failure prints each of them next to the window's name.
        EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(*window, c.Kept).join(QLatin1Char('\n')).toStdString(), "")
            << c.Window;
    }
}

// A window already open takes a new language at once, every text of it, and the old one back.
TEST(PseudoTranslatedWindows, TheChoosersAndThePartWindowFollowAChangeOfLanguageWhileOpen)
{
    TTestMainWindow main;
    for (const TWindowCase& c : Windows(main)) {
        const std::unique_ptr<QWidget> window = c.Make();
        // Shown first, so the change of language reaches a window that is open.
        window->show();
        EXPECT_EQ(TPseudoTranslation::ChangeOfLanguageFaults(*window, c.Kept).toStdString(), "") << c.Window;
    }
}

// In each language the program ships, each window shows none of its texts in English.
TEST(ShippedLanguages, TheChoosersAndThePartWindowShowNoEnglishLeft)
{
    // At least five languages must be found, so the loop below cannot pass by having nothing to
    // walk; on failure the found ones are printed.
    ASSERT_GE(TShippedLanguage::Languages().size(), 5)
        << TShippedLanguage::Languages().join(QLatin1Char(' ')).toStdString();
    TTestMainWindow main;
    for (const QString& language : TShippedLanguage::Languages()) {
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString()) << language.toStdString();
        for (const TWindowCase& c : Windows(main)) {
            const std::unique_ptr<QWidget> window = c.Make();
            EXPECT_EQ(shipped.EnglishTexts(*window, c.Kept).join(QLatin1Char('\n')).toStdString(), "")
                << c.Window << " in " << language.toStdString();
        }
    }
    TPseudoTranslation::ServeLanguageChange();
}
