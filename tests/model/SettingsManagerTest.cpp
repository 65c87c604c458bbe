#include "base/Utils.KeychainStore.h"
#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "common/ForbiddenRights.h"
#include "common/TestEnvironment.h"
#include "model/Manager.Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

// A credential store in memory; Running false stands for a desktop without one.
class TMemorySecretStore : public ISecretStore {
public:
    QMap<QString, QString> Secrets;
    bool Running = true;
    int Calls = 0;

    TResult Read(const QString& Key, QString& Value, QString& ErrorMsg) override
    {
        if (!Start(ErrorMsg))
            return TResult::Unavailable;
        if (!Secrets.contains(Key))
            return TResult::NotFound;
        Value = Secrets.value(Key);
        return TResult::Done;
    }
    TResult Write(const QString& Key, const QString& Value, QString& ErrorMsg) override
    {
        if (!Start(ErrorMsg))
            return TResult::Unavailable;
        Secrets.insert(Key, Value);
        return TResult::Done;
    }
    TResult Remove(const QString& Key, QString& ErrorMsg) override
    {
        if (!Start(ErrorMsg))
            return TResult::Unavailable;
        return Secrets.remove(Key) ? TResult::Done : TResult::NotFound;
    }

private:
    bool Start(QString& ErrorMsg)
    {
        ++Calls;
        if (!Running)
            ErrorMsg = QStringLiteral("no store");
        return Running;
    }
};

// The keys the store writes after UseYoutubeDl2 with their defaults, in its order: a file it
// wrote from the defaults ends its [General] section with them.
const QByteArray kLaterKeys = "SkinIndex=0\n"
                              "CookiesFromBrowser=\n"
                              "CookiesBrowserProfile=\n"
                              "CookiesFile=\n"
                              "DeclinedEngineUpdate=\n"
                              "KeepList=1\n"
                              "StallMinutes=10\n"
                              "DeclinedDenoInstall=\n"
                              "EngineChannel=stable\n"
                              "NightlyForNow=0\n"
                              "PauseBetweenRequests=0\n"
                              "EmbedChapters=0\n"
                              "SplitChapters=0\n"
                              "EmbedMetadata=0\n"
                              "EmbedThumbnail=0\n"
                              "SponsorBlockRemove=\n"
                              "SponsorBlockMark=\n"
                              "ExtraEngineOptions=\n"
                              "RefusedOptionsTold=\n"
                              "RememberDownloaded=1\n"
                              "NotifyWhenDone=1\n"
                              "WatchClipboard=0\n"
                              "Language=\n";

const QByteArray kDefaultsFile = "[General]\n"
                                 "OutputFolderPath=/docs/NorvanVideoDownloader\n"
                                 "ProcessCount=8\n"
                                 "CheckUpdateAtStart=1\n"
                                 "CheckBackendAtStart=1\n"
                                 "PreferedSubLang=en\n"
                                 "PreferedFormatCode=140\n"
                                 "ShowImage=1\n"
                                 "Overwrite=0\n"
                                 "SpeedLimit=0\n"
                                 "Proxy=\n"
                                 "UseYoutubeDl2=0\n" +
                                 kLaterKeys +
                                 "[User]\n"
                                 "UseUserName=0\n"
                                 "UserName=\n"
                                 "Password=\n";

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { FPath = TTestEnvironment::NewFolder(QStringLiteral("settings")) + "/settings.ini"; }

    // Fixed defaults, so the file texts below do not depend on the machine.
    static std::unique_ptr<TSettings> Defaults()
    {
        auto defaults = TSettingsManager::CreateDefaultSettings();
        defaults->OutputFolderPath = QStringLiteral("/docs/NorvanVideoDownloader");
        defaults->ProcessCount = 8;
        return defaults;
    }

    std::unique_ptr<TSettingsManager> Manager(std::unique_ptr<ISecretStore> Store = nullptr) const
    {
        return std::make_unique<TSettingsManager>(FPath, Defaults(), std::move(Store));
    }

    TSettings LoadFrom(const QByteArray& Content) const
    {
        WriteFile(FPath, Content);
        auto manager = Manager();
        manager->Load();
        return manager->Settings();
    }

    QString FPath;
};

