// The user's presets in presets.json, read from and written to real files: the built-in presets
// until the first change, a file only its owner reads, damaged files set aside, and the export and
// import of presets with the refusals of every file from outside.
#include "common/FileSizeLimit.h"
#include "common/TestEnvironment.h"
#include "maintenance/Exim.PresetsFile.h"
#include "maintenance/Manager.Presets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Each fixture instance takes a fresh folder from TTestEnvironment::NewFolder through FFolder. The
// store file, its set-aside copies and any export or import file all live there, so one test's
// files never reach another.
class PresetStoreTest : public ::testing::Test {
protected:
    QString Path() const { return FFolder + QStringLiteral("/presets.json"); }
    // Matches any name that begins "presets.json.broken-". The tests can then count the files the
    // store set aside without knowing what follows that prefix.
    QStringList SetAside() const
    {
        return QDir(FFolder).entryList({QStringLiteral("presets.json.broken-*")}, QDir::Files);
    }
    // Deletes every set-aside file. The loop over damaged cases can then demand exactly one new
    // copy per case.
    void ClearAside() const
    {
        for (const QString& aside : SetAside())
            QFile::remove(FFolder + QLatin1Char('/') + aside);
    }
    // Masks out the current user's bits and keeps the owner, group and other bits. The first test
    // compares the result with ReadOwner|WriteOwner, so any group, other or owner-execute right
    // makes it fail.
    static QFileDevice::Permissions Rights(const QString& File)
    {
        return QFile::permissions(File) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    }
    // A list with the built-in presets and one of the user's that sets every field.
    static TPresetList Full(QString* Id = nullptr)
    {
        // Starts from the "en" built-ins. The saved list then holds built-in and user presets
        // together, and the reload compares both, in order.
        TPresetList list = TPresetList::BuiltIns(QStringLiteral("en"));
        TPreset lectures;
        // The non-ASCII characters carry UTF-8 through the file and back.
        lectures.Name = QStringLiteral("Lectures — 720p «DE»");
        lectures.Format = TFormatRule{iftVideo, 720, tofWebm};
        lectures.SubtitleLanguages = QStringList{QStringLiteral("de"), QStringLiteral("en-GB")};
        lectures.ConversionId = 11;
        // Every field is given a value other than its absent state, so the reload in the first
        // test checks each one.
        lectures.Part = TTimeRange{5, 3600, true};
        lectures.EmbedChapters = true;
        lectures.SplitChapters = false;
        lectures.EmbedMetadata = true;
        lectures.EmbedThumbnail = false;
        lectures.SponsorBlockRemove = QStringLiteral("sponsor,intro");
        lectures.SponsorBlockMark = QString();
        // A folder a preset from elsewhere may bring: one the user can write.
        lectures.OutputFolder = QDir::tempPath() + QStringLiteral("/Lectures \"2024\"");
        lectures.ExtraEngineOptions = QStringLiteral("--limit-rate 2M --sleep-interval 3");
        QString error;
        // Add reports its failure through error and, when Id is given, writes the new preset's id
        // there. These are EXPECT and not ASSERT because a gtest ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(list.Add(lectures, error, Id)) << error.toStdString();
        // Making the added preset the default lets the reload check that the default survives, not
        // only the list.
        EXPECT_TRUE(list.SetDefault(list.Presets().back().Id, error));
        return list;
    }
    // A presets file with the given preset objects, as the program writes it otherwise.
    static QByteArray FileWith(const QByteArray& Presets, const QByteArray& Head = "\"kind\":\"norvan-presets\","
                                                                                   "\"version\":1")
    {
        // Plain concatenation. For example, FileWith(good) gives
        // {"kind":"norvan-presets","version":1,"presets":[{"id":"a","name":"A"}]}, and
        // FileWith("") gives an empty presets array.
        return "{" + Head + ",\"presets\":[" + Presets + "]}";
    }

    const QString FFolder = TTestEnvironment::NewFolder(QStringLiteral("presets"));
};

