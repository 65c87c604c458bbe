// Subscriptions as the user meets them: Links → Subscribe… and the subscriptions window over the
// started main window offscreen, the fake engine listing a channel and reading its videos, dialogs
// answered through the scripted seam, a real subscriptions file exported and imported.
#include "common/FakeEngine.h"
#include "common/FakeEngineWindowTest.h"
#include "common/ModalWindow.h"
#include "common/WaitFor.h"
#include "model/Types.PresetList.h"
#include "shell/Main.Session.h"
#include "subscriptions/Manager.Subscriptions.h"
#include "subscriptions/ui/UI.Subscribe.h"
#include "subscriptions/ui/UI.Subscriptions.h"
#include "videolist/ui/UI.VideoListModel.h"
#include "videolist/ui/UI.VideoUIItem.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The one channel link every test uses, both pasted through the clipboard and stored in a
// subscription.
const QString kChannel = QStringLiteral("https://site.example/@channel/videos");

// The main window is started with the fake engine and dumps for five ids. A duration of 5 in each
// dump gives row titles such as "[00:00:05] Title new1".
class SubscriptionsWindowTest : public TFakeEngineWindowTest {
protected:
    void SetUp() override
    {
        StartWithFakeEngine(QStringLiteral("subscriptions-window"));
        for (const char* id : {"old1", "old2", "new1", "new2", "new3"})
            WriteDump(QLatin1String(id),
                      QStringLiteral(R"({"id":"%1","extractor_key":"Youtube","fulltitle":"Title %1","duration":5,)"
                                     R"("formats":[{"format_id":"140"},{"format_id":"251"}]})")
                          .arg(QLatin1String(id)));
        FListing = FRoot + QStringLiteral("/listing.jsonl");
        ListChannel({"old1", "old2"});
    }
    // The test put the channel on the clipboard, so it is cleared before the base fixture ends the
    // window.
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        TFakeEngineWindowTest::TearDown();
    }

    // The channel lists these videos, newest first.
    void ListChannel(const QStringList& Ids)
    {
        WriteFile(FListing, TFakeEngine::FlatListing(Ids));
        // The listing file is written first, then the engine is pointed at it with a control
        // holding only the flat_file line.
        SetEngine(QStringLiteral("flat_file=") + FListing + QLatin1Char('\n'));
    }
    TSubscriptions& Subscriptions() const { return FForm->Session().Subscriptions(); }
    TSubscriptionsForm& Window() const { return FForm->SubscriptionsForm(); }
    // A cell without an item gives an empty string, so a missing item fails a comparison instead
    // of dereferencing null.
    QString Cell(int Row, int Column) const
    {
        const QTableWidgetItem* item = Window().Table().item(Row, Column);
        return item ? item->text() : QString();
    }
    // A button is found by its object name. QPushButton::click does nothing on a disabled button,
    // so the enabled check keeps a no-op click from passing unnoticed.
    void Click(const char* Button) const
    {
        auto* button = Window().findChild<QPushButton*>(QLatin1String(Button));
        ASSERT_NE(button, nullptr) << Button;
        ASSERT_TRUE(button->isEnabled()) << Button;
        button->click();
    }
    // Check now on the only subscription, and the look's end.
    void CheckNow()
    {
        // FEnded is taken before the click, so the wait is for a new end and not for an earlier
        // look. front() assumes there is exactly one subscription.
        const int ended = FEnded;
        Window().Select(Subscriptions().Items().front().Id);
        Click("CheckNowBtn");
        ASSERT_TRUE(WaitFor([&] { return FEnded > ended; }, 60000));
    }

    QString FListing;
    int FEnded = 0;
};

