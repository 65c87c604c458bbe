// The installation of deno against a release served on 127.0.0.1: small shell scripts stand in for
// deno, so what gets installed can be run and found by the runtime search.
#include "UpdateTestHost.h"
#include "base/Utils.Logger.h"
#include "common/DenoRelease.h"
#include "common/LoopbackHttpServer.h"
#include "common/ShippedJsRuntimeRules.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.DenoInstall.h"
#include "process/Process.JsRuntime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TResponse = TLoopbackHttpServer::TResponse;

const QString kTag = QStringLiteral("v2.1.4");

class DenoInstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("deno"));
        TLogger::Instance().Configure(QStringLiteral("test"), FRoot, QStringLiteral("log"), 0);
        const QString base = FServer.Url(QString());
        FEndpoints.CodeHostingApiBase = base;
        FEndpoints.CodeHostingWebBase = base;
        FreshCase();
    }
    void TearDown() override { TLogger::Instance().Configure(QString(), QString(), QString(), 0); }

    void FreshCase()
    {
        FAppData = TTestEnvironment::NewFolder(QStringLiteral("appdata")) + QLatin1Char('/');
        FServed = TTestEnvironment::NewFolder(QStringLiteral("served"));
        FHost = TRecordingEngineHost();
    }

    bool Install(qint64 MaxArchiveBytes = TDenoInstaller::kMaxArchiveBytes,
                 qint64 MaxProgramBytes = TDenoInstaller::kMaxProgramBytes, const QString& OldestVersion = {})
    {
        TDenoInstaller installer(FHost, FEndpoints, FAppData, TNetworkOptions(), MaxArchiveBytes, MaxProgramBytes);
        if (!OldestVersion.isEmpty())
            installer.SetOldestVersion(OldestVersion, QStringLiteral("yt-dlp 2026.06.09"));
        EXPECT_EQ(installer.TargetPath(), Target());
        return installer.Install(true);
    }

    QString Target() const { return FAppData + QStringLiteral("deno"); }
    QStringList AppDataFiles() const
    {
        return QDir(FAppData).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QString FRoot;
    QString FAppData;
    QString FServed;
    TLoopbackHttpServer FServer;
    TRemoteEndpoints FEndpoints;
    TRecordingEngineHost FHost;
};

// A later release replaces the first in place; the runtime search then finds the new one first.
TEST_F(DenoInstallTest, AVerifiedReleaseIsUnpackedAndInstalledWhereTheRuntimeSearchFindsIt)
{
    for (const QString& tag : {kTag, QStringLiteral("v2.2.0")}) {
        SCOPED_TRACE(tag.toStdString());
        FHost.Logs.clear();
        FHost.ProgressDialog = TRecordingProgress();
        TDenoRelease::Publish(FServer, FServed, tag);
        const int sumsAsked = FServer.RequestCount(TDenoRelease::ChecksumTarget(tag));

        EXPECT_TRUE(Install());

        EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(FHost.Messages(), (QStringList{QStringLiteral("Downloading deno ") + tag,
                                                 QStringLiteral("deno %1 is installed.").arg(tag)}));
        EXPECT_EQ(ReadFile(Target()), TDenoRelease::Program(tag.mid(1)));
        EXPECT_TRUE(QFile::permissions(Target()) & QFile::ExeOwner);
        EXPECT_EQ(AppDataFiles(), QStringList{QStringLiteral("deno")});
        EXPECT_EQ(FServer.RequestCount(TDenoRelease::ChecksumTarget(tag)), sumsAsked + 1);
        const TJsRuntimeFinding runtime =
            TJsRuntimeSearch::Find({FAppData}, QString(), ShippedJsRuntimeRules(), QStringLiteral("2025.11.12"));
        EXPECT_EQ(runtime.Description(), QStringLiteral("deno %1 (%2)").arg(tag.mid(1), Target()));
        EXPECT_EQ(FHost.ProgressDialog.Texts.first(), QStringLiteral("Installing deno"));
        EXPECT_EQ(FHost.ProgressDialog.AbortAllowed, QList<bool>{true});
        EXPECT_TRUE(FHost.ProgressDialog.Texts.contains(QStringLiteral("Downloading deno %1...").arg(tag)));
        EXPECT_TRUE(FHost.ProgressDialog.Texts.contains(QStringLiteral("Unpacking deno %1...").arg(tag)));
        EXPECT_EQ(FHost.ProgressDialog.Texts.last(), QStringLiteral("deno %1 is installed.").arg(tag));
        EXPECT_EQ(FHost.ProgressDialog.Positions.last(), 100);
    }
}

