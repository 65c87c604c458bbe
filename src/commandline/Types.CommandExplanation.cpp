/*
 * Records which layer set each part of a command and which options were set twice, then renders
 * them as lines. Add and AddSetTwice append in call order. Lines groups the parts by layer in a
 * fixed order, keeping call order within each layer, and then lists the options set twice.
 * LayerName reads the preset name, so it is a member and not static.
 */
#include "commandline/Types.CommandExplanation.h"

void TCommandExplanation::Add(TChoiceLayer Layer, TCommandAspect Aspect, const QString& Text)
{
    FParts.append({Layer, Aspect, Text});
}

std::optional<TCommandExplanation::TPart> TCommandExplanation::PartOf(TCommandAspect Aspect) const
{
    // Returns the first part added for Aspect; later parts for the same aspect are not returned.
    for (const TPart& part : FParts)
        if (part.Aspect == Aspect)
            return part;
    return std::nullopt;
}

QString TCommandExplanation::LayerName(TChoiceLayer Layer) const
{
    switch (Layer) {
    case TChoiceLayer::Defaults: return tr("Defaults and settings");
    // Without a preset name, a plain label is used.
    case TChoiceLayer::Preset: return FPresetName.isEmpty() ? tr("Preset") : tr("Preset \"%1\"").arg(FPresetName);
    case TChoiceLayer::Row: return tr("This row");
    case TChoiceLayer::ExtraOptions: return tr("Extra options (Settings → Downloads)");
    }
    return QString();
}

QString TCommandExplanation::AspectName(TCommandAspect Aspect)
{
    switch (Aspect) {
    case TCommandAspect::Format: return tr("Format");
    case TCommandAspect::Subtitle: return tr("Subtitles");
    case TCommandAspect::Conversion: return tr("Conversion");
    case TCommandAspect::Part: return tr("Part of the video");
    case TCommandAspect::Metadata: return tr("Tags");
    case TCommandAspect::Chapters: return tr("Chapters");
    case TCommandAspect::Thumbnail: return tr("Cover picture");
    case TCommandAspect::SponsorBlock: return tr("SponsorBlock");
    case TCommandAspect::OutputFolder: return tr("Output folder");
    case TCommandAspect::SpeedLimit: return tr("Speed limit");
    case TCommandAspect::IgnoreErrors: return tr("Go on after errors");
    case TCommandAspect::ExtraOptions: return tr("Engine options");
    }
    return QString();
}

QStringList TCommandExplanation::Lines() const
{
    QStringList lines;
    // Makes one pass over FParts per layer, so lines are grouped by layer whatever order they were
    // added in.
    for (const TChoiceLayer layer :
         {TChoiceLayer::Defaults, TChoiceLayer::Preset, TChoiceLayer::Row, TChoiceLayer::ExtraOptions})
        for (const TPart& part : FParts)
            if (part.Layer == layer)
                lines.append(tr("%1 · %2: %3").arg(LayerName(layer), AspectName(part.Aspect), part.Text));
    for (const TSetTwice& twice : FSetTwice) {
        // LeftOut chooses between the wording for a value dropped from the command and the wording
        // for two values that both stay in it.
        if (twice.LeftOut)
            lines.append(
                tr("Set twice: %1 of %2 (\"%3\") is left out; %4 sets it (\"%5\").")
                    .arg(twice.Option, LayerName(twice.Lost), twice.LostText, LayerName(twice.Won), twice.WonText));
        else
            lines.append(
                tr("Set twice: %1 by %2 (\"%3\") and by %4 (\"%5\"); the engine follows the latter.")
                    .arg(twice.Option, LayerName(twice.Lost), twice.LostText, LayerName(twice.Won), twice.WonText));
    }
    return lines;
}
