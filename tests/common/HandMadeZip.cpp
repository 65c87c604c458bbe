/*
 * Builds zip archives entry by entry with libzip directly, so names, compression and Unix
 * attributes go in exactly as the test gives them. It also reads archives back through the
 * program's TZipReader, so tests see what the guarded reader yields. OneVideoExport supplies the
 * entries of a minimal one-video export for WriteZip. Each failing libzip step is reported through
 * SupportCheck, and the writing stops there.
 */
#include "common/HandMadeZip.h"

#include "common/SupportFailure.h"

#include "base/Utils.ZipReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <zip.h>

#include <cstdlib>
#include <cstring>

void WriteZip(const QString& Path, const std::vector<TZipEntry>& Entries)
{
    // Any earlier file at Path goes first, so the archive holds only the given entries.
    QFile::remove(Path);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!SupportCheck(archive != nullptr, QStringLiteral("cannot create the zip %1: error %2").arg(Path).arg(code)))
        return;
    for (const TZipEntry& entry : Entries) {
        // libzip gets a malloc'd copy to own: with freep 1 it frees the bytes with free() when the
        // source is done. An empty entry passes a null buffer of length 0 with nothing to free.
        void* copy = nullptr;
        if (!entry.Content.isEmpty()) {
            copy = std::malloc(static_cast<size_t>(entry.Content.size()));
            std::memcpy(copy, entry.Content.constData(), static_cast<size_t>(entry.Content.size()));
        }
        zip_source_t* source =
            zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(entry.Content.size()), copy ? 1 : 0);
        if (!SupportCheck(source != nullptr, QStringLiteral("cannot make a zip source")))
            return;
        // ZIP_FL_ENC_UTF_8 marks the name as UTF-8, stored as given, with no check of its path.
        const zip_int64_t index = zip_file_add(archive, entry.Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (!SupportCheck(index >= 0, QString::fromUtf8(zip_strerror(archive))))
            return;
        if (entry.Stored)
            SupportCheck(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0,
                         QString::fromUtf8(zip_strerror(archive)));
        // 0120777 is octal: the symbolic-link file type with rwxrwxrwx rights. The Unix mode
        // belongs in the upper 16 bits of the external attributes.
        if (entry.Link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (0120777u) << 16);
    }
    // The archive is only written at zip_close, so errors in the buffered sources show up here.
    SupportCheck(zip_close(archive) == 0, QString::fromUtf8(zip_strerror(archive)));
}

// QJsonObject keeps its keys sorted, so the title "A" gives the compact record
// {"videoInfo":{"title":"A","url":...}}. The picture and template entries are empty.
std::vector<TZipEntry> OneVideoExport(const QString& Title)
{
    const QJsonObject info{{QStringLiteral("url"), QStringLiteral("https://www.example.com/watch?v=a")},
                           {QStringLiteral("title"), Title}};
    const QByteArray record =
        QJsonDocument(QJsonObject{{QStringLiteral("videoInfo"), info}}).toJson(QJsonDocument::Compact);
    return {{QStringLiteral("version"), "2"},
            {QStringLiteral("0/ss.jpg"), ""},
            {QStringLiteral("0/et"), ""},
            {QStringLiteral("0/vi"), record}};
}

// A failure to open gives an empty list. A failed entry ends the reading and returns the entries
// read before it, with ErrorMsg saying why.
std::vector<TReadZipEntry> ReadZip(const QString& Path, QString& ErrorMsg)
{
    std::vector<TReadZipEntry> entries;
    TZipReader reader;
    if (!reader.Open(Path, ErrorMsg))
        return entries;
    for (size_t i = 0; i < reader.Entries().size(); ++i) {
        // The name and method come from the reader's directory; the content is filled in by Read.
        TReadZipEntry entry{reader.Entries()[i].Name, reader.Entries()[i].Method, {}};
        if (!reader.Read(i, entry.Content, ErrorMsg))
            return entries;
        entries.push_back(entry);
    }
    return entries;
}