// The engine in use takes no deno older than its oldest one: such a latest release is not even
// downloaded, as an engine is never downgraded; one at the edge or above is installed.
TEST_F(DenoInstallTest, AReleaseOlderThanTheEngineTakesIsNotInstalled)
{
    const struct {
        const char* Tag;
        bool Installed;
    } cases[] = {{"v2.2.9", false}, {"v2.3.0", true}, {"v2.10.1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        FreshCase();
        const QString tag = QLatin1String(c.Tag);
        TDenoRelease::Publish(FServer, FServed, tag);
        const int archiveAsked = FServer.RequestCount(TDenoRelease::ArchiveTarget(tag));

        EXPECT_TRUE(
            Install(TDenoInstaller::kMaxArchiveBytes, TDenoInstaller::kMaxProgramBytes, QStringLiteral("2.3.0")));

        EXPECT_EQ(QFileInfo::exists(Target()), c.Installed);
        if (c.Installed) {
            EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(ReadFile(Target()), TDenoRelease::Program(tag.mid(1)));
        } else {
            EXPECT_EQ(FHost.Errors(),
                      QStringList{QStringLiteral("The latest deno release v2.2.9 is older than 2.3.0, "
                                                 "which yt-dlp 2026.06.09 needs; it is not installed.")});
            EXPECT_EQ(FServer.RequestCount(TDenoRelease::ArchiveTarget(tag)), archiveAsked);
            EXPECT_TRUE(AppDataFiles().isEmpty());
        }
    }
}

// Each failure is one error line; the deno installed before runs on, and nothing is left beside it.
TEST_F(DenoInstallTest, ARefusedReleaseLeavesTheOldDeno)
{
    const QByteArray program = TDenoRelease::Program(QStringLiteral("2.1.4"));
    struct TCase {
        const char* Name;
        std::function<void()> Serve;
        QString Error; // part of the one error line
        qint64 MaxArchiveBytes = TDenoInstaller::kMaxArchiveBytes;
        qint64 MaxProgramBytes = TDenoInstaller::kMaxProgramBytes;
    };
    const auto publish = [&](const std::vector<TZipEntry>& Entries) {
        TDenoRelease::Publish(FServer, FServed, kTag, Entries);
    };
    // An archive made by hand, with its true checksum.
    const auto serveRaw = [&](const QByteArray& Archive) {
        TDenoRelease::Publish(FServer, FServed, kTag);
        FServer.Route(TDenoRelease::ArchiveTarget(kTag), TLoopbackHttpServer::Answer(Archive));
        FServer.Route(
            TDenoRelease::ChecksumTarget(kTag),
            TLoopbackHttpServer::Answer(QCryptographicHash::hash(Archive, QCryptographicHash::Sha256).toHex() + "  " +
                                        TDenoInstaller::AssetName().toUtf8() + "\n"));
    };
    const TCase cases[] = {
        {"bad checksum",
         [&] {
             TDenoRelease::Publish(FServer, FServed, kTag, {{QStringLiteral("deno"), program}},
                                   QCryptographicHash::hash("forged", QCryptographicHash::Sha256).toHex());
         },
         QStringLiteral("The downloaded deno-x86_64-unknown-linux-gnu.zip does not match its published checksum")},
        {"no checksum file",
         [&] {
             TDenoRelease::Publish(FServer, FServed, kTag);
             FServer.Route(TDenoRelease::ChecksumTarget(kTag), TLoopbackHttpServer::Answer("Not Found", 404));
         },
         QStringLiteral("No published checksum was found for deno-x86_64-unknown-linux-gnu.zip v2.1.4")},
        {"no archive",
         [&] {
             TDenoRelease::Publish(FServer, FServed, kTag);
             FServer.Route(TDenoRelease::ArchiveTarget(kTag), TLoopbackHttpServer::Answer("Not Found", 404));
         },
         QStringLiteral("HTTP status 404")},
        {"an archive over the limit", [&] { TDenoRelease::Publish(FServer, FServed, kTag); },
         QStringLiteral("larger than"), 64},
        {"a tag that is no version",
         [&] { TDenoRelease::Publish(FServer, FServed, QStringLiteral("v2.1.4?x=/../../evil")); },
         QStringLiteral("The latest deno release could not be read")},
        {"not a zip archive", [&] { serveRaw("deno"); }, QStringLiteral("Cannot open")},
        {"a second entry",
         [&] {
             publish({{QStringLiteral("deno"), program}, {QStringLiteral("README.md"), "read me"}});
         },
         QStringLiteral("it holds 2 entries instead of the one program \"deno\"")},
        // The end record of a zip archive alone.
        {"no entry", [&] { serveRaw(QByteArray("PK\x05\x06") + QByteArray(18, '\0')); },
         QStringLiteral("it holds 0 entries instead of the one program \"deno\"")},
        {"another name",
         [&] {
             publish({{QStringLiteral("bin/deno"), program}});
         },
         QStringLiteral("its entry is \"bin/deno\" instead of \"deno\"")},
        {"a name that climbs out",
         [&] {
             publish({{QStringLiteral("../deno"), program}});
         },
         QStringLiteral("its entry is \"../deno\"")},
        {"a link",
         [&] {
             publish({{QStringLiteral("deno"), "/bin/sh", true}});
         },
         QStringLiteral("\"deno\" is a link")},
        {"a program over the limit", [&] { TDenoRelease::Publish(FServer, FServed, kTag); },
         QStringLiteral("\"deno\" is larger than 16 bytes"), TDenoInstaller::kMaxArchiveBytes, 16},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        WriteExecutable(Target(), TDenoRelease::Program(QStringLiteral("1.46.3")));
        c.Serve();

        EXPECT_TRUE(Install(c.MaxArchiveBytes, c.MaxProgramBytes));

        ASSERT_EQ(FHost.Errors().size(), 1) << FHost.Messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(FHost.Errors()[0].contains(c.Error)) << FHost.Errors()[0].toStdString();
        EXPECT_FALSE(FHost.Messages().last().endsWith(QStringLiteral(" is installed.")));
        EXPECT_EQ(ReadFile(Target()), TDenoRelease::Program(QStringLiteral("1.46.3")));
        EXPECT_EQ(AppDataFiles(), QStringList{QStringLiteral("deno")});
    }
}

// Abort while the archive comes in and while the program comes out of it.
TEST_F(DenoInstallTest, AnAbortLeavesTheOldDenoAndNothingBesideIt)
{
    const struct {
        const char* Name;
        bool DuringDownload;
    } cases[] = {{"downloading", true}, {"unpacking", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshCase();
        WriteExecutable(Target(), TDenoRelease::Program(QStringLiteral("1.46.3")));
        if (c.DuringDownload) {
            TDenoRelease::Publish(FServer, FServed, kTag);
            // About twenty seconds of body, unless the download is stopped.
            TResponse slow = TLoopbackHttpServer::Answer(QByteArray(4 * 1024 * 1024, '#'));
            slow.ChunkSize = 4096;
            slow.ChunkDelayMs = 20;
            FServer.Route(TDenoRelease::ArchiveTarget(kTag), slow);
            FHost.ProgressDialog.AbortWhen = [&] {
                return FServer.RequestCount(TDenoRelease::ArchiveTarget(kTag)) > 0 &&
                       !FHost.ProgressDialog.Positions.isEmpty();
            };
        } else {
            // Some pieces to unpack: the abort comes after the first.
            TDenoRelease::Publish(FServer, FServed, kTag,
                                  {{QStringLiteral("deno"),
                                    TDenoRelease::Program(QStringLiteral("2.1.4")) + QByteArray(1024 * 1024, '#')}});
            FHost.ProgressDialog.AbortWhen = [&] {
                return FHost.ProgressDialog.Texts.last().startsWith(QStringLiteral("Unpacking"));
            };
        }
        const int sumsAsked = FServer.RequestCount(TDenoRelease::ChecksumTarget(kTag));

        EXPECT_FALSE(Install());

        EXPECT_TRUE(FHost.Errors().isEmpty()) << FHost.Errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(ReadFile(Target()), TDenoRelease::Program(QStringLiteral("1.46.3")));
        EXPECT_EQ(AppDataFiles(), QStringList{QStringLiteral("deno")});
        EXPECT_EQ(FServer.RequestCount(TDenoRelease::ChecksumTarget(kTag)), sumsAsked + (c.DuringDownload ? 0 : 1));
    }
}

TEST_F(DenoInstallTest, AFailedRenameKeepsTheOldOne)
{
    TDenoRelease::Publish(FServer, FServed, kTag);
    // A folder that is not empty cannot be replaced by a file.
    WriteFile(Target() + QStringLiteral("/keep"), "old");

    EXPECT_TRUE(Install());

    ASSERT_EQ(FHost.Errors().size(), 1) << FHost.Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FHost.Errors()[0].startsWith(QStringLiteral("Cannot replace \"%1\".").arg(Target())))
        << FHost.Errors()[0].toStdString();
    EXPECT_EQ(ReadFile(Target() + QStringLiteral("/keep")), QByteArray("old"));
    EXPECT_EQ(AppDataFiles(), QStringList{QStringLiteral("deno")});
}

} // namespace
