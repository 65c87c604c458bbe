// A well-formed export archive whose entries hold the fuzzer's bytes, so that the readers of the
// entries are reached past the archive's own checks. The input is split at NUL bytes: the first
// piece is "version", then each three pieces are "vi", "ss.jpg" and "et" of the next folder (a
// last group of one or two leaves the later entries out).
#include "ExportChecks.h"
#include "FuzzCommon.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace {

struct TZipDiscard {
    void operator()(zip_t* Archive) const { zip_discard(Archive); }
};

void WriteArchive(const QString& Path, const QList<QByteArray>& Pieces)
{
    int code = 0;
    std::unique_ptr<zip_t, TZipDiscard> archive(
        zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    Fuzz::Require(archive != nullptr, "the archive can be made");
    static const char* const kEntries[] = {"vi", "ss.jpg", "et"};
    for (qsizetype i = 0; i < Pieces.size(); ++i) {
        const QByteArray name =
            i == 0 ? QByteArray("version") : QByteArray::number((i - 1) / 3) + '/' + kEntries[(i - 1) % 3];
        // The pieces live until the archive is closed, so libzip need not copy them.
        zip_source_t* source =
            zip_source_buffer(archive.get(), Pieces[i].constData(), static_cast<zip_uint64_t>(Pieces[i].size()), 0);
        Fuzz::Require(source != nullptr, "an entry can be made");
        const zip_int64_t index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Fuzz::Require(false, "an entry can be added");
        }
        // Stored, not compressed: a Deflate stream per entry would cost more than the reading
        // under test, and the seeds of export_file bring compressed entries.
        Fuzz::Require(zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0,
                      "an entry can be stored");
    }
    Fuzz::Require(zip_close(archive.get()) == 0, "the archive can be written");
    // zip_close freed it.
    (void)archive.release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const QString path = Fuzz::ScratchFolder() + QStringLiteral("/entries.nvf");
    WriteArchive(path, Fuzz::Bytes(Data, Size).split('\0'));
    Fuzz::ReadExportFile(path);
    return 0;
}
