#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// A link of the program's own scheme, as a browser hands it over: "norvan://add?url=<link>" with
// the link percent-encoded, "url" given once or more, and optionally "&preset=<preset id>".
// Only links of the web (http or https with a host) are taken, each as given.
class TBrowserLink {
public:
    // Why a value of "url" was not taken.
    enum class TRefusal : std::uint8_t { NotWeb, NoHost, TooLong };
    struct TRefused {
        QString Link;
        TRefusal Why = TRefusal::NotWeb;
    };
    struct TRequest {
        QStringList Links;
        // Empty for the default preset; a preset that does not exist is no preset.
        QString PresetId;
        QList<TRefused> Refused;
    };

    static inline const QString kScheme = QStringLiteral("norvan");
    // Longer links are no video's: every site's stay far below.
    static constexpr qsizetype kMaxLinkLength = 4096;

    // Whether Argument (a program argument) is a link of the scheme, whatever it asks.
    static bool IsSchemeLink(const QString& Argument);
    // Reads Argument; false when it is no "add" link of the scheme. KnownPresetIds: the ids of the
    // presets there are.
    static bool Read(const QString& Argument, const QStringList& KnownPresetIds, TRequest& Request);
};