TEST(SettingsDefaults, AreTheFirstStartValues)
{
    const auto defaults = TSettingsManager::CreateDefaultSettings();
    EXPECT_EQ(defaults->OutputFolderPath,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/NorvanVideoDownloader");
    EXPECT_TRUE(defaults->OutputFolderPath.startsWith(TTestEnvironment::Root())) << "the documents folder of HOME";
    EXPECT_EQ(defaults->ProcessCount, QThread::idealThreadCount());
    EXPECT_TRUE(defaults->CheckUpdateAtStart);
    EXPECT_TRUE(defaults->CheckBackendAtStart);
    EXPECT_EQ(defaults->PreferedSubLang, QStringLiteral("en"));
    EXPECT_EQ(defaults->PreferedFormatCode, QStringLiteral("140"));
    EXPECT_TRUE(defaults->ShowImage);
    EXPECT_EQ(defaults->Overwrite, owOverwrite);
    EXPECT_EQ(defaults->SpeedLimit, 0);
    EXPECT_FALSE(defaults->UseUserName);
    EXPECT_EQ(defaults->UserName, QString());
    EXPECT_EQ(defaults->Password, QString());
    EXPECT_EQ(defaults->Proxy, QString());
    EXPECT_FALSE(defaults->UseYoutubeDl);
    EXPECT_EQ(defaults->SkinIndex, 0);
    EXPECT_TRUE(defaults->KeepList);
    EXPECT_EQ(defaults->StallMinutes, 10);
    EXPECT_EQ(defaults->EngineChannel, QStringLiteral("stable"));
    EXPECT_FALSE(defaults->NightlyEngine());
    EXPECT_FALSE(defaults->PauseBetweenRequests);
    EXPECT_TRUE(defaults->RememberDownloaded);
    EXPECT_TRUE(defaults->NotifyWhenDone);
    EXPECT_FALSE(defaults->WatchClipboard);
    EXPECT_EQ(defaults->Language, QString()) << "the system's language";
}

TEST_F(SettingsStore, NoFileGivesTheDefaultsAndCreatesNothing)
{
    auto manager = Manager();
    manager->Settings().Proxy = QStringLiteral("left over");
    manager->Load();
    EXPECT_EQ(manager->Settings(), *Defaults());
    EXPECT_FALSE(QFileInfo::exists(FPath));
}

TEST_F(SettingsStore, AnUnchangedFileIsParsedOnceAndEveryLoadStillGivesWhatItHolds)
{
    WriteFile(FPath, "[General]\nProxy=first\n");
    auto manager = Manager();
    int changes = 0;
    QObject::connect(manager.get(), &TSettingsManager::Changed, [&changes] { ++changes; });
    for (int i = 0; i < 1000; ++i) {
        manager->Load();
        ASSERT_EQ(manager->Settings().Proxy, QStringLiteral("first"));
        // Changed in memory and not saved: the next Load gives back what the file holds.
        manager->Settings().Proxy = QStringLiteral("edited");
        manager->Settings().SpeedLimit = i;
    }
    manager->Load();
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("first"));
    EXPECT_EQ(manager->Settings().SpeedLimit, 0);
    EXPECT_EQ(manager->ReadCount(), 1);
    EXPECT_EQ(changes, 0) << "the first read is no change";
}