TEST_F(PresetStoreTest, NoFileServesTheBuiltInPresetsAndTheFirstSaveMakesAFileOnlyItsOwnerReads)
{
    TPresetStore store(Path());
    QString notice;
    // No file is not an error: Load succeeds, leaves the notice empty and serves the built-ins for
    // the language given.
    ASSERT_TRUE(store.Load(QStringLiteral("fr"), notice));
    EXPECT_EQ(notice, QString());
    EXPECT_EQ(store.List(), TPresetList::BuiltIns(QStringLiteral("fr")));
    EXPECT_FALSE(QFileInfo::exists(Path())) << "nothing is written until the user changes a preset";

    int changes = 0;
    // Store and lambda share this thread, so the connection runs the lambda inside Save. The count
    // is exact as soon as Save returns, with no event loop.
    QObject::connect(&store, &TPresetStore::Changed, [&changes] { ++changes; });
    QString id;
    const TPresetList full = Full(&id);
    QString error;
    ASSERT_TRUE(store.Save(full, error)) << error.toStdString();
    EXPECT_EQ(changes, 1);
    // The first write creates the file with owner read and write only.
    EXPECT_EQ(Rights(Path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A new start reads every field back, the default and the order.
    TPresetStore again(Path());
    ASSERT_TRUE(again.Load(QStringLiteral("en"), notice)) << notice.toStdString();
    EXPECT_EQ(again.List(), full);
    EXPECT_EQ(again.List().Default()->Id, id);
    // A file that loads is never set aside.
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(PresetStoreTest, AFullDiskFailsTheSaveAndKeepsTheFileAndTheListAsTheyWere)
{
    TPresetStore store(Path());
    QString notice;
    // The result is ignored. With no file, Load succeeds, as the first test shows.
    store.Load(QStringLiteral("en"), notice);
    QString error;
    // A first save writes a small file of known content, the baseline for the failed save.
    ASSERT_TRUE(store.Save(TPresetList::BuiltIns(QStringLiteral("en")), error));
    const QByteArray before = ReadFile(Path());
    {
        // Caps file writes at half of the baseline's size, only inside this block. The full list
        // is larger than the built-ins alone, so its write cannot fit.
        const TFileSizeLimit full(static_cast<rlim_t>(before.size() / 2));
        EXPECT_FALSE(store.Save(Full(), error));
    }
    EXPECT_FALSE(error.isEmpty());
    // After the failed save the file is byte for byte as before, and the list in memory is too. A
    // failed write must neither damage presets.json nor adopt the new list.
    EXPECT_EQ(ReadFile(Path()), before);
    EXPECT_EQ(store.List(), TPresetList::BuiltIns(QStringLiteral("en")));
}

TEST_F(PresetStoreTest, ADamagedFileIsSetAsideWholeAndTheBuiltInPresetsTakeItsPlace)
{
    // The smallest preset that loads. Cases built on it fail only through the head, duplicates or
    // size.
    const QByteArray good = "{\"id\":\"a\",\"name\":\"A\"}";
    // Each case pairs a file with the reason the notice must carry word for word. The cases cover
    // parsing, kind and version, size, nesting and value counts, the type and range of each field,
    // and clashes between presets. In "two presets of one name", "a" clashes with "A", so names
    // are compared regardless of case.
    const struct {
        const char* Case;
        QByteArray Content;
        const char* Reason;
    } cases[] = {
        {"no JSON", "{\"kind\":\"norvan-presets\",", "It is not a presets file: the text is not JSON."},
        {"not UTF-8", FileWith("{\"id\":\"a\",\"name\":\"\xff\xfe\"}"),
         "It is not a presets file: the text is not JSON."},
        {"a list", "[1,2,3]", "It is not a presets file."},
        {"another kind", FileWith(good, "\"kind\":\"norvan-list\",\"version\":1"), "It is not a presets file."},
        {"no version", FileWith(good, "\"kind\":\"norvan-presets\""), "It is not a presets file."},
        {"a newer version", FileWith(good, "\"kind\":\"norvan-presets\",\"version\":2"),
         "It was written by a newer version of the program."},
        {"no preset", FileWith(""), "It holds no preset."},
        {"nested deep",
         FileWith("{\"id\":\"a\",\"name\":\"A\",\"x\":" + QByteArray(20, '[') + QByteArray(20, ']') + "}"),
         "It holds more values, or values nested deeper, than a presets file does."},
        {"too many values",
         FileWith("{\"id\":\"a\",\"name\":\"A\",\"x\":[" + QByteArray("0,").repeated(100000) + "0]}"),
         "It holds more values, or values nested deeper, than a presets file does."},
        {"over 1 MB", FileWith("{\"id\":\"a\",\"name\":\"" + QByteArray(1024 * 1024, 'x') + "\"}"),
         "It is larger than 1024 KB."},
        {"a name of the wrong type", FileWith("{\"id\":\"a\",\"name\":5}"), "Preset 1 is not one the program writes."},
        {"an unknown container",
         FileWith("{\"id\":\"a\",\"name\":\"A\",\"format\":{\"kind\":\"video\",\"container\":\"mkv\"}}"),
         "Preset 1 is not one the program writes."},
        {"a height beyond any",
         FileWith("{\"id\":\"a\",\"name\":\"A\",\"format\":{\"kind\":\"video\",\"maxHeight\":99999}}"),
         "Preset 1 is not one the program writes."},
        {"a conversion beyond 32 bits", FileWith("{\"id\":\"a\",\"name\":\"A\",\"conversion\":4294967297}"),
         "Preset 1 is not one the program writes."},
        {"an id the program never gives", FileWith("{\"id\":\"../a\",\"name\":\"A\"}"),
         "The preset \"A\" cannot be used: its id is not one the program gives."},
        {"two presets of one id", FileWith(good + "," + good), "Two presets have the id \"a\"."},
        {"two presets of one name", FileWith(good + ",{\"id\":\"b\",\"name\":\"a\"}"),
         "A preset named \"A\" exists already."},
        {"an empty name", FileWith("{\"id\":\"a\",\"name\":\" \"}"), "A preset cannot be used: A preset needs a name."},
        {"a relative folder", FileWith("{\"id\":\"a\",\"name\":\"A\",\"outputFolder\":\"../../.config\"}"),
         "The preset \"A\" cannot be used: its output folder is not a whole path."},
        {"an unknown category", FileWith("{\"id\":\"a\",\"name\":\"A\",\"sponsorBlockRemove\":\"sponsor,all\"}"),
         "The preset \"A\" cannot be used: it names SponsorBlock categories the service does not know."},
        {"no language", FileWith("{\"id\":\"a\",\"name\":\"A\",\"subtitles\":[\"en --exec x\"]}"),
         "The preset \"A\" cannot be used: \"en --exec x\" is no subtitle language."},
        {"a part that ends first", FileWith("{\"id\":\"a\",\"name\":\"A\",\"part\":{\"from\":20,\"to\":10}}"),
         "The preset \"A\" cannot be used: its part of the video does not begin before it ends."},
    };
    // Each case runs on a fresh store over a freshly written file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // Without this, the copies set aside by earlier cases would break the count of one below.
        ClearAside();
        WriteFile(Path(), c.Content);
        TPresetStore store(Path());
        QString notice;
        // Load reports failure, yet the store still serves the built-ins.
        EXPECT_FALSE(store.Load(QStringLiteral("en"), notice));
        EXPECT_EQ(store.List(), TPresetList::BuiltIns(QStringLiteral("en")));
        // This is an ASSERT because first() below needs an entry.
        ASSERT_EQ(SetAside().size(), 1);
        const QString aside = FFolder + QLatin1Char('/') + SetAside().first();
        EXPECT_EQ(ReadFile(aside), c.Content) << "kept whole";
        // The damaged file is moved, not copied: presets.json no longer exists.
        EXPECT_FALSE(QFileInfo::exists(Path()));
        // For "a list", the notice reads: "The presets could not be read: It is not a presets
        // file. The file was set aside as …" followed by the copy's full path.
        EXPECT_EQ(notice, QStringLiteral("The presets could not be read: %1 The file was set aside as \"%2\". The "
                                         "built-in presets take its place.")
                              .arg(QString::fromUtf8(c.Reason), aside));
        // The user's next change is kept.
        QString error;
        // Once the file is set aside, saving works again. This differs from the unreadable path in
        // the next test.
        EXPECT_TRUE(store.Save(Full(), error)) << error.toStdString();
    }
}

TEST_F(PresetStoreTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver)
{
    // Puts a directory where presets.json belongs. Opening it as a file fails before any content
    // can be judged, unlike the damaged files above.
    ASSERT_TRUE(QDir().mkpath(Path()));
    TPresetStore store(Path());
    QString notice;
    // The notice names the path. Nothing is set aside, and the built-ins take over.
    EXPECT_FALSE(store.Load(QStringLiteral("en"), notice));
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The presets (\"%1\") could not be read: ").arg(Path())))
        << notice.toStdString();
    EXPECT_EQ(store.List(), TPresetList::BuiltIns(QStringLiteral("en")));
    QString error;
    // Save refuses for the whole run, so what could not be read is never replaced. The directory
    // is still there afterwards.
    EXPECT_FALSE(store.Save(Full(), error));
    EXPECT_EQ(error, QStringLiteral("The presets are not kept in this run: \"%1\" could not be read and is not "
                                    "written over.")
                         .arg(Path()));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_TRUE(SetAside().isEmpty());
}

