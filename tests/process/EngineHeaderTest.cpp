/*
 * Checks TEngineHeader::Read, which takes the "[debug]" lines a verbose engine prints before its
 * work and fills one field for each fact it finds. A field stays empty, or a date invalid, when
 * its line is missing or says none. Released, UnsupportedRuntimes, ChallengeSolver and
 * CanImpersonate are asked of the result.
 */
#include "process/Process.EngineHeader.h"

#include <gtest/gtest.h>

namespace {

// A current engine's header as it prints it, with a runtime it refuses and a token provider.
const QStringList kCurrent = {
    QStringLiteral("[debug] Command-line config: ['-v', '--ignore-config', '--simulate', '']"),
    QStringLiteral("[debug] Encodings: locale UTF-8, fs utf-8, pref UTF-8, out utf-8, error utf-8, screen utf-8"),
    QStringLiteral(
        "[debug] yt-dlp version nightly@2026.12.01.231512 from yt-dlp/yt-dlp-nightly-builds [8a1b2c3d4] (zip)"),
    QStringLiteral(
        "[debug] Python 3.13.5 (CPython x86_64 64bit) - Linux-6.12-x86_64-with-glibc2.41 (OpenSSL 3.5.1 1 Jul "
        "2025, glibc 2.41)"),
    QStringLiteral("[debug] exe versions: ffmpeg 7.1.1-1 (setts), ffprobe 7.1.1-1"),
    QStringLiteral(
        "[debug] Optional libraries: Cryptodome-3.23.0, brotli-1.1.0, certifi-2025.08.03, curl_cffi-0.11.4, "
        "mutagen-1.47.0, requests-2.32.4, sqlite3-3.46.1, urllib3-2.5.0, websockets-15.0.1, yt_dlp_ejs-0.3.2"),
    QStringLiteral("[debug] JS runtimes: deno-2.5.6, node-20.19.2 (unsupported)"),
    QStringLiteral("[debug] Proxy map: {}"),
    QStringLiteral("[debug] Request Handlers: urllib, requests, websockets, curl_cffi"),
    QStringLiteral("[debug] Plugin directories: none"),
    QStringLiteral("[debug] Loaded 1871 extractors"),
    QStringLiteral("[debug] [youtube] [pot] PO Token Providers: bgutil:http-1.2.2 (external)"),
    QStringLiteral("ERROR: [generic] None: '' is not a valid URL."),
};

} // namespace

TEST(EngineHeader, ACurrentEnginesHeaderIsReadWhole)
{
    const TEngineHeader header = TEngineHeader::Read(kCurrent);
    // The version is the text after "@", the channel the text before it, and the origin the last
    // word in parentheses; the bracketed hash goes into none of these.
    EXPECT_EQ(header.Version, QStringLiteral("2026.12.01.231512"));
    EXPECT_EQ(header.Channel, QStringLiteral("nightly"));
    EXPECT_EQ(header.Origin, QStringLiteral("zip"));
    // Released reads the first three dot-separated fields of the version as year, month and day,
    // and ignores the fourth.
    EXPECT_EQ(header.Released(), QDate(2026, 12, 1));
    EXPECT_EQ(header.Python, QStringLiteral("3.13.5"));
    // The "(setts)" note after ffmpeg's version is dropped.
    EXPECT_EQ(header.Ffmpeg, QStringLiteral("7.1.1-1"));
    EXPECT_EQ(header.Ffprobe, QStringLiteral("7.1.1-1"));
    EXPECT_TRUE(header.RuntimesListed);
    EXPECT_EQ(header.Runtimes, QStringList({"deno-2.5.6", "node-20.19.2 (unsupported)"}));
    // Runtimes keep their "(unsupported)" mark as printed; UnsupportedRuntimes gives only the
    // marked ones, without the mark.
    EXPECT_EQ(header.UnsupportedRuntimes(), QStringList({"node-20.19.2"}));
    // The challenge solver's version is the one printed for yt_dlp_ejs among the optional
    // libraries.
    EXPECT_EQ(header.ChallengeSolver(), QStringLiteral("0.3.2"));
    EXPECT_TRUE(header.CanImpersonate());
    EXPECT_EQ(header.TokenProviders, QStringList({"bgutil:http-1.2.2 (external)"}));
}

TEST(EngineHeader, WhatAnEngineDoesNotPrintStaysEmpty)
{
    const TEngineHeader none = TEngineHeader::Read(
        {QStringLiteral("[debug] JS runtimes: none"), QStringLiteral("[debug] Request Handlers: urllib"),
         QStringLiteral("[debug] [youtube] [pot] PO Token Providers: none")});
    // "none" still counts as a list, so RuntimesListed is true with no runtimes. With urllib as
    // the only handler, CanImpersonate is false.
    EXPECT_TRUE(none.RuntimesListed);
    EXPECT_TRUE(none.Runtimes.isEmpty());
    EXPECT_TRUE(none.TokenProviders.isEmpty());
    EXPECT_FALSE(none.CanImpersonate());
    EXPECT_TRUE(none.Version.isEmpty());
    EXPECT_FALSE(none.Released().isValid());

    // The older "youtube-dl version" and "Python version" wordings are read too. The missing
    // runtimes line leaves RuntimesListed false, which tells an engine that cannot list runtimes
    // apart from one that found none.
    const TEngineHeader old = TEngineHeader::Read({QStringLiteral("[debug] youtube-dl version 2021.12.17"),
                                                   QStringLiteral("[debug] Python version 3.11.2 (CPython) - Linux"),
                                                   QStringLiteral("[debug] exe versions: none")});
    EXPECT_EQ(old.Version, QStringLiteral("2021.12.17"));
    EXPECT_TRUE(old.Channel.isEmpty());
    EXPECT_EQ(old.Released(), QDate(2021, 12, 17));
    EXPECT_EQ(old.Python, QStringLiteral("3.11.2"));
    EXPECT_TRUE(old.Ffmpeg.isEmpty());
    EXPECT_FALSE(old.RuntimesListed) << "an engine that lists no runtimes";
    EXPECT_TRUE(old.ChallengeSolver().isEmpty());
}