TEST_F(SettingsStore, AChangeOnDiskIsSeenByTheNextLoad)
{
    const auto later = [](const QString& Path) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                     QFileDevice::FileModificationTime));
    };
    struct TCase {
        const char* Name;
        std::function<void(const QString& Path)> Change;
        QString Proxy;
    };
    const std::vector<TCase> cases = {
        {"another size", [](const QString& Path) { WriteFile(Path, "[General]\nProxy=longer one\n"); },
         QStringLiteral("longer one")},
        // Same size, written within the same instant as far as the test can tell: the time set apart.
        {"same size, later time",
         [&later](const QString& Path) {
             WriteFile(Path, "[General]\nProxy=secnd\n");
             later(Path);
         },
         QStringLiteral("secnd")},
        {"removed", [](const QString& Path) { QFile::remove(Path); }, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(FPath, "[General]\nProxy=first\n");
        auto manager = Manager();
        int changes = 0;
        QObject::connect(manager.get(), &TSettingsManager::Changed, [&changes] { ++changes; });
        manager->Load();
        manager->Load();
        ASSERT_EQ(manager->Settings().Proxy, QStringLiteral("first"));
        c.Change(FPath);
        manager->Load();
        EXPECT_EQ(manager->Settings().Proxy, c.Proxy);
        EXPECT_EQ(manager->ReadCount(), 2);
        EXPECT_EQ(changes, 1);
        manager->Load();
        EXPECT_EQ(manager->ReadCount(), 2);
    }

    // A file that appears where there was none.
    QFile::remove(FPath);
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings().Proxy, QString());
    WriteFile(FPath, "[General]\nProxy=new\n");
    manager->Load();
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("new"));
    EXPECT_EQ(manager->ReadCount(), 2);
}

TEST_F(SettingsStore, ASaveIsSeenWithoutReadingTheFileAgainAndSaysChanged)
{
    WriteFile(FPath, "[General]\nProxy=first\n");
    auto manager = Manager();
    int changes = 0;
    QObject::connect(manager.get(), &TSettingsManager::Changed, [&changes] { ++changes; });
    manager->Load();
    // Blanks around a value do not survive the file; the live settings hold what a Load would give.
    manager->Settings().Proxy = QStringLiteral("  http://proxy.example:3128  ");
    manager->Settings().SpeedLimit = 250;
    manager->Save();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("http://proxy.example:3128"));
    manager->Settings().SpeedLimit = 0;
    manager->Load();
    EXPECT_EQ(manager->Settings().SpeedLimit, 250);
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("http://proxy.example:3128"));
    EXPECT_EQ(manager->ReadCount(), 1) << "the saved file is not read back";
    EXPECT_EQ(changes, 1);

    // Another writer after the save is still seen.
    WriteFile(FPath, ReadFile(FPath).replace("SpeedLimit=250", "SpeedLimit=12345"));
    manager->Load();
    EXPECT_EQ(manager->Settings().SpeedLimit, 12345);
    EXPECT_EQ(manager->ReadCount(), 2);
}

// Each change tells what it changed since the change told before it, so that a listener takes again
// only what it follows; a save that changed nothing says so.
TEST_F(SettingsStore, EachChangeTellsWhichFieldsChangedSinceTheLastOne)
{
    WriteFile(FPath, "[General]\nProxy=first\nSpeedLimit=10\n");
    auto manager = Manager();
    QList<TSettingsChange> changes;
    QObject::connect(manager.get(), &TSettingsManager::Changed,
                     [&changes](const TSettingsChange& Change) { changes.append(Change); });
    manager->Load();
    ASSERT_TRUE(changes.isEmpty());

    manager->Settings().SpeedLimit = 250;
    manager->Save();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes[0].Saved());
    EXPECT_TRUE(changes[0].Any());
    EXPECT_TRUE(changes[0].Changed(&TSettings::SpeedLimit));
    EXPECT_FALSE(changes[0].Changed(&TSettings::Proxy));
    EXPECT_FALSE(changes[0].Changed(&TSettings::KeepList));
    EXPECT_EQ(changes[0].Before().SpeedLimit, 10);
    EXPECT_EQ(changes[0].After().SpeedLimit, 250);

    // Another hand changes the file: the next read tells only its field, and not as a save.
    WriteFile(FPath, ReadFile(FPath).replace("Proxy=first", "Proxy=second"));
    manager->Load();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes[1].Saved());
    EXPECT_TRUE(changes[1].Changed(&TSettings::Proxy));
    EXPECT_FALSE(changes[1].Changed(&TSettings::SpeedLimit)) << "measured from the change told last";
    EXPECT_EQ(changes[1].Before().Proxy, QStringLiteral("first"));

    // A save of what is there changes nothing a listener follows.
    manager->Save();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_FALSE(changes[2].Any());
    EXPECT_FALSE(changes[2].Changed(&TSettings::Proxy));

    // The settings as first read count as a change of every field.
    const TSettingsChange first(manager->Settings());
    EXPECT_TRUE(first.Any());
    EXPECT_TRUE(first.Changed(&TSettings::KeepList));
    EXPECT_EQ(first.Before(), manager->Settings());
}

