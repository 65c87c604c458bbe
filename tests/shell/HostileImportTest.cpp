// The real program opens a hostile export file named on its command line: a preview claiming
// 20000 x 20000 pixels, an SVG preview naming a local file, 200,000 formats in one video and a
// path as a subtitle code. It refuses what it must with a message, stays small and goes idle.
#include "common/ProgramProcess.h"
#include "common/TestEnvironment.h"
#include "common/VideoInfoFixtures.h"
#include "common/WaitFor.h"
#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"
#include "model/Types.VideoInfo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A video of one catalogue format ("Audio M4A 128 kbps") with the "No subtitles" entry.
std::unique_ptr<TVideoInfo> Video(const QString& Id)
{
    auto info = std::make_unique<TVideoInfo>();
    info->SetUrl(QStringLiteral("https://www.example.com/watch?v=") + Id);
    info->SetTitle(Id);
    info->SetDuration(61);
    auto format = std::make_unique<TInterfaceFormat>();
    format->SetIndex(29);
    format->SetText(QStringLiteral("Audio M4A 128 kbps"));
    info->InterfaceFormats().push_back(std::move(format));
    info->Subtitles().append(TSubtitleItem{QString(), QStringLiteral("No subtitles"), QString()});
    return info;
}

// The processor time the process has used so far, in clock ticks.
qint64 CpuTicks(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the name, which may hold blanks, start after its closing parenthesis.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

TEST(HostileImport, TheProgramRefusesWhatItMustStaysSmallAndGoesIdle)
{
    const QString root = TTestEnvironment::NewFolder(QStringLiteral("hostile"));
    const QString appData = PrepareProgramData(root);
    const QString secret = root + QStringLiteral("/secret.png");
    WriteFile(secret, EncodedPicture(QSize(84, 47), "png"));

    // The program's own writer makes the file: it writes whatever it is given.
    std::vector<std::unique_ptr<TVideoInfo>> videos;
    for (const char* id : {"huge", "svg", "formats", "subtitle", "good"})
        videos.push_back(Video(QLatin1String(id)));
    for (int i = 1; i < 200000; ++i)
        videos[2]->InterfaceFormats().push_back(std::make_unique<TInterfaceFormat>());
    videos[3]->Subtitles().append(TSubtitleItem{QStringLiteral("../../../../../../tmp/planted"),
                                                QStringLiteral("Planted"), QStringLiteral("vtt")});
    videos[3]->SetSelectedSubtitleIndex(1);
    const QByteArray pictures[] = {PngHeaderClaiming(QSize(20000, 20000)), SvgNaming(secret),
                                   EncodedPicture(QSize(84, 47), "jpeg"), EncodedPicture(QSize(84, 47), "jpeg"),
                                   EncodedPicture(QSize(320, 180), "jpeg")};
    std::vector<TEximData> records;
    for (size_t i = 0; i < videos.size(); ++i)
        records.emplace_back(pictures[i], std::vector<const TEncodingTemplate*>(), *videos[i]);
    const QString file = root + QStringLiteral("/hostile.nvf");
    QString error;
    TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, file, error);
    ASSERT_EQ(error, QString());
    records.clear();
    videos.clear();

    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(root));
    program.start(QStringLiteral(NORVAN_PROGRAM_PATH), {file});
    ASSERT_TRUE(program.waitForStarted(WaitLimit(20000)));
    const qint64 pid = program.processId();

    // The import's end is logged; then the program waits for the user, behind its message.
    const auto log = [&] { return ProgramLog(appData); };
    QDeadlineTimer deadline(WaitLimit(120000));
    while (!log().contains(QStringLiteral("TMainForm.ImportFromFile ")) && !deadline.hasExpired() &&
           program.state() == QProcess::Running)
        QThread::msleep(50);
    const QString text = log();
    ASSERT_TRUE(text.contains(QStringLiteral("TMainForm.ImportFromFile 4 videos added. Video 2 of the file has more "
                                             "than 10000 formats.")))
        << text.right(3000).toStdString();
    bool idle = false;
    while (!idle && !deadline.hasExpired()) {
        const qint64 before = CpuTicks(pid);
        QThread::msleep(1000);
        idle = CpuTicks(pid) - before <= sysconf(_SC_CLK_TCK) / 10;
    }
    EXPECT_TRUE(idle) << "the program has nothing left to do";
    const qint64 peak = StatusKilobytes(pid, "VmHWM");
    ASSERT_GT(peak, 0);
    // The sanitizer's own bookkeeping counts as the program's memory.
    if (!kSanitized) {
        EXPECT_LT(peak, 300 * 1024) << "kilobytes at the peak";
    }
    EXPECT_TRUE(text.contains(QStringLiteral("The preview of https://www.example.com/watch?v=huge is refused. The "
                                             "picture of 20000 x 20000 pixels is larger than 4096 x 4096 pixels.")));
    EXPECT_TRUE(text.contains(QStringLiteral("The preview of https://www.example.com/watch?v=svg is refused. The "
                                             "picture is neither JPEG, PNG nor WebP.")));
    EXPECT_TRUE(text.contains(QStringLiteral("the subtitles ../../../../../../tmp/planted of "
                                             "https://www.example.com/watch?v=subtitle are no known language")));
    program.kill();
    program.waitForFinished(WaitLimit(20000));
}

} // namespace
