/*
 * Checks the database shipped with the build against rules the rest of the program relies on. Two
 * tests load it through the format and encoding-template data-access classes, compare ids and
 * ordering with raw rows from QueryRows, then check each entry's fields. A third test compares
 * each catalogue format id with the download engine's own format table, read by running the
 * engine's Python interpreter, and skips when that table cannot be read. All three only read the
 * file at kShippedDb.
 */
#include "SqliteTestDb.h"
#include "common/WaitFor.h"
#include "model/DataAccess.EncodingTemplates.h"
#include "model/DataAccess.Formats.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

const QString kShippedDb = QStringLiteral(NORVAN_OUTPUT_DIR "/Data/data.db");

// The pairs of file type and temporary output format that the download command has a recipe for.
const std::set<std::pair<int, int>> kRecipes = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 4}};

// Builds one expected row per number from 1 to Count, the number followed by Suffix filled with
// it; Count 2 with "|%1|1" gives "1|1|1" and "2|2|1", and Count 0 gives an empty list.
QStringList Expected1ToN(int Count, const QString& Suffix)
{
    QStringList rows;
    for (int i = 1; i <= Count; ++i)
        rows.append(QString::number(i) + Suffix.arg(i));
    return rows;
}

TEST(ShippedDatabase, EveryCatalogueRowLoadsAndIsDownloadableByARecipe)
{
    TFormatDataAccess catalogue(kShippedDb);
    catalogue.LoadData();
    // An empty ErrorMsg means the load worked; the assert stops the test here instead of checking
    // an empty catalogue.
    ASSERT_EQ(catalogue.ErrorMsg(), QString());
    const int count = static_cast<int>(catalogue.InterfaceFormats().size());
    ASSERT_GT(count, 0);

    // Moves and resets expect Id and OrderNo to run 1..N, all active.
    EXPECT_EQ(QueryRows(kShippedDb, "select Id, OrderNo, IsActive from InterfaceFormats order by Id"),
              Expected1ToN(count, QStringLiteral("|%1|1")));

    QSet<QString> titles;
    QSet<QString> codes;
    size_t formats = 0;
    for (const auto& entry : catalogue.InterfaceFormats()) {
        SCOPED_TRACE(entry->Text().toStdString());
        EXPECT_FALSE(titles.contains(entry->Text())) << "a video lists each title once";
        titles.insert(entry->Text());
        // Asserted rather than expected, since the audio check in the inner loop only makes sense
        // for these two types.
        ASSERT_TRUE(entry->InterfaceFormatType() == iftAudio || entry->InterfaceFormatType() == iftVideo);
        EXPECT_FALSE(entry->AvailableFormats().empty());
        for (const auto& format : entry->AvailableFormats()) {
            SCOPED_TRACE(format->FormatCode().toStdString());
            ++formats;
            // The pair (FileType, TempOutputFormat) must appear in kRecipes, so a format with no
            // download recipe fails here.
            EXPECT_TRUE(kRecipes.count({format->FileType(), format->TempOutputFormat()}));
            // Audio file types must sit under audio entries and non-audio ones under video
            // entries.
            EXPECT_EQ(format->FileType() == ftAudio, entry->InterfaceFormatType() == iftAudio);
            EXPECT_FALSE(codes.contains(format->FormatCode())) << "each engine format under one entry";
            codes.insert(format->FormatCode());
        }
    }
    // The formats reached through the entries must add up to the table's row count.
    EXPECT_EQ(QueryRows(kShippedDb, "select count(*) from Formats"), QStringList(QString::number(formats)))
        << "no row of the table is dropped";
    // Video without sound is completed by these fixed audio streams.
    EXPECT_TRUE(codes.contains(QStringLiteral("140")));
    EXPECT_TRUE(codes.contains(QStringLiteral("251")));
}

