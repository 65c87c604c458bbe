/*
 * Builds each maintenance window and the progress dialog, then checks their texts for translation.
 * With the pseudo-translation installed, no text of the window's own may appear untranslated. A
 * window that is already open must follow a change of language and go back again. Under each
 * shipped language, no English may be left. TMaintenanceWindows owns the main window, scripted
 * interaction, log list and progress form that the windows borrow, and Cases gives a factory per
 * window so each check starts from a freshly built widget. The feedback window's message boxes are
 * checked on their own, by pressing Send with an empty address and then a malformed one.
 */
#include "maintenance/ui/UI.About.h"
#include "maintenance/ui/UI.Feedback.h"
#include "maintenance/ui/UI.Log.h"
#include "maintenance/ui/UI.Update.h"

#include "common/PseudoTranslation.h"
#include "common/ScriptedInteraction.h"
#include "common/ShippedLanguage.h"
#include "common/TestMainWindow.h"
#include "maintenance/Constants.Remote.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/Types.Update.h"
#include "shell/ui/UI.Progress.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The version handed to About and Feedback; the About case lists it as kept because that window
// shows it as given.
const QString kVersionText = QStringLiteral("Norvan Video Downloader 1.1.2.7");

// The windows of the maintenance commands and the progress dialog, with what they need.
class TMaintenanceWindows {
public:
    // One window to check: Window labels failures, Make builds a new instance on each call, and
    // Kept lists texts the checks must accept as they stand.
    struct TCase {
        const char* Window;
        std::function<std::unique_ptr<QWidget>()> Make;
        QStringList Kept;
    };

    // Gives the log window an entry, so its list holds a text to check.
    TMaintenanceWindows() { FLogs.Add(QStringLiteral("A line of the log"), ltInfo); }

    // The lambdas capture this, so the returned cases must not outlive the TMaintenanceWindows
    // that made them; every window is parented to FMain.
    std::vector<TCase> Cases()
    {
        return {
            {"About",
             [this] {
                 auto form = std::make_unique<TAboutForm>(FInteraction, kVersionText,
                                                          QStringLiteral("https://x.example"), &FMain);
                 form->show();
                 return form;
             },
             // The version as the main window gives it.
             {kVersionText}},
            {"Feedback",
             [this] {
                 return std::make_unique<TFeedbackForm>(FInteraction, FProgress, kVersionText, TRemoteEndpoints{},
                                                        &FMain);
             },
             {}},
            {"Logs", [this] { return std::make_unique<TLogForm>(FLogs, FInteraction, &FMain); }, {}},
            {"New Version",
             [this] {
                 auto form = std::make_unique<TUpdateForm>(FInteraction, QStringLiteral("https://x.example"), &FMain);
                 // Fills the window with a version and a change log, so its labels and browser
                 // hold texts to check.
                 form->ShowNewVersion(TUpdateData{QStringLiteral("1.2.0"), QString(), QStringLiteral("<p>Notes</p>"),
                                                  QString(), QString()});
                 return form;
             },
             {}},
            {"Progress", [this] { return std::make_unique<TProgressForm>(&FMain); }, {}},
        };
    }

private:
    TTestMainWindow FMain;
    TScriptedInteraction FInteraction;
    TLogList FLogs;
    // Members are built in declaration order, so FMain exists before this form takes it as parent;
    // Feedback borrows this form by reference.
    TProgressForm FProgress{&FMain};
};

} // namespace

// With the pseudo-translation installed, each window shows no text of ours that missed tr().
TEST(PseudoTranslatedWindows, AboutFeedbackLogsAndNewVersionShowNoTextOutsideTr)
{
    TPseudoTranslation pseudo;
    // A non-empty message means the pseudo-translation did not install, and every later check
    // would mean nothing, so the test stops here.
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    TMaintenanceWindows windows;
    for (const auto& c : windows.Cases()) {
        // The window is destroyed at the end of each pass, before the next one is built.
        const std::unique_ptr<QWidget> window = c.Make();
        // Joining with newlines makes a failure print every leaked text at once; an empty string
        // means none leaked.
        EXPECT_EQ(TPseudoTranslation::UntranslatedTexts(*window, c.Kept).join(QLatin1Char('\n')).toStdString(), "")
            << c.Window;
    }
}

// A window already open takes a new language at once, every text of it, and the old one back.
TEST(PseudoTranslatedWindows, AboutFeedbackLogsAndNewVersionFollowAChangeOfLanguageWhileOpen)
{
    TMaintenanceWindows windows;
    for (const auto& c : windows.Cases()) {
        const std::unique_ptr<QWidget> window = c.Make();
        EXPECT_EQ(TPseudoTranslation::ChangeOfLanguageFaults(*window, c.Kept).toStdString(), "") << c.Window;
    }
}

// What a window says in a message box goes through tr() too, caption and text.
TEST(PseudoTranslatedWindows, TheFeedbackWindowsMessagesAreTranslated)
{
    TPseudoTranslation pseudo;
    ASSERT_EQ(pseudo.ErrorMsg(), QString());
    TTestMainWindow main;
    TScriptedInteraction interaction;
    TProgressForm progress(&main);
    TFeedbackForm form(interaction, progress, kVersionText, TRemoteEndpoints{}, &main);
    form.show();
    // An empty address and a malformed one are each expected to be refused with one message box,
    // which makes the two messages asserted below.
    for (const char* email : {"", "not an address"}) {
        form.findChild<QLineEdit*>(QStringLiteral("EmailEdit"))->setText(QString::fromUtf8(email));
        form.findChild<QPushButton*>(QStringLiteral("SendBtn"))->click();
    }
    // ASSERT rather than EXPECT, so the loop below never checks the wrong set of messages.
    ASSERT_EQ(interaction.Messages.size(), 2);
    for (const auto& message : interaction.Messages) {
        EXPECT_TRUE(TPseudoTranslation::IsPseudo(message.Caption)) << message.Caption.toStdString();
        EXPECT_TRUE(TPseudoTranslation::IsPseudo(message.Text)) << message.Text.toStdString();
    }
}

// In each language the program ships, each window shows none of its texts in English.
TEST(ShippedLanguages, AboutFeedbackLogsNewVersionAndProgressShowNoEnglishLeft)
{
    // Requires at least five languages, so an empty list cannot let the loop below pass by running
    // zero times.
    ASSERT_GE(TShippedLanguage::Languages().size(), 5);
    for (const QString& language : TShippedLanguage::Languages()) {
        // Each shipped language is installed for one pass, and fresh windows are built under it.
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString()) << language.toStdString();
        TMaintenanceWindows windows;
        for (const auto& c : windows.Cases()) {
            const std::unique_ptr<QWidget> window = c.Make();
            EXPECT_EQ(shipped.EnglishTexts(*window, c.Kept).join(QLatin1Char('\n')).toStdString(), "")
                << c.Window << " in " << language.toStdString();
        }
    }
    TPseudoTranslation::ServeLanguageChange();
}
