/*
 * Builds the network addresses and feedback credentials from one table, kKeys. Each key starts
 * from its compiled-in default, is replaced by the same key in the Endpoints section of
 * endpoints.ini in the install folder, and is replaced again by an environment variable named
 * NORVAN_ plus the key in upper case. Each table row pairs the key name with a member pointer into
 * TRemoteEndpoints, so Read fills every field in one loop and a new endpoint needs one field and
 * one row.
 */
#include "maintenance/Constants.Remote.h"

#include "base/Utils.IniFile.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.SponsorBlock.h"

namespace {

// One configurable value: its ini key, which also gives the environment variable's name, the
// member it fills, and its default.
struct TKey {
    const char* Name;
    QString TRemoteEndpoints::*Field;
    const char* Default;
    bool IsBase = true; // an address, joined with paths later
};

// The defaults of a release; the maker's hosts and credentials come from the build.
const TKey kKeys[] = {
    {"WatchPageBase", &TRemoteEndpoints::WatchPageBase, "https://www.youtube.com"},
    {"MakerServiceBase", &TRemoteEndpoints::MakerServiceBase, NORVAN_MAKER_SERVICE},
    {"MakerSiteBase", &TRemoteEndpoints::MakerSiteBase, NORVAN_MAKER_SITE},
    {"YoutubeDlSiteBase", &TRemoteEndpoints::YoutubeDlSiteBase, "https://youtube-dl.org"},
    {"CodeHostingApiBase", &TRemoteEndpoints::CodeHostingApiBase, "https://api.github.com"},
    {"CodeHostingWebBase", &TRemoteEndpoints::CodeHostingWebBase, "https://github.com"},
    {"YtDlpNightlyApiBase", &TRemoteEndpoints::YtDlpNightlyApiBase,
     "https://api.github.com/repos/yt-dlp/yt-dlp-nightly-builds"},
    {"YtDlpNightlyWebBase", &TRemoteEndpoints::YtDlpNightlyWebBase, "https://github.com/yt-dlp/yt-dlp-nightly-builds"},
    {"SponsorBlockApi", &TRemoteEndpoints::SponsorBlockApi, TSponsorBlock::kEngineDefaultApi},
    {"FeedbackClientId", &TRemoteEndpoints::FeedbackClientId, NORVAN_FEEDBACK_CLIENT_ID, false},
    {"FeedbackClientSecret", &TRemoteEndpoints::FeedbackClientSecret, NORVAN_FEEDBACK_CLIENT_SECRET, false},
};

} // namespace

TRemoteEndpoints TRemoteEndpoints::Read(const QString& InstallFolder)
{
    TRemoteEndpoints endpoints;
    TIniFile file(InstallFolder + QStringLiteral("/endpoints.ini"));
    file.Load();
    for (const TKey& key : kKeys) {
        // The key's default is passed to ReadString, so a key absent from the file keeps the
        // compiled-in value.
        QString value =
            file.ReadString(QStringLiteral("Endpoints"), QLatin1String(key.Name), QLatin1String(key.Default));
        // For example, "SponsorBlockApi" gives NORVAN_SPONSORBLOCKAPI; the test is whether the
        // variable is set, not whether it is empty, so a set but empty variable replaces the value
        // with an empty one.
        const QByteArray variable = QByteArray("NORVAN_") + QByteArray(key.Name).toUpper();
        if (qEnvironmentVariableIsSet(variable.constData()))
            value = qEnvironmentVariable(variable.constData());
        // Only base addresses lose a trailing slash, so that joins such as WatchLink's "/watch?v="
        // never produce "//"; the credentials are stored exactly as read.
        endpoints.*key.Field = key.IsBase ? WithoutTrailingSlash(value) : value;
    }
    return endpoints;
}

QString TRemoteEndpoints::WatchLink(const QString& Id) const
{
    return WatchPageBase + QStringLiteral("/watch?v=") + Id;
}