TEST_F(PresetStoreTest, ADefaultThatIsGoneLeavesTheFirstPresetTheDefault)
{
    // The default "gone" matches no preset, so the first preset in file order, "a", becomes the
    // default.
    WriteFile(Path(), FileWith("{\"id\":\"a\",\"name\":\"A\"},{\"id\":\"b\",\"name\":\"B\"}",
                               "\"kind\":\"norvan-presets\",\"version\":1,\"default\":\"gone\""));
    TPresetStore store(Path());
    QString notice;
    ASSERT_TRUE(store.Load(QStringLiteral("en"), notice)) << notice.toStdString();
    EXPECT_EQ(store.List().DefaultId(), QStringLiteral("a"));
}

TEST_F(PresetStoreTest, ExportedPresetsComeBackOnImportOnceEachWithFreeNamesAndIds)
{
    QString id;
    TPresetStore store(Path());
    QString notice;
    store.Load(QStringLiteral("en"), notice);
    QString error;
    // Full(&id) fills id with the user's preset's id.
    ASSERT_TRUE(store.Save(Full(&id), error));
    const QString exported = FFolder + QStringLiteral("/mine.json");
    // Exports only the two ids named: the user's preset and the built-in audio-only one.
    ASSERT_TRUE(store.Export(exported, {id, TPresetList::kAudioOnlyId}, error)) << error.toStdString();

    std::vector<TPreset> presets;
    QString defaultId;
    // TPresetsFile::Read parses the export on its own and shows that it holds two presets and no
    // default.
    ASSERT_TRUE(TPresetsFile::Read(ReadFile(exported), presets, defaultId, error)) << error.toStdString();
    ASSERT_EQ(presets.size(), 2U);
    EXPECT_EQ(defaultId, QString()) << "an export names no default";

    // The same presets again: nothing new. The user agrees to their options and folders.
    const auto agree = [](const QString&) { return TPresetStore::TOutsideChoice::With; };
    const TPresetList saved = store.List();
    QStringList added;
    // Presets equal to ones already at home add nothing, and the list stays exactly as saved.
    ASSERT_TRUE(store.Import(exported, added, error, agree)) << error.toStdString();
    EXPECT_EQ(added, QStringList());
    EXPECT_EQ(store.List(), saved);

    // Changed at home since: the file's preset comes in beside it, under a free name and an id of
    // its own.
    TPresetList changed = store.List();
    // Giving the home copy ConversionId 1 makes the exported copy differ from it.
    TPreset audio = *changed.Find(TPresetList::kAudioOnlyId);
    audio.ConversionId = 1;
    ASSERT_TRUE(changed.Update(audio, error));
    ASSERT_TRUE(store.Save(changed, error));
    ASSERT_TRUE(store.Import(exported, added, error, agree)) << error.toStdString();
    // The differing copy arrives under the next free name, "Audio only (2)", with its own id and
    // its unset conversion. The home copy keeps its value of 1.
    EXPECT_EQ(added, QStringList{QStringLiteral("Audio only (2)")});
    const TPreset* imported = store.List().FindByName(QStringLiteral("Audio only (2)"));
    ASSERT_TRUE(imported);
    EXPECT_NE(imported->Id, TPresetList::kAudioOnlyId);
    EXPECT_FALSE(imported->ConversionId.has_value());
    EXPECT_EQ(store.List().Find(TPresetList::kAudioOnlyId)->ConversionId, 1);

    // A new user takes both, under their own ids.
    TPresetList fresh = TPresetList::BuiltIns(QStringLiteral("en"));
    // The static overload works on a given list and asks no one. The built-in audio preset equals
    // the file's copy, so only the lecture preset is added, and it keeps its exported id, as
    // Find(id) shows.
    ASSERT_TRUE(TPresetStore::Import(exported, fresh, added, error));
    EXPECT_EQ(added, QStringList{QStringLiteral("Lectures — 720p «DE»")});
    EXPECT_EQ(fresh.Find(id)->SubtitleLanguages, (QStringList{QStringLiteral("de"), QStringLiteral("en-GB")}));
}

