// Open Folder as the desktop meets it: the file manager named on a private session bus is asked to
// show the file selected, and the folder opens instead when there is none, it fails or the file is
// gone.
#ifdef NORVAN_HAS_DBUS
#include "common/PrivateSessionBus.h"
#include "common/TestEnvironment.h"
#include "shell/ui/UI.UserInteraction.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the desktop's file manager; answers with an error when told to.
class TFakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    bool Fails = false;
    QList<QStringList> Calls;

public slots:
    void ShowItems(const QStringList& Uris, const QString& StartupId)
    {
        Q_UNUSED(StartupId);
        Calls.append(Uris);
        if (Fails)
            sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show"));
    }
};

// Takes the folders the desktop is asked to open.
class TOpenedFolders : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& Url) { Urls.append(Url); }
};

class ShowFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FBus = std::make_unique<TPrivateSessionBus>(); }
    static void TearDownTestSuite() { FBus.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(FBus->Ready()) << "no private session bus";
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &FOpened, "Open");
        FFile = FFolder + QStringLiteral("/Video.mp4");
        QFile file(FFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    }

    void OfferFileManager()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &FManager,
                                       QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }

    // Serves events until Done, or fails after a limit far above its need.
    template <typename TDone> static bool Serve(TDone Done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!Done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Done();
    }

    // Lets every answer of the bus that was on its way reach the program: a round trip to the bus
    // comes back after them.
    static void Settle()
    {
        QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static std::unique_ptr<TPrivateSessionBus> FBus;
    const QString FFolder = TTestEnvironment::NewFolder(QStringLiteral("show-file"));
    QString FFile;
    TFakeFileManager FManager;
    TOpenedFolders FOpened;
    TWidgetInteraction FInteraction;
};

std::unique_ptr<TPrivateSessionBus> ShowFileTest::FBus;

TEST_F(ShowFileTest, TheFileManagerShowsTheFileSelectedAndNoFolderOpens)
{
    OfferFileManager();
    EXPECT_TRUE(FInteraction.ShowFile(FFile));
    ASSERT_TRUE(Serve([this] { return !FManager.Calls.isEmpty(); }));
    EXPECT_EQ(FManager.Calls.first(), QStringList{QUrl::fromLocalFile(FFile).toString()});
    Settle();
    EXPECT_TRUE(FOpened.Urls.isEmpty());
}

TEST_F(ShowFileTest, TheFolderOpensWithoutAFileManagerOrWhenItFailsOrTheFileIsGone)
{
    const struct {
        const char* Case;
        bool Manager;
        bool Fails;
        bool RemoveFile;
        int Calls;
    } cases[] = {
        {"no file manager", false, false, false, 0},
        {"the file manager fails", true, true, false, 1},
        {"the file is gone", true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TearDown();
        SetUp();
        FOpened.Urls.clear();
        FManager.Calls.clear();
        FManager.Fails = c.Fails;
        if (c.Manager)
            OfferFileManager();
        if (c.RemoveFile) {
            ASSERT_TRUE(QFile::remove(FFile));
        }
        EXPECT_TRUE(FInteraction.ShowFile(FFile));
        ASSERT_TRUE(Serve([this] { return !FOpened.Urls.isEmpty(); }));
        EXPECT_EQ(FOpened.Urls, QList<QUrl>{QUrl::fromLocalFile(FFolder)});
        Settle();
        EXPECT_EQ(FManager.Calls.size(), c.Calls);
        EXPECT_EQ(FOpened.Urls.size(), 1);
    }
}

} // namespace

#include "ShowFileTest.moc"
#endif
