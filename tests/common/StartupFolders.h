#pragma once

#include "base/Utils.Logger.h"
#include "common/TestEnvironment.h"
#include "shell/Main.Startup.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// A fresh per-user folder, temp folder and install folder for every test, and a PATH on which only
// the test's stand-ins can be found, so no test depends on what the machine has.
class TStartupFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        FRoot = TTestEnvironment::NewFolder(QStringLiteral("startup"));
        SetUserFolders(FRoot + QStringLiteral("/data"), FRoot + QStringLiteral("/tmp"));
        FInstall = FRoot + QStringLiteral("/install");
        FPath = FRoot + QStringLiteral("/path");
        QDir().mkpath(FPath);
        FOldPath = qgetenv("PATH");
        qputenv("PATH", FPath.toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("PATH", FOldPath);
        TLogger::Instance().Configure(QString(), QString(), QString(), 0);
    }

    void SetUserFolders(const QString& Data, const QString& Temp)
    {
        QDir().mkpath(Data);
        QDir().mkpath(Temp);
        qputenv("XDG_DATA_HOME", Data.toLocal8Bit());
        qputenv("TMPDIR", Temp.toLocal8Bit());
    }

    // The install folder with a yt-dlp and an ffmpeg in Tools/, the database and langs.txt, as asked.
    void Install(bool Tools = true, bool Database = true, const QByteArray& Langs = "en,English\nde,German\n")
    {
        QDir().mkpath(FInstall + QStringLiteral("/Tools"));
        QDir().mkpath(FInstall + QStringLiteral("/Data"));
        if (Tools) {
            WriteExecutable(FInstall + QStringLiteral("/Tools/yt-dlp"), "#!/bin/sh\necho installed-yt-dlp\n");
            WriteFile(FInstall + QStringLiteral("/Tools/ffmpeg"), "ffmpeg-v1");
        }
        if (Database) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db"), InstalledDb()));
        }
        if (!Langs.isNull())
            WriteFile(FInstall + QStringLiteral("/langs.txt"), Langs);
    }

    static void WriteExecutable(const QString& Path, const QByteArray& Content)
    {
        WriteFile(Path, Content);
        QFile(Path).setPermissions(QFile::permissions(Path) | QFileDevice::ExeOwner);
    }

    QString AppData() const { return TAppFolders::Resolve(FInstall).AppDataFolder; }
    QString InstalledDb() const { return FInstall + QStringLiteral("/Data/data.db"); }
    // The text of every log file in the per-user folder.
    QString LogText() const
    {
        QString text;
        for (const QString& name : QDir(AppData()).entryList({QStringLiteral("*.nxlog")}, QDir::Files))
            text += QString::fromUtf8(ReadFile(AppData() + name));
        return text;
    }

    QString FRoot;
    QString FInstall;
    QString FPath;
    QByteArray FOldPath;
};