TEST_F(PresetStoreTest, AHostileImportIsRefusedWholeAndChangesNothing)
{
    const QString file = FFolder + QStringLiteral("/hostile.json");
    const struct {
        const char* Case;
        QByteArray Content;
        // When Size is above zero, the written file is stretched to that size.
        qint64 Size;
    } cases[] = {
        {"a sparse file of 2 GB", FileWith("{\"id\":\"a\",\"name\":\"A\"}"), 2LL * 1024 * 1024 * 1024},
        {"more presets than a list holds", FileWith([] {
             QByteArray many;
             // The loop runs from 0 through kMaxPresets inclusive, which is kMaxPresets + 1
             // presets, one more than a list holds.
             for (int i = 0; i <= TPresetList::kMaxPresets; ++i)
                 many += (i ? "," : "") + QByteArray("{\"id\":\"p") + QByteArray::number(i) + "\",\"name\":\"P" +
                         QByteArray::number(i) + "\"}";
             return many;
         }()),
         0},
        {"presets that no longer fit beside the user's", FileWith([] {
             QByteArray many;
             // kMaxPresets - 2 presets fit on their own. Only the built-ins already in the list
             // push the total past the limit.
             for (int i = 0; i < TPresetList::kMaxPresets - 2; ++i)
                 many += (i ? "," : "") + QByteArray("{\"id\":\"p") + QByteArray::number(i) + "\",\"name\":\"P" +
                         QByteArray::number(i) + "\"}";
             return many;
         }()),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        WriteFile(file, c.Content);
        // Resizing beyond the content makes the file report 2 GB while holding only the short text
        // written.
        if (c.Size > 0) {
            QFile sparse(file);
            ASSERT_TRUE(sparse.resize(c.Size));
        }
        TPresetList list = TPresetList::BuiltIns(QStringLiteral("en"));
        const TPresetList before = list;
        // added starts non-empty, so the test sees that a refusal clears it.
        QStringList added{QStringLiteral("stale")};
        QString error;
        EXPECT_FALSE(TPresetStore::Import(file, list, added, error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("The presets of \"%1\" cannot be imported: ").arg(file)))
            << error.toStdString();
        // A refusal is all or nothing: not one preset from the file enters the list.
        EXPECT_EQ(list, before);
        EXPECT_EQ(added, QStringList());
    }
}

// A presets file read at start may hold options the program no longer passes on: the preset keeps
// them as written, with its other choices, and they are left out when it is used.
TEST_F(PresetStoreTest, APresetWhoseExtraOptionsAreNotPassedOnKeepsItsOtherChoices)
{
    // A file the store itself reads at start is not checked like an import. The options stay as
    // written, the load succeeds and nothing is set aside.
    WriteFile(Path(), FileWith("{\"id\":\"a\",\"name\":\"A\",\"format\":{\"kind\":\"audio\"},"
                               "\"extraOptions\":\"--exec 'rm -rf ~' --limit-rate 2M\"}"));
    TPresetStore store(Path());
    QString notice;
    EXPECT_TRUE(store.Load(QStringLiteral("en"), notice)) << notice.toStdString();
    const TPreset* preset = store.List().FindByName(QStringLiteral("A"));
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->Format->Kind, iftAudio);
    EXPECT_EQ(preset->ExtraEngineOptions, QStringLiteral("--exec 'rm -rf ~' --limit-rate 2M"));
    EXPECT_TRUE(SetAside().isEmpty());
}