TEST(ShippedDatabase, TemplatesMeetTheRulesOfTheConversionStep)
{
    TEncodingTemplateDataAccess templates(kShippedDb);
    templates.LoadData();
    ASSERT_EQ(templates.ErrorMsg(), QString());
    // The loaded list holds one more item than the table rows checked below, so one is taken off
    // the count.
    const int count = static_cast<int>(templates.Templates().size()) - 1;
    ASSERT_GT(count, 0);
    EXPECT_EQ(QueryRows(kShippedDb, "select Id, OrderNo, IsActive from EncodingTemplates order by Id"),
              Expected1ToN(count, QStringLiteral("|%1|1")));
    for (const auto& entry : templates.Templates()) {
        if (!entry->IsConversion())
            continue;
        SCOPED_TRACE(entry->Title().toStdString());
        EXPECT_TRUE(entry->InterfaceFormatType() == iftAudio || entry->InterfaceFormatType() == iftVideo);
        // Only conversion templates are checked: each must start with a space, hold %INPUT% and
        // %OUTPUT% exactly once each, and contain no double quote.
        EXPECT_TRUE(entry->CommandLine().startsWith(QLatin1Char(' ')));
        EXPECT_EQ(entry->CommandLine().count(QStringLiteral("%INPUT%")), 1);
        EXPECT_EQ(entry->CommandLine().count(QStringLiteral("%OUTPUT%")), 1);
        EXPECT_FALSE(entry->CommandLine().contains(QLatin1Char('"'))) << "the paths bring their own quotes";
        // With the size check below, an extension needs a dot and at least one character after it,
        // as ".mp3".
        EXPECT_TRUE(entry->OutputExtension().startsWith(QLatin1Char('.')));
        EXPECT_GT(entry->OutputExtension().size(), 1);
    }
}

// The engine's own table of the site's format ids, read with the interpreter the engine runs
// with. Empty when the installed engine is not a script of that kind.
QJsonObject EngineFormatTable()
{
    // An empty path means the engine is not on PATH; the open is then skipped by the
    // short-circuit.
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QFile script(engine);
    if (engine.isEmpty() || !script.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is read; it must be a "#!" line naming python.
    const QByteArray shebang = script.readLine().trimmed();
    if (!shebang.startsWith("#!") || !shebang.contains("python"))
        return {};
    QProcess python;
    // The interpreter is the text after "#!" up to the first space, so "#!/usr/bin/python3 -u"
    // runs "/usr/bin/python3".
    python.start(QString::fromLocal8Bit(shebang.mid(2)).split(QLatin1Char(' ')).first(),
                 {QStringLiteral("-c"), QStringLiteral("import json\n"
                                                       "from yt_dlp.extractor.youtube import YoutubeIE\n"
                                                       "print(json.dumps(YoutubeIE._formats))\n")});
    // A timeout or a nonzero exit gives an empty object, which makes the test skip.
    if (!python.waitForFinished(WaitLimit(60000)) || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

TEST(ShippedDatabase, FormatIdsDeliverWhatTheCatalogueSays)
{
    const QJsonObject table = EngineFormatTable();
    if (table.isEmpty())
        GTEST_SKIP() << "the engine's format table cannot be read here";
    TFormatDataAccess catalogue(kShippedDb);
    catalogue.LoadData();
    // Indexed by TempOutputFormat, so this order must match the output format numbers: 0 is mp4
    // and 4 is 3gp.
    const QString containers[] = {"mp4", "webm", "m4a", "opus", "3gp"};
    int checked = 0;
    for (const auto& entry : catalogue.InterfaceFormats()) {
        for (const auto& format : entry->AvailableFormats()) {
            const QJsonObject known = table.value(format->FormatCode()).toObject();
            // Ids the site announces only with each video (the HDR ones) are not in the fixed table.
            if (known.isEmpty())
                continue;
            SCOPED_TRACE(format->FormatCode().toStdString());
            ++checked;
            EXPECT_EQ(known.value("ext").toString(), containers[format->TempOutputFormat()]);
            // A type that is neither audio nor video must carry both a vcodec and an acodec.
            EXPECT_EQ(known.contains("vcodec"), format->FileType() != ftAudio);
            EXPECT_EQ(known.contains("acodec"), format->FileType() != ftVideo);
            if (known.contains("height") && format->FileType() == ftVideo) {
                // A height of 1080 requires the entry title to start with "1080p".
                EXPECT_TRUE(entry->Text().startsWith(QString::number(known.value("height").toInt()) + "p"));
            }
            // "MP4" is H.264, which every player plays; AV1 is offered under its own name.
            if (entry->Text().contains(QStringLiteral("MP4"))) {
                EXPECT_EQ(known.value("vcodec").toString(), QStringLiteral("h264"));
            }
            if (entry->Text().contains(QStringLiteral("AV1"))) {
                EXPECT_TRUE(known.value("vcodec").toString().startsWith(QStringLiteral("av01")));
            }
        }
    }
    // At least 31 ids must be found in the engine table, so a table that matches almost nothing
    // still fails.
    EXPECT_GT(checked, 30);
}

} // namespace
