#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Archives made by hand with libzip, names unchecked, so that hostile archives can be made.
struct TZipEntry {
    QString Name;
    QByteArray Content;
    bool Link = false;
    // Stored as it is instead of compressed, so that the archive grows byte for byte with it.
    bool Stored = false;
};

// Writes the entries as given, in order, each compressed with Deflate unless stored; a link entry
// is marked as a symbolic link whose target is its content.
void WriteZip(const QString& Path, const std::vector<TZipEntry>& Entries);

// An entry as the program's guarded reader gives it back.
struct TReadZipEntry {
    QString Name;
    int Method = 0;
    QByteArray Content;
};

// Every entry of the archive in its order, read through TZipReader; ErrorMsg holds why it could not.
std::vector<TReadZipEntry> ReadZip(const QString& Path, QString& ErrorMsg);

// The entries of an export file with one video of the given title (and a fixed link), as the
// program writes them, without picture and templates.
std::vector<TZipEntry> OneVideoExport(const QString& Title);