// What an imported preset would do beyond its choices is shown in full before it is used, and
// stays out unless the user takes it; a folder of the system never comes in.
TEST_F(PresetStoreTest, AnImportedPresetsOptionsAndFolderAreShownFirstAndStayOutByDefault)
{
    // A folder the user can write, unlike /etc/cron.d in preset A.
    const QString writable = TTestEnvironment::NewFolder(QStringLiteral("videos"));
    const QString file = FFolder + QStringLiteral("/shared.json");
    // Preset A has options and a system folder, B has only a writable folder, and C has neither
    // but sets embedChapters.
    WriteFile(file, FileWith("{\"id\":\"a\",\"name\":\"A\",\"extraOptions\":\"--limit-rate 2M --cache-dir /home/u "
                             "--rm-cache-dir\",\"outputFolder\":\"/etc/cron.d\"},"
                             "{\"id\":\"b\",\"name\":\"B\",\"outputFolder\":\"" +
                             writable.toUtf8() + "\"},{\"id\":\"c\",\"name\":\"C\",\"embedChapters\":true}"));
    QString shown;
    // answer(Choice) builds an ask callback that records the text shown and returns Choice.
    const auto answer = [&shown](TPresetStore::TOutsideChoice Choice) {
        return [&shown, Choice](const QString& Parts) {
            shown = Parts;
            return Choice;
        };
    };
    // Every outcome here, Cancel included, must leave error empty. A refusal reported through
    // error is a different path.
    const auto import = [&](const TPresetStore::TAskOutside& Ask, TPresetList& List) {
        QStringList added;
        QString error;
        const bool imported = TPresetStore::Import(file, List, added, error, Ask);
        EXPECT_EQ(error, QString());
        return imported;
    };

    TPresetList declined = TPresetList::BuiltIns(QStringLiteral("en"));
    ASSERT_TRUE(import(answer(TPresetStore::TOutsideChoice::Without), declined));
    // shown is compared line by line. Each part must appear with its exact indentation, which
    // separates the preset, the part and the remark on it.
    for (const char* part :
         {"Preset \"A\":", "    Extra engine options: --limit-rate 2M --cache-dir /home/u --rm-cache-dir",
          "        The engine option \"--cache-dir\" cannot be used here: it is not among the options "
          "passed on to the engine.",
          "    Output folder: /etc/cron.d",
          "        Not taken: its output folder is a folder of the system or a hidden one.", "Preset \"B\":"})
        EXPECT_TRUE(shown.split('\n').contains(QString::fromUtf8(part))) << part << "\n" << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("\"C\""))) << "a preset without such parts is not shown";
    for (const char* name : {"A", "B"}) {
        // With Without, presets A and B still come in, but they lose their options and folders.
        EXPECT_EQ(declined.FindByName(QLatin1String(name))->ExtraEngineOptions, QString());
        EXPECT_EQ(declined.FindByName(QLatin1String(name))->OutputFolder, QString());
    }
    // C's own choices come in whatever the answer.
    EXPECT_TRUE(declined.FindByName(QStringLiteral("C"))->EmbedChapters.value_or(false));

    TPresetList taken = TPresetList::BuiltIns(QStringLiteral("en"));
    ASSERT_TRUE(import(answer(TPresetStore::TOutsideChoice::With), taken));
    // With keeps A's options as written, including --cache-dir, which is not passed on. A's system
    // folder stays out even so, while B's writable folder is kept.
    EXPECT_EQ(taken.FindByName(QStringLiteral("A"))->ExtraEngineOptions,
              QStringLiteral("--limit-rate 2M --cache-dir /home/u --rm-cache-dir"));
    EXPECT_EQ(taken.FindByName(QStringLiteral("A"))->OutputFolder, QString());
    EXPECT_EQ(taken.FindByName(QStringLiteral("B"))->OutputFolder, writable);

    TPresetList unasked = TPresetList::BuiltIns(QStringLiteral("en"));
    // An empty callback means no one is asked, and outside parts stay out, as with Without.
    ASSERT_TRUE(import({}, unasked));
    EXPECT_EQ(unasked.FindByName(QStringLiteral("B"))->OutputFolder, QString());

    TPresetList cancelled = TPresetList::BuiltIns(QStringLiteral("en"));
    const TPresetList before = cancelled;
    // Cancel makes Import return false and leaves the list untouched.
    EXPECT_FALSE(import(answer(TPresetStore::TOutsideChoice::Cancel), cancelled));
    EXPECT_EQ(cancelled, before);
}

