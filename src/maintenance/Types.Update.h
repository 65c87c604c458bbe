#pragma once

#include <QString>

// What the maker's web service publishes about the latest version of the program.
struct TUpdateData {
    QString VersionStr;
    QString DownloadLink; // absolute, or a path on the maker's web site
    QString ChangeLog;    // HTML
    QString Title;
    QString ReleaseDate;
};
