// The engine health page's link test as a user meets it: the link of the last failure waits in
// its field, Test runs the engine as the rows read a video (the fake engine here), and the verdict
// stands under the page's lines with the fix of a known sign.
#include "maintenance/ui/UI.EngineHealth.h"

#include "common/FakeEngine.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "model/Types.Settings.h"
#include "process/Process.VideoInfoExtractor.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class EngineHealthFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FTemp = TTestEnvironment::NewFolder(QStringLiteral("health-form"));
        FFacts.EngineName = QStringLiteral("yt-dlp");
        FFacts.EnginePath = TFakeEngine::Path();
        FFacts.Header = TEngineHeader::Read({QStringLiteral("[debug] yt-dlp version stable@2026.12.01")});
        FFacts.Today = QDate::currentDate();
        FFacts.OutputFolder = FTemp;
        FFacts.CookiesFile = FTemp + QStringLiteral("/cookies.txt");
        const QByteArray future = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 86400);
        WriteFile(FFacts.CookiesFile, ".site.example\tTRUE\t/\tTRUE\t" + future + "\tSID\tVALUE\n");
        FForm.SetLinkTest(
            [this](const QString& Link) {
                return std::make_unique<TVideoInfoExtractProcess>(Link, TFakeEngine::Path(), FTemp, FSettings,
                                                                  FCatalogue.InterfaceFormats(),
                                                                  FCatalogue.KnownLangCodes());
            },
            true);
    }

    QString Text(const QString& Name) const { return FForm.findChild<QLabel*>(Name)->text(); }
    // Runs the test of the link in the field to its end.
    bool Test()
    {
        FForm.findChild<QPushButton*>(QStringLiteral("TestLinkBtn"))->click();
        return QTest::qWaitFor([this] { return !FForm.Testing(); }, 60000);
    }

    TFakeEngine FEngine;
    TShippedCatalogue FCatalogue;
    TSettings FSettings;
    QString FTemp;
    TEngineHealth::TFacts FFacts;
    TEngineHealthForm FForm{nullptr};
};

} // namespace

TEST_F(EngineHealthFormTest, TheLinkOfTheLastFailureIsTestedAndItsSitesCookiesCounted)
{
    FForm.SetLink(QStringLiteral("https://www.site.example/watch?v=fakevideo1"));
    FForm.Show(FFacts);
    const int lines = static_cast<int>(FForm.Lines().size());
    EXPECT_TRUE(FForm.Lines().last().Text.endsWith(QLatin1String("; 1 for www.site.example, 0 of them expired")))
        << FForm.Lines().last().Text.toStdString();

    ASSERT_TRUE(Test());
    ASSERT_EQ(FForm.Lines().size(), lines + 1);
    EXPECT_EQ(Text(QStringLiteral("HealthTopic%1").arg(lines)), QStringLiteral("Test with this link"));
    // The title as the rows show it, and the formats the row would offer.
    EXPECT_EQ(Text(QStringLiteral("HealthText%1").arg(lines)).toStdString(),
              "the engine reads it: \"Test Channel - A Short Test Clip\", 8 formats; a download would start");
    EXPECT_TRUE(FForm.Report().endsWith(QLatin1String("a download would start")));
    // The engine read the link as a row's information run does, and nothing else.
    ASSERT_EQ(FEngine.Calls().size(), 1);
    EXPECT_TRUE(FEngine.Calls()[0].contains(QStringLiteral("-J")) || FEngine.Calls()[0].contains(QStringLiteral("-j")));
    EXPECT_EQ(FEngine.Calls()[0].last(), QStringLiteral("https://www.site.example/watch?v=fakevideo1"));
}

TEST_F(EngineHealthFormTest, ASiteThatPushesBackIsNamedWithItsFix)
{
    FForm.Show(FFacts);
    FEngine.SetControl(
        QStringLiteral("exit=1\nstderr_before=ERROR: [youtube] fakevideo1: Sign in to confirm you're "
                       "not a bot. Use --cookies-from-browser or --cookies for the authentication.\\n\n"));
    FForm.findChild<QLineEdit*>(QStringLiteral("TestLinkEdit"))
        ->setText(QStringLiteral("https://other.example/watch?v=fakevideo1"));
    ASSERT_TRUE(Test());
    const THealthLine verdict = FForm.Lines().last();
    EXPECT_EQ(verdict.Level, THealthLine::TLevel::Bad);
    EXPECT_TRUE(verdict.Text.startsWith(QLatin1String("The site wants you to confirm"))) << verdict.Text.toStdString();
    // The cookies are counted for the tested link's site now.
    EXPECT_TRUE(FForm.Lines()
                    .at(FForm.Lines().size() - 2)
                    .Text.endsWith(QLatin1String("; 0 for other.example, 0 of "
                                                 "them expired")));
    QList<THealthLine::TFix> wanted;
    QObject::connect(&FForm, &TEngineHealthForm::FixWanted, [&wanted](THealthLine::TFix Fix) { wanted.append(Fix); });
    const int row = static_cast<int>(FForm.Lines().size()) - 1;
    auto* fix = FForm.findChild<QPushButton*>(
        QStringLiteral("HealthFix%1_%2").arg(row).arg(static_cast<int>(THealthLine::TFix::Cookies)));
    ASSERT_NE(fix, nullptr);
    fix->click();
    EXPECT_EQ(wanted, QList<THealthLine::TFix>{THealthLine::TFix::Cookies});
}