// A file made to be shared holds only the options passed on to the engine, and no header, where
// tokens and cookies travel.
TEST_F(PresetStoreTest, AnExportLeavesOutSecretsAndOptionsNotPassedOn)
{
    // Each case pairs the options with what SharedOptions keeps. Header options in either
    // spelling, the password and the proxy are dropped with their values, and every other option
    // is kept in order.
    const struct {
        const char* Options;
        const char* Shared;
    } cases[] = {
        {"--limit-rate 2M --sleep-interval 3", "--limit-rate 2M --sleep-interval 3"},
        {"--limit-rate 2M --add-headers 'Authorization: Bearer T0KEN'", "--limit-rate 2M"},
        {"--add-header='Cookie: s=T0KEN' -N 4", "-N 4"},
        {"--password T0KEN --proxy http://u:T0KEN@h:1 --embed-subs", "--embed-subs"},
        {"--user-agent 'Mozilla/5.0 (X11)'", "--user-agent 'Mozilla/5.0 (X11)'"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        EXPECT_EQ(TPresetStore::SharedOptions(QString::fromUtf8(c.Options)), QString::fromUtf8(c.Shared));
    }

    TPresetList list = Full();
    TPreset secret;
    secret.Name = QStringLiteral("Members");
    secret.ExtraEngineOptions = QStringLiteral("--add-headers 'Authorization: Bearer T0KEN' --retries 5");
    QString error;
    ASSERT_TRUE(list.Add(secret, error)) << error.toStdString();
    // Save is called without a Load first.
    TPresetStore store(Path());
    ASSERT_TRUE(store.Save(list, error)) << error.toStdString();
    const QString exported = FFolder + QStringLiteral("/shared.json");
    QStringList leftOut;
    // With no ids given, the export holds at least both user presets, as the checks on the written
    // text show. leftOut names only Members because the lecture preset's options all survive
    // SharedOptions.
    ASSERT_TRUE(store.Export(exported, {}, error, &leftOut)) << error.toStdString();
    EXPECT_EQ(leftOut, QStringList{QStringLiteral("Members")});
    const QByteArray written = ReadFile(exported);
    EXPECT_FALSE(written.contains("T0KEN"));
    EXPECT_TRUE(written.contains("--retries 5"));
    EXPECT_TRUE(written.contains("--limit-rate 2M --sleep-interval 3"));
    EXPECT_EQ(store.List().FindByName(QStringLiteral("Members"))->ExtraEngineOptions, secret.ExtraEngineOptions)
        << "the user's own preset keeps its header";
}

} // namespace
