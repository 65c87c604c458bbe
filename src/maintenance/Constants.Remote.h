#pragma once

#include <QString>

// The addresses of everything the program reaches on the network, and the feedback service's
// client credentials. They are configuration, not literals in the code: compiled-in defaults,
// replaced by the keys of "endpoints.ini" beside the program, then by environment variables
// NORVAN_<KEY> (the tests point them at servers on 127.0.0.1).
class TRemoteEndpoints {
public:
    // Scheme and host of the video site's watch pages: a watch link is this, "/watch?v=" and the id.
    QString WatchPageBase;
    // The maker's web service (version check, feedback) and web site (donation, download pages).
    QString MakerServiceBase;
    QString MakerSiteBase;
    // youtube-dl's update site; the code-hosting service's API and web host that publish yt-dlp.
    QString YoutubeDlSiteBase;
    QString CodeHostingApiBase;
    QString CodeHostingWebBase;
    // yt-dlp's nightly builds, a release source of their own: the API and the web address of the
    // repository that publishes them.
    QString YtDlpNightlyApiBase;
    QString YtDlpNightlyWebBase;
    // The SponsorBlock service the engine asks for the segments of a video.
    QString SponsorBlockApi;
    // What the feedback service knows this program by.
    QString FeedbackClientId;
    QString FeedbackClientSecret;

    // Reads them anew from the defaults, InstallFolder's endpoints.ini and the environment.
    static TRemoteEndpoints Read(const QString& InstallFolder);

    // "https://www.youtube.com/watch?v=" + Id with the default base.
    QString WatchLink(const QString& Id) const;
};
