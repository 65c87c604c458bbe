// Help → Engine health as a user meets it, with the real yt-dlp and ffmpeg of this machine: an
// engine of 2023 is red with its fixes, and the report holds no home folder.
#include "common/EnvironmentValue.h"
#include "common/ModalWindow.h"
#include "common/ShippedLanguage.h"
#include "common/StartedWindowTest.h"
#include "common/TestEnvironment.h"
#include "common/VideoSite.h"
#include "maintenance/ui/UI.EngineHealth.h"
#include "shell/ui/UI.Main.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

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
    EXPECT_EQ(topics, QStringList({"Download engine", "Python", "JavaScript runtime", "Runtimes found", "Impersonation",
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

// "Test with this link" runs the real engine on a video of the local site as a row would read it.
TEST_F(EngineHealthJourney, ALinkOfTheLocalSiteWouldDownload)
{
    TVideoSite site;
    QString verdict;
    ASSERT_TRUE(WhenModal<TEngineHealthForm>(
        [this] { FForm->findChild<QAction*>(QStringLiteral("EngineHealth1"))->trigger(); },
        [&](TEngineHealthForm& Form) {
            Form.findChild<QLineEdit*>(QStringLiteral("TestLinkEdit"))
                ->setText(site.WatchUrl(QStringLiteral("vid001")));
            Form.findChild<QPushButton*>(QStringLiteral("TestLinkBtn"))->click();
            EXPECT_TRUE(QTest::qWaitFor([&Form] { return !Form.Testing(); }, 120000));
            verdict = Form.Lines().last().Topic + QStringLiteral(": ") + Form.Lines().last().Text;
            Form.accept();
        },
        240000));
    EXPECT_TRUE(verdict.startsWith(QLatin1String("Test with this link: the engine reads it: \"")))
        << verdict.toStdString();
    EXPECT_TRUE(verdict.endsWith(QLatin1String(" formats; a download would start"))) << verdict.toStdString();
}

// The page speaks every shipped language, Arabic from the right; pictures of it when asked for.
TEST_F(EngineHealthJourney, ThePageSpeaksEveryShippedLanguage)
{
    for (const QString& language : TShippedLanguage::Languages()) {
        SCOPED_TRACE(language.toStdString());
        const TShippedLanguage shipped(language);
        ASSERT_EQ(shipped.ErrorMsg(), QString());
        // As the program's language switch lays its windows out.
        const Qt::LayoutDirection direction = QLocale(language).textDirection();
        QGuiApplication::setLayoutDirection(direction);
        QStringList english;
        bool markFirst = false;
        ASSERT_TRUE(WhenModal<TEngineHealthForm>(
            [this] { FForm->findChild<QAction*>(QStringLiteral("EngineHealth1"))->trigger(); },
            [&](TEngineHealthForm& Form) {
                english = shipped.EnglishTexts(Form);
                // The coloured mark stands where a line begins: on the left, or on the right.
                const auto x = [&Form](const char* Name) {
                    const auto* label = Form.findChild<QLabel*>(QLatin1String(Name));
                    return label->mapTo(&Form, QPoint(label->width() / 2, 0)).x();
                };
                markFirst = direction == Qt::RightToLeft ? x("HealthLevel0") > x("HealthText0")
                                                         : x("HealthLevel0") < x("HealthText0");
                if (const QString shots = qEnvironmentVariable("NORVAN_SCREENSHOT_DIR"); !shots.isEmpty()) {
                    EXPECT_TRUE(Form.grab().save(QDir(shots).filePath(QStringLiteral("health-%1.png").arg(language))));
                }
                Form.accept();
            },
            120000));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        EXPECT_EQ(english.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_TRUE(markFirst);
    }
}