TEST_F(SubscriptionsWindowTest, SubscribeCheckHaltRemoveExportAndImportAsTheUserDoes)
{
    // The connection counts every ended look, including the first look that Subscribe starts.
    QObject::connect(&Subscriptions(), &TSubscriptions::CheckEnded, [this](qint64) { ++FEnded; });
    // The subscribe dialog fills its link field from the clipboard, which the test checks below.
    QGuiApplication::clipboard()->setText(kChannel);

    // Links → Subscribe…: the link from the clipboard; one that is no link is refused in the dialog.
    auto* subscribe = FForm->findChild<QAction*>(QStringLiteral("Subscribe1"));
    ASSERT_NE(subscribe, nullptr);
    // WhenModal runs the trigger, then runs the second function on the dialog while it is modal.
    EXPECT_TRUE(WhenModal<TSubscribeForm>(
        [&] { subscribe->trigger(); },
        [&](TSubscribeForm& Form) {
            auto* link = Form.findChild<QLineEdit*>(QStringLiteral("SubscribeLinkEdit"));
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->text(), kChannel);
            link->setText(QStringLiteral("no link at all"));
            Form.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
            // A refused link leaves the dialog open, and its error quotes the text given.
            EXPECT_TRUE(Form.isVisible()) << "a refusal keeps it open";
            EXPECT_TRUE(Form.ErrorText().contains(QLatin1String("no link at all"))) << Form.ErrorText().toStdString();
            link->setText(kChannel);
            auto* presets = Form.findChild<QComboBox*>(QStringLiteral("SubscribePresetList"));
            // Index 0 is the "No preset" entry. findData then selects Audio only by its preset id.
            EXPECT_EQ(presets->currentIndex(), 0) << "No preset by default";
            presets->setCurrentIndex(presets->findData(TPresetList::kAudioOnlyId));
            Form.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        }));
    ASSERT_EQ(Subscriptions().Items().size(), 1u);
    const qint64 id = Subscriptions().Items().front().Id;
    EXPECT_EQ(Subscriptions().Items().front().PresetId, TPresetList::kAudioOnlyId);
    // The dialog's default interval is stored unchanged.
    EXPECT_EQ(Subscriptions().Items().front().IntervalSeconds, TSubscription::kDefaultIntervalSeconds);

    // Links → Subscriptions…: the subscription as a row, its first look seen through.
    auto* subscriptions = FForm->findChild<QAction*>(QStringLiteral("Subscriptions1"));
    ASSERT_NE(subscriptions, nullptr);
    subscriptions->trigger();
    ASSERT_TRUE(Window().isVisible());
    ASSERT_EQ(Window().Table().rowCount(), 1);
    // The first look ends with the window already open, so its row shows the channel's title, the
    // preset's name and 0 new videos.
    ASSERT_TRUE(WaitFor([&] { return FEnded == 1; }, 60000));
    EXPECT_EQ(Cell(0, TSubscriptionsForm::scSubscription), QStringLiteral("The channel"));
    EXPECT_EQ(Cell(0, TSubscriptionsForm::scPreset), QStringLiteral("Audio only"));
    EXPECT_EQ(Cell(0, TSubscriptionsForm::scNewVideos), QStringLiteral("0"));
    EXPECT_EQ(List().Count(), 0);

    // Check now on a channel with three new videos: three rows, one notification.
    ListChannel({"new1", "new2", "new3", "old1", "old2"});
    CheckNow();
    EXPECT_EQ(Cell(0, TSubscriptionsForm::scNewVideos), QStringLiteral("3"));
    ASSERT_TRUE(WaitFor([&] { return List().Count() == 3; }, 60000));
    // The "[00:00:05]" prefix comes from the dumps' duration of 5.
    EXPECT_EQ(Titles(), QStringList({"[00:00:05] Title new1", "[00:00:05] Title new2", "[00:00:05] Title new3"}));
    EXPECT_EQ(Row(2).RowPreset().PresetId, TPresetList::kAudioOnlyId);
    ASSERT_EQ(FInteraction.Notifications.size(), 1);
    EXPECT_TRUE(FInteraction.Notifications[0].Summary.contains(QLatin1String("The channel")));

    // Export… into a real file.
    const QString file = FRoot + QStringLiteral("/subscriptions.json");
    // FileNames answers the save dialog with this path.
    FInteraction.FileNames = {file};
    Click("ExportSubscriptionsBtn");
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_TRUE(ReadFile(file).contains(kChannel.toUtf8()));

    // A site that limits requests: the window says so in words, and no Check now is offered.
    SetEngine(QStringLiteral("exit=1\nids=0\nstderr_after=ERROR: [generic] Unable to download webpage: HTTP Error "
                             "429: Too Many Requests (caused by <HTTPError 429: 'Too Many Requests'>)\\n\n"));
    CheckNow();
    ASSERT_TRUE(Subscriptions().Halted());
    EXPECT_TRUE(Window().HaltText().contains(QLatin1String("The site limits requests: no more checks in this run.")))
        << Window().HaltText().toStdString();
    EXPECT_TRUE(Window().HaltText().contains(Subscriptions().HaltReason()));
    EXPECT_TRUE(Cell(0, TSubscriptionsForm::scState).contains(QLatin1String("HTTP Error 429")))
        << Cell(0, TSubscriptionsForm::scState).toStdString();
    Window().Select(id);
    // The subscription is selected again, so a disabled Check now comes from the halt and not from
    // an empty selection.
    EXPECT_FALSE(Window().findChild<QPushButton*>(QStringLiteral("CheckNowBtn"))->isEnabled());

    // Remove asks first: No keeps it, Yes removes it.
    const int shown = static_cast<int>(FInteraction.Messages.size());
    // Answers gives No to the confirmation, so the subscription must stay.
    FInteraction.Answers = {IUserInteraction::TAnswer::No};
    Click("RemoveSubscriptionBtn");
    ASSERT_EQ(FInteraction.Messages.size(), shown + 1);
    EXPECT_TRUE(FInteraction.Messages.last().Text.contains(QLatin1String("The channel")));
    EXPECT_EQ(Subscriptions().Items().size(), 1u);
    FInteraction.Answers = {IUserInteraction::TAnswer::Yes};
    Click("RemoveSubscriptionBtn");
    EXPECT_TRUE(Subscriptions().Items().empty());
    EXPECT_EQ(Window().Table().rowCount(), 0);
    // Removing a subscription leaves the rows it already made in the list.
    EXPECT_EQ(List().Count(), 3) << "its rows stay";

    // Import… of the file exported: the subscription and its choices are back.
    FInteraction.FileNames = {file};
    Click("ImportSubscriptionsBtn");
    ASSERT_EQ(Subscriptions().Items().size(), 1u);
    EXPECT_EQ(Subscriptions().Items().front().Link, kChannel);
    EXPECT_EQ(Subscriptions().Items().front().PresetId, TPresetList::kAudioOnlyId);
    EXPECT_EQ(Window().Table().rowCount(), 1);
    EXPECT_TRUE(FInteraction.Messages.last().Text.contains(QLatin1String("1 subscription")))
        << FInteraction.Messages.last().Text.toStdString();
    Window().close();
}

