#pragma once

#include <QString>
#include <QStringList>

class TSettings;

// The SponsorBlock options of the engine: which categories of segments it cuts out of a file and
// which it marks as chapters, and the service it asks. Categories come from the settings file and
// are taken only from the service's own list, so nothing else reaches the engine through them.
class TSponsorBlock {
public:
    struct TCategory {
        const char* Name;  // as the service and the engine know it
        const char* Label; // as the settings window shows it, translated in context TSponsorBlock
    };
    static const TCategory kCategories[8];
    // The service the engine asks when it is not told another.
    static constexpr char kEngineDefaultApi[] = "https://sponsor.ajay.app";

    // The known categories of a comma-separated list, in the service's order, each once.
    static QStringList Categories(const QString& List);
    // " --sponsorblock-remove LIST", " --sponsorblock-mark LIST" (a category in both is removed, as
    // the engine does it) and " --sponsorblock-api URL" when Api is not the engine's default; empty
    // when no category is chosen.
    static QString Arguments(const TSettings& Settings, const QString& Api);
    // ArgumentText without the SponsorBlock options and their values, for a step that is run again
    // without the service.
    static QString WithoutSponsorBlock(const QString& ArgumentText);
    // Whether ArgumentText asks the engine for SponsorBlock.
    static bool IsUsedBy(const QString& ArgumentText);
};
