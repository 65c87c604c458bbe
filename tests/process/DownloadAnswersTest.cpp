// A download's engine steps and the information run's kept answer: they load it and ask the site
// nothing while it serves; an answer that is gone, stale or refused is replaced by one look at the
// link, whose answer serves the steps after it.
#include "DownloadProcessFixture.h"

#include "process/Process.InfoAnswers.h"

#include <QFile>

namespace {

using namespace DownloadProcessTesting;

class DownloadAnswersTest : public DownloadProcessTest {
protected:
    DownloadAnswersTest()
    {
        FUrl = QStringLiteral("https://www.example.com/watch?v=fakevideo1");
        FInfoJson = FTemp + QStringLiteral("/answers/0a1b.info.json");
    }

    void KeepAnswer() const
    {
        QDir().mkpath(FTemp + QStringLiteral("/answers"));
        WriteFile(FInfoJson, ReadFile(QStringLiteral(NORVAN_FIXTURES_DIR "/json/fakevideo1.json")));
    }

    // How each engine step read the video: "load" the kept answer, or "link" the site.
    QStringList Reads() const
    {
        QStringList reads;
        for (const QStringList& call : EngineCalls()) {
            const bool load = call.contains(QStringLiteral("--load-info-json"));
            EXPECT_NE(load, call.contains(FUrl)) << call.join(' ').toStdString();
            reads.append(load ? QStringLiteral("load") : QStringLiteral("link"));
        }
        return reads;
    }
};

} // namespace

TEST_F(DownloadAnswersTest, AFreshAnswerServesEveryStepAndTheFileIsTheSame)
{
    KeepAnswer();
    FEngine.SetControl(QStringLiteral("[*]\nsize=3000\n"));
    auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
    Run(*process);

    EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList{QStringLiteral("ok:Done")});
    EXPECT_EQ(Reads(), QStringList({QStringLiteral("load"), QStringLiteral("load")}));
    // Audio, video and the subtitle, muxed as ever.
    const QByteArray result = ReadFile(FOutput + QStringLiteral("/clip.mp4"));
    EXPECT_EQ(result.left(6000), QByteArray(6000, 'x'));
    EXPECT_TRUE(result.mid(6000).contains("Hello"));
    EXPECT_TRUE(QFileInfo::exists(FInfoJson)) << "the answer stays for another download of the row";
}

TEST_F(DownloadAnswersTest, AnAnswerThatCannotServeIsReplacedByOneLookAtTheLink)
{
    const QString refused =
        QStringLiteral("exit=1\nerror=ERROR: unable to download video data: HTTP Error 403: Forbidden\n");
    const struct {
        const char* Name;
        bool Kept;
        qint64 AgeSeconds;
        QString Control;
        QStringList Reads;
    } cases[] = {
        {"none kept", false, 0, {}, {"link", "load"}},
        {"stale", true, 2 * 3600, {}, {"link", "load"}},
        {"its media refused", true, 0, QStringLiteral("[call=1]\n") + refused, {"load", "link", "load"}},
        // The engine itself went to the link when the answer failed it: the answer is no longer
        // trusted, and the next step looks once.
        {"the engine looked itself",
         true,
         0,
         QStringLiteral(
             "[call=1]\nstderr_before=WARNING: The info failed to download: ERROR: unable to download "
             "video data: HTTP Error 403: Forbidden; trying with URL https://www.example.com/watch?v=fakevideo1\\n\n"),
         {"load", "link"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QDir(FTemp).removeRecursively();
        QDir().mkpath(FTemp);
        FEvents = {};
        if (c.Kept)
            KeepAnswer();
        if (c.AgeSeconds > 0) {
            QFile file(FInfoJson);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-c.AgeSeconds),
                                         QFileDevice::FileModificationTime));
        }
        // Each case counts its calls from the first.
        QFile::remove(FEngine.Folder() + QStringLiteral("/control.ini.count"));
        FEngine.SetControl(QStringLiteral("[*]\nsize=3000\n") + c.Control);
        const int before = static_cast<int>(EngineCalls().size());
        auto process = MakeProcess(Generate(QStringLiteral("137"), QStringLiteral("de")));
        Run(*process);
        EXPECT_EQ(FEvents.Of(QStringLiteral("done")), QStringList{QStringLiteral("ok:Done")});
        EXPECT_EQ(Reads().mid(before), c.Reads);
        EXPECT_TRUE(QFileInfo::exists(FOutput + QStringLiteral("/clip.mp4")));
        QFile::remove(FOutput + QStringLiteral("/clip.mp4"));
    }
}
