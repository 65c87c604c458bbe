#pragma once

#include "common/HandMadeZip.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TLoopbackHttpServer;

// deno's latest release as its code-hosting service publishes it, served by Server: the release
// JSON under the API, the zip archive of this platform's build and its ".sha256sum" file as
// sha256sum writes it (with the folder it was made in).
struct TDenoRelease {
    // "#!/bin/sh" printing what deno prints for --version, so that the installed program runs.
    static QByteArray Program(const QString& Version);
    // The archive's link path on the server.
    static QByteArray ArchiveTarget(const QString& Tag);
    static QByteArray ChecksumTarget(const QString& Tag);

    // Publishes Tag with an archive of Entries (under Folder, where it is written first); Checksum
    // is the SHA-256 listed for it, the archive's own when null. The archive's bytes.
    static QByteArray Publish(TLoopbackHttpServer& Server, const QString& Folder, const QString& Tag,
                              const std::vector<TZipEntry>& Entries, QByteArray Checksum = {});
    // The same with the one entry "deno" holding Program of Tag without its "v".
    static QByteArray Publish(TLoopbackHttpServer& Server, const QString& Folder, const QString& Tag);
};