TEST_F(SettingsStore, SavingTheDefaultsWritesTheKeysInTheirOrderAndSections)
{
    auto manager = Manager();
    manager->Load();
    manager->Save();
    EXPECT_EQ(ReadFile(FPath), kDefaultsFile);
}

TEST_F(SettingsStore, EverySettingSurvivesASaveAndALoad)
{
    auto manager = Manager();
    TSettings& s = manager->Settings();
    s.OutputFolderPath = QStringLiteral("/data/Vidéos ümlaut 日本語 😀/out");
    s.ProcessCount = 0;
    s.CheckUpdateAtStart = false;
    s.CheckBackendAtStart = false;
    s.PreferedSubLang = QStringLiteral("de");
    s.PreferedFormatCode = QStringLiteral("251");
    s.ShowImage = false;
    s.Overwrite = owSkip;
    s.SpeedLimit = -5;
    s.UseUserName = true;
    s.UserName = QStringLiteral("jörg");
    s.Password = QStringLiteral("p=ss;wörd#1");
    s.Proxy = QStringLiteral("socks5://u:p@host:1080");
    s.UseYoutubeDl = true;
    s.SkinIndex = 3;
    s.CookiesFromBrowser = QStringLiteral("firefox");
    s.CookiesBrowserProfile = QStringLiteral("work profile");
    s.CookiesFile = QStringLiteral("/home/jörg/cookies #1.txt");
    s.DeclinedEngineUpdate = QStringLiteral("yt-dlp 2023.03.04");
    s.DeclinedDenoInstall = QStringLiteral("yt-dlp 2026.06.09");
    s.EngineChannel = QStringLiteral("nightly");
    s.PauseBetweenRequests = true;
    s.EmbedChapters = true;
    s.SplitChapters = true;
    s.EmbedMetadata = true;
    s.EmbedThumbnail = true;
    s.SponsorBlockRemove = QStringLiteral("sponsor,intro");
    s.SponsorBlockMark = QStringLiteral("outro");
    s.ExtraEngineOptions =
        QStringLiteral("--limit-rate 2M --sponsorblock-chapter-title \"[SB] %(category_names)l\" #x");
    s.Language = QStringLiteral("pt_BR");
    manager->Save();

    auto reader = Manager();
    reader->Load();
    EXPECT_EQ(reader->Settings(), s);
}

TEST_F(SettingsStore, PathsWithAnyCharactersKeepTheirFolderAndFile)
{
    FPath = TTestEnvironment::NewFolder(QStringLiteral("Ünïcödé 日本語 😀 folder")) + "/sub dir/settings.ini";
    auto manager = Manager();
    manager->Settings().OutputFolderPath = QStringLiteral("C:\\Users\\Ōno\\Видео");
    manager->Save();
    auto reader = Manager();
    reader->Load();
    EXPECT_EQ(reader->Settings().OutputFolderPath, QStringLiteral("C:\\Users\\Ōno\\Видео"));
}

