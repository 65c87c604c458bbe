#pragma once

#include "model/Types.Preset.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a part of a download's command is about.
enum class TCommandAspect : quint8 {
    Format,
    Subtitle,
    Conversion,
    Part,
    Metadata,
    Chapters,
    Thumbnail,
    SponsorBlock,
    OutputFolder,
    SpeedLimit,
    IgnoreErrors,
    ExtraOptions,
};

// What "Show the command" tells beside a download's command: which layer (defaults and settings,
// preset, row, extra options) set each part of it, and every option set twice, with the one the
// engine follows.
class TCommandExplanation {
    Q_DECLARE_TR_FUNCTIONS(TCommandExplanation)

public:
    struct TPart {
        TChoiceLayer Layer;
        TCommandAspect Aspect;
        // As the command has it ("-f 140", "--embed-chapters"); what the command shows otherwise
        // ("MP3 320 kbps" for a conversion step, "no tags").
        QString Text;
        bool operator==(const TPart&) const = default;
    };
    // An option two layers set (or one layer twice).
    struct TSetTwice {
        // The option as the engine knows it ("--limit-rate").
        QString Option;
        TChoiceLayer Lost;
        QString LostText;
        TChoiceLayer Won;
        QString WonText;
        // The losing words were left out of the command; otherwise both stand in it and the engine
        // follows the one it reads last.
        bool LeftOut = false;
        bool operator==(const TSetTwice&) const = default;
    };

    void Add(TChoiceLayer Layer, TCommandAspect Aspect, const QString& Text);
    void AddSetTwice(const TSetTwice& Twice) { FSetTwice.append(Twice); }
    // An extra option left out, with where it stood and why, kept in English (TDownloadLayers).
    void AddLeftOut(const QString& Text) { FLeftOut.append(Text); }
    const QStringList& LeftOut() const { return FLeftOut; }
    const QList<TPart>& Parts() const { return FParts; }
    const QList<TSetTwice>& SetTwice() const { return FSetTwice; }
    // The part of Aspect; none when no layer set it.
    std::optional<TPart> PartOf(TCommandAspect Aspect) const;

    // The name of the preset the download follows; empty for none.
    const QString& PresetName() const { return FPresetName; }
    void SetPresetName(const QString& Value) { FPresetName = Value; }

    // "Defaults and settings", "Preset "Audio only"", "This row", "Extra options".
    QString LayerName(TChoiceLayer Layer) const;
    // "Format", "Speed limit", ...
    static QString AspectName(TCommandAspect Aspect);
    // One line per part ("Preset "Audio only" · Format: -f 140"), in the order of the layers, then
    // one per option set twice.
    QStringList Lines() const;

private:
    QList<TPart> FParts;
    QList<TSetTwice> FSetTwice;
    QStringList FLeftOut;
    QString FPresetName;
};
