#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"
#include "windows/UI.VideoPart.h"

#include "common/PseudoTranslation.h"
#include "common/TestMainWindow.h"
#include "model/Types.TimeRange.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// With the pseudo-translation installed, each window shows no text of ours that missed tr().
TEST(PseudoTranslatedWindows, TheChoosersAndThePartWindowShowNoTextOutsideTr)
{
    TPseudoTranslation pseudo;
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    TTestMainWindow main;
    const struct {
        const char* Window;
        std::function<std::unique_ptr<QWidget>()> Make;
        QStringList Kept;
    } cases[] = {
        {"format chooser", [&] { return std::make_unique<TFormatSelectionForm>(&main); }, {}},
        {"subtitle chooser", [&] { return std::make_unique<TSubtitleSelectionForm>(&main); }, {}},
        {"conversion chooser", [&] { return std::make_unique<TEncodingSelectionForm>(&main); }, {}},
        {"part of a video of known length",
         [&] {
             auto form = std::make_unique<TVideoPartForm>(&main);
             form->Populate(65, TTimeRange{});
             return form;
         },
         // A time as the field reads it.
         {QStringLiteral("0:00")}},
        {"part of a video of unknown length",
         [&] {
             auto form = std::make_unique<TVideoPartForm>(&main);
             form->Populate(0, TTimeRange{});
             return form;
         },
         {QStringLiteral("0:00")}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QWidget> window = c.Make();
        EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(*window, c.Kept).join(QLatin1Char('\n')).toStdString(), "")
            << c.Window;
    }
}