// Only "nightly" asks for the engine's nightly builds; whatever else the file holds is the stable channel.
TEST_F(SettingsStore, TheEngineChannelIsNightlyOnlyWhenTheFileSaysSo)
{
    const struct {
        const char* Line;
        bool Nightly;
    } cases[] = {
        {"", false},
        {"EngineChannel=stable\n", false},
        {"EngineChannel=nightly\n", true},
        {"EngineChannel=Nightly\n", true},
        {"EngineChannel=beta\n", false},
        {"EngineChannel=\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(LoadFrom(QByteArray("[General]\n") + c.Line).NightlyEngine(), c.Nightly);
    }
}

TEST_F(SettingsStore, BooleansReadAnyNonZeroIntegerAsTrueAndOtherTextsAsTheDefault)
{
    struct TCase {
        const char* Value;
        bool ShowImage;   // default true
        bool UseUserName; // default false
    };
    const TCase cases[] = {
        {"1", true, true},     {"0", false, false},   {"2", true, true},    {"-1", true, true},
        {"yes", true, false},  {"true", true, false}, {"", true, false},    {" 0 ", false, false},
        {"0x0", false, false}, {"$1", true, true},    {"1.0", true, false},
    };
    for (const TCase& c : cases) {
        const TSettings s =
            LoadFrom(QByteArray("[General]\nShowImage=") + c.Value + "\n[User]\nUseUserName=" + c.Value + "\n");
        EXPECT_EQ(s.ShowImage, c.ShowImage) << "'" << c.Value << "'";
        EXPECT_EQ(s.UseUserName, c.UseUserName) << "'" << c.Value << "'";
    }
}

TEST_F(SettingsStore, IntegersThatAreNotNumbersGiveTheDefault)
{
    struct TCase {
        const char* Value;
        int Expected;
    };
    const TCase cases[] = {
        {"12", 12}, {"0", 0}, {"-3", -3}, {"abc", 8}, {"", 8}, {"1.5", 8}, {"99999999999", 8}, {"12abc", 8},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LoadFrom(QByteArray("[General]\nProcessCount=") + c.Value + "\n").ProcessCount, c.Expected)
            << "'" << c.Value << "'";
}

TEST_F(SettingsStore, TheOverwriteOptionReadsItsThreeStoredValuesAndNothingElse)
{
    EXPECT_EQ(LoadFrom("[General]\nOverwrite=1\n").Overwrite, owAddIndex);
    EXPECT_EQ(LoadFrom("[General]\nOverwrite=2\n").Overwrite, owSkip);
    // A number that names no option would otherwise skip a finished download at its move.
    for (const char* value : {"3", "-1", "256", "x"})
        EXPECT_EQ(LoadFrom(QByteArray("[General]\nOverwrite=") + value + "\n").Overwrite, owOverwrite) << value;
}

TEST_F(SettingsStore, AnEmptyValueIsEmptyAndAMissingKeyIsTheDefault)
{
    auto defaults = Defaults();
    const TSettings s = LoadFrom("[General]\nProxy=\nPreferedSubLang=\n");
    EXPECT_EQ(s.Proxy, QString());
    EXPECT_EQ(s.PreferedSubLang, QString()) << "present but empty is not the default";
    EXPECT_EQ(s.PreferedFormatCode, QStringLiteral("140"));
}

// The language chooser's "System default" is an empty value, as a file without the key gives.
TEST_F(SettingsStore, TheLanguageIsTheCataloguesNameAndEmptyForTheSystems)
{
    EXPECT_EQ(LoadFrom("[General]\nProxy=\n").Language, QString());
    EXPECT_EQ(LoadFrom("[general]\nlanguage=pt_BR\n").Language, QStringLiteral("pt_BR"));
    EXPECT_EQ(LoadFrom("[General]\nLanguage= ar \n").Language, QStringLiteral("ar"));
}

TEST_F(SettingsStore, TheEngineKeyIsUseYoutubeDl2)
{
    EXPECT_FALSE(LoadFrom("[General]\nUseYoutubeDl=1\n").UseYoutubeDl);
    EXPECT_TRUE(LoadFrom("[General]\nUseYoutubeDl2=1\n").UseYoutubeDl);
}

TEST_F(SettingsStore, SectionsAndKeysAreFoundInAnyLetterCase)
{
    const QByteArray content = "[general]\nproxy=http://h:1\nSKININDEX=1\n[USER]\nusername=me\n";
    const TSettings s = LoadFrom(content);
    EXPECT_EQ(s.Proxy, QStringLiteral("http://h:1"));
    EXPECT_EQ(s.SkinIndex, 1);
    EXPECT_EQ(s.UserName, QStringLiteral("me"));

    // Saving changes the existing lines in place instead of adding a second key.
    auto manager = Manager();
    manager->Load();
    manager->Settings().Proxy = QStringLiteral("http://other:2");
    manager->Save();
    const QString text = QString::fromUtf8(ReadFile(FPath));
    EXPECT_TRUE(text.startsWith("[general]\nproxy=http://other:2\nSKININDEX=1\nOutputFolderPath="))
        << text.toStdString();
    EXPECT_EQ(text.count("proxy", Qt::CaseInsensitive), 1);
    EXPECT_EQ(text.count("[user]", Qt::CaseInsensitive), 1);
}

TEST_F(SettingsStore, SavingKeepsTheUsersOtherLinesAndThePlacesOfExistingKeys)
{
    const QByteArray content = "; written by hand\n"
                               "[Other]\n"
                               "Keep=this\n"
                               "\n"
                               "[General]\n"
                               "SpeedLimit=50\n"
                               "garbage line without equals\n"
                               "ProcessCount=lots\n"
                               "Custom=1\n"
                               "ProcessCount=4\n"
                               "\n"
                               "[User]\n"
                               "UserName=me\n";
    WriteFile(FPath, content);
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings().SpeedLimit, 50);
    EXPECT_EQ(manager->Settings().ProcessCount, 8) << "the first of duplicated keys counts";
    manager->Save();

    const QByteArray expected = "; written by hand\n"
                                "[Other]\n"
                                "Keep=this\n"
                                "\n"
                                "[General]\n"
                                "SpeedLimit=50\n"
                                "garbage line without equals\n"
                                "ProcessCount=8\n"
                                "Custom=1\n"
                                "ProcessCount=4\n"
                                "OutputFolderPath=/docs/NorvanVideoDownloader\n"
                                "CheckUpdateAtStart=1\n"
                                "CheckBackendAtStart=1\n"
                                "PreferedSubLang=en\n"
                                "PreferedFormatCode=140\n"
                                "ShowImage=1\n"
                                "Overwrite=0\n"
                                "Proxy=\n"
                                "UseYoutubeDl2=0\n" +
                                kLaterKeys +
                                "\n"
                                "[User]\n"
                                "UserName=me\n"
                                "UseUserName=0\n"
                                "Password=\n";
    EXPECT_EQ(ReadFile(FPath), expected);
}