// The subscription is made through the manager, with default choices, and only the edit goes
// through the dialog.
TEST_F(SubscriptionsWindowTest, EditTakesTheNewChoices)
{
    TSubscription subscription;
    subscription.Link = kChannel;
    QString error;
    ASSERT_TRUE(Subscriptions().Subscribe(subscription, error)) << error.toStdString();
    FForm->SubscriptionsClick();
    Window().Select(Subscriptions().Items().front().Id);
    EXPECT_TRUE(WhenModal<TSubscribeForm>(
        [&] { Click("EditSubscriptionBtn"); },
        [&](TSubscribeForm& Form) {
            // When editing, the link is read-only, so only the choices can change.
            EXPECT_TRUE(Form.findChild<QLineEdit*>(QStringLiteral("SubscribeLinkEdit"))->isReadOnly());
            // Unit index 0 with the value 6 is stored as 6 * 3600 seconds, so the first unit is
            // hours.
            Form.findChild<QComboBox*>(QStringLiteral("SubscribeIntervalUnit"))->setCurrentIndex(0);
            Form.findChild<QSpinBox*>(QStringLiteral("SubscribeIntervalSpin"))->setValue(6);
            Form.findChild<QCheckBox*>(QStringLiteral("SubscribeAtOnceCheck"))->setChecked(true);
            Form.findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        }));
    const TSubscription& changed = Subscriptions().Items().front();
    EXPECT_EQ(changed.IntervalSeconds, 6 * 3600);
    EXPECT_TRUE(changed.DownloadAtOnce);
    EXPECT_TRUE(Cell(0, TSubscriptionsForm::scInterval).contains(QLatin1String("6")))
        << Cell(0, TSubscriptionsForm::scInterval).toStdString();
    Window().close();
}

} // namespace
