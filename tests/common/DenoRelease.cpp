/*
 * Sets up a fake deno release on a loopback server. It writes a zip of the given entries to disk,
 * then routes three paths: the latest-release JSON, the archive and its checksum file. Program
 * supplies a shell script that prints a version banner, so the installed program can be run.
 */
#include "common/DenoRelease.h"

#include "common/LoopbackHttpServer.h"
#include "common/TestEnvironment.h"
#include "maintenance/Manager.DenoInstall.h"

#include <QCryptographicHash>

QByteArray TDenoRelease::Program(const QString& Version)
{
    // For example, Version "2.1.0" makes the script print "deno 2.1.0 (stable, release,
    // x86_64-unknown-linux-gnu)" and then a v8 line.
    return "#!/bin/sh\necho 'deno " + Version.toUtf8() +
           " (stable, release, x86_64-unknown-linux-gnu)'\necho 'v8 13.0.245.12-rusty'\n";
}

QByteArray TDenoRelease::ArchiveTarget(const QString& Tag)
{
    return QStringLiteral("/denoland/deno/releases/download/%1/%2").arg(Tag, TDenoInstaller::AssetName()).toUtf8();
}

QByteArray TDenoRelease::ChecksumTarget(const QString& Tag)
{
    return ArchiveTarget(Tag) + ".sha256sum";
}

QByteArray TDenoRelease::Publish(TLoopbackHttpServer& Server, const QString& Folder, const QString& Tag,
                                 const std::vector<TZipEntry>& Entries, QByteArray Checksum)
{
    const QString path = Folder + QLatin1Char('/') + TDenoInstaller::AssetName();
    WriteZip(path, Entries);
    const QByteArray archive = ReadFile(path);
    // Only a null array, which is the default {}, is replaced by the archive's real SHA-256 in
    // lowercase hex. A non-null value, even an empty one, is published as given.
    if (Checksum.isNull())
        Checksum = QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex();
    Server.Route("/repos/denoland/deno/releases/latest",
                 TLoopbackHttpServer::Answer(R"({"tag_name": ")" + Tag.toUtf8() +
                                             R"(", "html_url": "https://example.org/denoland/deno/releases/tag/)" +
                                             Tag.toUtf8() + R"("})"));
    Server.Route(ArchiveTarget(Tag), TLoopbackHttpServer::Answer(archive));
    // The body follows sha256sum output: the digest, two spaces, then the asset's path under
    // target/release/, ending in a newline.
    Server.Route(ChecksumTarget(Tag), TLoopbackHttpServer::Answer(Checksum + "  target/release/" +
                                                                  TDenoInstaller::AssetName().toUtf8() + "\n"));
    return archive;
}

QByteArray TDenoRelease::Publish(TLoopbackHttpServer& Server, const QString& Folder, const QString& Tag)
{
    // Tag.mid(1) drops the first character, so "v2.1.0" becomes version "2.1.0".
    return Publish(Server, Folder, Tag, {{QStringLiteral("deno"), Program(Tag.mid(1))}});
}