TEST_F(SettingsStore, ByteOrderMarkLineEndsAndAMissingLastNewlineAreKept)
{
    WriteFile(FPath, "\xEF\xBB\xBF[General]\r\nProxy=http://h:1\r\nSkinIndex=1");
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("http://h:1"));
    EXPECT_EQ(manager->Settings().SkinIndex, 1) << "the last line counts without its newline";
    manager->Save();
    const QByteArray saved = ReadFile(FPath);
    EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[General]\r\nProxy=http://h:1\r\nSkinIndex=1\r\nOutputFolderPath="));
    EXPECT_EQ(saved.count("\r\n"), saved.count("\n"));
}

TEST_F(SettingsStore, LinesInAnotherEncodingAreReadAsLatin1AndWrittenBackUnchanged)
{
    const QByteArray latin1Line = "Note=caf\xE9 cr\xE8me";
    WriteFile(FPath, "[General]\n" + latin1Line + "\nOutputFolderPath=/m\xFCsik\n");
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings().OutputFolderPath, QStringLiteral("/müsik"));
    manager->Settings().SkinIndex = 1;
    manager->Save();
    const QByteArray saved = ReadFile(FPath);
    EXPECT_TRUE(saved.contains("\n" + latin1Line + "\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("OutputFolderPath=/m\xC3\xBCsik\n")) << "a rewritten value is UTF-8";
}

TEST_F(SettingsStore, AHugeFileIsReadAndRewrittenWhole)
{
    QByteArray content = "[Junk]\n";
    for (int i = 0; i < 100000; ++i)
        content += "Key" + QByteArray::number(i) + "=some value that fills the line " + QByteArray::number(i) + "\n";
    content += "[General]\nProxy=http://h:1\n";
    WriteFile(FPath, content);
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings().Proxy, QStringLiteral("http://h:1"));
    manager->Save();
    const QByteArray saved = ReadFile(FPath);
    EXPECT_TRUE(saved.startsWith(content)) << "every line before the new keys stays";
    EXPECT_TRUE(saved.endsWith("Password=\n"));
}

