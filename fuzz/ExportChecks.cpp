/*
 * Reads an export file with the import's reader and checks what it yields: each record must hold a
 * video whose title has no control characters. Any records read are then written again to a
 * scratch file, read back, and compared one by one: video JSON, template lines and preview bytes
 * must match. TemplatesJson turns a record's templates into one byte string for that comparison.
 */
#include "ExportChecks.h"

#include "FuzzCommon.h"

#include "maintenance/Exim.Records.h"
#include "maintenance/Exim.Worker.h"

#include <algorithm>
#include <vector>

namespace Fuzz {

namespace {

// Joins each template's JSON with a newline, so two records compare equal only when their
// templates match in the same order.
QByteArray TemplatesJson(const TEximData& Record)
{
    QByteArray lines;
    for (const TEncodingTemplate* item : Record.Templates())
        lines += TEximRecords::TemplateJson(*item) + '\n';
    return lines;
}

} // namespace

void ReadExportFile(const QString& Path)
{
    std::vector<TEximData> records;
    QString error;
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, Path, records, error);
    for (const TEximData& record : records) {
        Require(record.VideoInfo() != nullptr, "a record read holds its video");
        const QString& title = record.VideoInfo()->Title();
        // Rejects code units below 0x20 and 0x7F; a tab (0x09) in a title fails this check.
        Require(std::none_of(title.begin(), title.end(), [](QChar C) { return C.unicode() < 0x20 || C == u'\x7F'; }),
                "a title read has no control characters");
    }
    // Nothing read means nothing to round-trip; the first read's error is not required empty,
    // since fuzzed input may be malformed.
    if (records.empty())
        return;

    const QString again = ScratchFolder() + QStringLiteral("/again.nvf");
    TEximWorker::WriteToDisk(TEximWorker::kFormatVersion, records, again, error);
    Require(error.isEmpty(), "what was read can be exported again");
    std::vector<TEximData> reread;
    TEximWorker::ReadFromFile(TEximWorker::kFormatVersion, again, reread, error);
    Require(error.isEmpty() && reread.size() == records.size(), "an export of what was read reads without fault");
    for (size_t i = 0; i < records.size(); ++i) {
        Require(TEximRecords::RecordJson(reread[i]) == TEximRecords::RecordJson(records[i]),
                "a video reads back alike");
        Require(TemplatesJson(reread[i]) == TemplatesJson(records[i]), "templates read back alike");
        Require(reread[i].ImageData() == records[i].ImageData(), "a preview reads back alike");
    }
}

} // namespace Fuzz
