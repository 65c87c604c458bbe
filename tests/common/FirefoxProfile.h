#pragma once

#include <QString>

// A Firefox profile as the browser leaves it in a user's home: ~/.mozilla/firefox/profiles.ini
// naming one default profile, whose cookies.sqlite holds one cookie in the moz_cookies table.
// The engine reads it with --cookies-from-browser firefox when HOME points at Home.
struct TFirefoxProfile {
    // Writes the profile under Home with the cookie Name=Value for Host (path "/", valid for a
    // year, not secure); returns the profile's folder.
    static QString Write(const QString& Home, const QString& Host, const QString& Name, const QString& Value);
    // The same cookie as a Netscape cookies file at Path.
    static void WriteCookiesFile(const QString& Path, const QString& Host, const QString& Name, const QString& Value);
};