TEST_F(SettingsStore, AFileThatCannotBeReadGivesTheDefaultsAndIsNotReplaced)
{
    QDir().mkpath(FPath); // a folder where the file should be
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(manager->Settings(), *Defaults());
    EXPECT_THROW(manager->Save(), EFileError);
    EXPECT_TRUE(QFileInfo(FPath).isDir());

    FPath = QFileInfo(FPath).absolutePath() + "/file/settings.ini";
    WriteFile(QFileInfo(FPath).absolutePath(), "a file where the folder should be");
    auto unwritable = Manager();
    EXPECT_THROW(unwritable->Save(), EFileError);
}

TEST_F(SettingsStore, WithoutACredentialStoreThePasswordGoesToAnOwnerOnlyFile)
{
    for (bool storeObjectPresent : {false, true}) {
        QFile::remove(FPath);
        auto store = std::make_unique<TMemorySecretStore>();
        store->Running = false;
        auto manager = storeObjectPresent ? Manager(std::move(store)) : Manager();
        manager->Settings().UseUserName = true;
        manager->Settings().Password = QStringLiteral("s3cret");
        manager->Save();
        EXPECT_TRUE(ReadFile(FPath).endsWith("Password=s3cret\n"));
        EXPECT_EQ(QFile::permissions(FPath) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser)
            << "only the owner may read a file with a password";
        auto reader = Manager();
        reader->Load();
        EXPECT_EQ(reader->Settings().Password, QStringLiteral("s3cret"));
    }
}

