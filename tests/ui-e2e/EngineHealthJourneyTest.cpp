// Help → Engine health as a user meets it, with the real yt-dlp and ffmpeg of this machine: an
// engine of 2023 is red with its fixes, and the report holds no home folder.
#include "common/EnvironmentValue.h"
#include "common/ModalWindow.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "maintenance/ui/UI.EngineHealth.h"
#include "shell/ui/UI.Main.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class EngineHealthJourney : public TStartedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) << "yt-dlp is missing";
        MakeFolders(QStringLiteral("health-journey"), QStringLiteral("Videos"));
        StartWindow(QStringLiteral(NORVAN_OUTPUT_DIR));
    }
};

} // namespace

TEST_F(EngineHealthJourney, AnOldEngineIsRedWithItsFixesAndTheReportKeepsTheHomeFolderOut)
{
    // The videos go to a folder in the user's home, as most users' do.
    const TEnvironmentValue home("HOME", FRoot.toLocal8Bit());
    ASSERT_EQ(FOutput, QDir::homePath() + QStringLiteral("/Videos"));
    QStringList topics;
    QString engineText;
    bool updateOffered = false;
    bool nightlyOffered = false;
    QString report;
    const bool shown = WhenModal<TEngineHealthForm>(
        [this] { FForm->findChild<QAction*>(QStringLiteral("EngineHealth1"))->trigger(); },
        [&](TEngineHealthForm& Form) {
            for (int row = 0; auto* topic = Form.findChild<QLabel*>(QStringLiteral("HealthTopic%1").arg(row)); ++row)
                topics.append(topic->text());
            engineText = Form.findChild<QLabel*>(QStringLiteral("HealthText0"))->text();
            updateOffered = Form.findChild<QPushButton*>(QStringLiteral("HealthFix0_0")) != nullptr;
            nightlyOffered = Form.findChild<QPushButton*>(QStringLiteral("HealthFix0_1")) != nullptr;
            QGuiApplication::clipboard()->clear();
            Form.findChild<QPushButton*>(QStringLiteral("CopyReportBtn"))->click();
            report = QGuiApplication::clipboard()->text();
            Form.accept();
        },
        120000);
    ASSERT_TRUE(shown);
    EXPECT_EQ(topics, QStringList({"Download engine", "Python", "JavaScript runtime", "Impersonation",
                                   "Proof-of-origin tokens", "ffmpeg", "ffprobe", "Output folder", "Cookies"}));
    EXPECT_TRUE(engineText.startsWith(QLatin1String("yt-dlp 20"))) << engineText.toStdString();
    EXPECT_TRUE(engineText.contains(QLatin1String("more than half a year ago"))) << engineText.toStdString();
    EXPECT_TRUE(updateOffered);
    EXPECT_TRUE(nightlyOffered);
    EXPECT_TRUE(report.startsWith(QLatin1String("[x] Download engine: yt-dlp 20"))) << report.toStdString();
    EXPECT_EQ(report.count(QLatin1Char('\n')), topics.size() - 1);
    EXPECT_TRUE(report.contains(QStringLiteral("[ok] Output folder: ~/Videos, "))) << report.toStdString();
    EXPECT_FALSE(report.contains(QDir::homePath() + QLatin1Char('/'))) << report.toStdString();
}

// The page speaks every shipped language; pictures of it when asked for.
TEST_F(EngineHealthJourney, ThePageSpeaksEveryShippedLanguage)
{
    for (const QString& language : TShippedLanguage::Languages()) {
        SCOPED_TRACE(language.toStdString());
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString());
        QStringList english;
        ASSERT_TRUE(WhenModal<TEngineHealthForm>(
            [this] { FForm->findChild<QAction*>(QStringLiteral("EngineHealth1"))->trigger(); },
            [&](TEngineHealthForm& Form) {
                english = shipped.EnglishTexts(Form);
                if (const QString shots = qEnvironmentVariable("NORVAN_SCREENSHOT_DIR"); !shots.isEmpty()) {
                    EXPECT_TRUE(Form.grab().save(QDir(shots).filePath(QStringLiteral("health-%1.png").arg(language))));
                }
                Form.accept();
            },
            120000));
        EXPECT_EQ(english.join(QLatin1Char('\n')).toStdString(), "");
    }
}