// Not even for a moment between its creation and a change of its rights can another user open the
// file with the password: it is made the owner's alone, also with the umask 0.
TEST_F(SettingsStore, TheFileWithThePasswordIsTheOwnersFromItsFirstByte)
{
    auto manager = Manager();
    manager->Settings().UseUserName = true;
    manager->Settings().Password = QStringLiteral("s3cret");
    bool saved = false;
    if (!RunWithoutChangingRights([&]() {
            try {
                manager->Save();
                saved = true;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }))
        GTEST_SKIP() << "rights cannot be forbidden here";
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(FPath).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(ReadFile(FPath).endsWith("Password=s3cret\n"));
}

// Whatever the engine or a message echoes of the account and the proxy, the log file hides it:
// the settings tell the logger at every load and save.
TEST_F(SettingsStore, TheLogHidesTheAccountAndTheProxyPasswordOfTheLiveSettings)
{
    WriteFile(FPath, "[General]\nProxy=socks5://bob:Pr0xy@h:1\n[User]\nUserName= AccountName \nPassword= p \n");
    auto manager = Manager();
    manager->Load();
    EXPECT_EQ(TLogger::Instance().Masked(QStringLiteral("AccountName: p |Pr0xy| p")),
              QStringLiteral("********: ******** |********| ********"));
    manager->Settings().UserName = QStringLiteral("Other");
    manager->Settings().Password = QStringLiteral("n3w");
    manager->Save();
    EXPECT_EQ(TLogger::Instance().Masked(QStringLiteral("Other n3w AccountName")),
              QStringLiteral("******** ******** AccountName"));
    TLogger::Instance().SetSecretMask(TSecretMask());
}

TEST_F(SettingsStore, WithACredentialStoreTheFileKeepsAnEmptyPasswordKey)
{
    auto owned = std::make_unique<TMemorySecretStore>();
    TMemorySecretStore& store = *owned;
    auto manager = Manager(std::move(owned));
    manager->Settings().UserName = QStringLiteral("me");
    manager->Settings().Password = QStringLiteral("s3cret");
    manager->Save();
    EXPECT_TRUE(ReadFile(FPath).endsWith("Password=\n"));
    EXPECT_FALSE(ReadFile(FPath).contains("s3cret"));
    EXPECT_EQ(store.Secrets.value(QStringLiteral("User/Password")), QStringLiteral("s3cret"));

    manager->Settings().Password.clear();
    manager->Load();
    EXPECT_EQ(manager->Settings().Password, QStringLiteral("s3cret"));

    // The store is asked once; later loads use what it answered.
    const int calls = store.Calls;
    manager->Load();
    manager->Load();
    EXPECT_EQ(store.Calls, calls);

    // An emptied password leaves the store.
    manager->Settings().Password.clear();
    manager->Save();
    EXPECT_FALSE(store.Secrets.contains(QStringLiteral("User/Password")));
    manager->Load();
    EXPECT_EQ(manager->Settings().Password, QString());
}

TEST_F(SettingsStore, WithoutAnAccountTheCredentialStoreIsNotAsked)
{
    auto owned = std::make_unique<TMemorySecretStore>();
    TMemorySecretStore& store = *owned;
    store.Secrets.insert(QStringLiteral("User/Password"), QStringLiteral("stale"));
    auto manager = Manager(std::move(owned));
    manager->Load();
    manager->Save();
    manager->Load();
    EXPECT_EQ(store.Calls, 0);
    EXPECT_EQ(manager->Settings().Password, QString());

    // Loads after the first one (a row re-reads the settings at every download start) never wait
    // for the store, even when an account appeared in the file meanwhile.
    WriteFile(FPath, "[User]\nUseUserName=1\nUserName=me\n");
    manager->Load();
    EXPECT_EQ(store.Calls, 0);
    EXPECT_EQ(manager->Settings().UserName, QStringLiteral("me"));
}

TEST_F(SettingsStore, TheFileIsReadableByItsOwnerOnlyAlsoWithTheCredentialStore)
{
    WriteFile(FPath, "[General]\nProxy=http://user:pass@proxy:8080\n");
    QFile::setPermissions(FPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    auto manager = Manager(std::make_unique<TMemorySecretStore>());
    manager->Load();
    manager->Settings().UserName = QStringLiteral("me");
    manager->Settings().Password = QStringLiteral("s3cret");
    manager->Save();
    EXPECT_FALSE(ReadFile(FPath).contains("s3cret"));
    EXPECT_EQ(QFile::permissions(FPath) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser)
        << "the proxy link holds a password too";
}

TEST_F(SettingsStore, APasswordLeftInTheFileMovesIntoTheStoreAtTheNextSave)
{
    WriteFile(FPath, "[User]\nPassword=from file\n");
    auto owned = std::make_unique<TMemorySecretStore>();
    TMemorySecretStore& store = *owned;
    store.Secrets.insert(QStringLiteral("User/Password"), QStringLiteral("older"));
    auto manager = Manager(std::move(owned));
    manager->Load();
    EXPECT_EQ(manager->Settings().Password, QStringLiteral("from file")) << "the file holds the newer one";
    manager->Save();
    EXPECT_EQ(ReadFile(FPath), QByteArray("[User]\nPassword=\nUseUserName=0\nUserName=\n[General]\n") +
                                   kDefaultsFile.mid(10, kDefaultsFile.indexOf("[User]") - 10));
    EXPECT_EQ(store.Secrets.value(QStringLiteral("User/Password")), QStringLiteral("from file"));
}

// Restores the session-bus variables when the test ends.
class TBusEnvironment {
public:
    TBusEnvironment()
        : FBus(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
        , FRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", TTestEnvironment::NewFolder(QStringLiteral("runtime")).toLocal8Bit());
    }
    ~TBusEnvironment()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", FBus);
        qputenv("XDG_RUNTIME_DIR", FRuntime);
    }

private:
    QByteArray FBus;
    QByteArray FRuntime;
};

TEST(KeychainStore, WithoutAReachableStoreAnswersUnavailable)
{
    TBusEnvironment environment;
    const QByteArray busAddresses[] = {
        QByteArray(),
        "unix:path=" + QFile::encodeName(TTestEnvironment::NewFolder(QStringLiteral("nobus"))) + "/bus",
    };
    for (const QByteArray& address : busAddresses) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        TKeychainSecretStore store(QStringLiteral("NorvanVideoDownloaderTest"), 2000);
        QString value;
        QString error;
        EXPECT_EQ(store.Read(QStringLiteral("k"), value, error), ISecretStore::TResult::Unavailable)
            << address.toStdString();
        EXPECT_FALSE(error.isEmpty());
        error.clear();
        EXPECT_EQ(store.Write(QStringLiteral("k"), QStringLiteral("v"), error), ISecretStore::TResult::Unavailable);
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
