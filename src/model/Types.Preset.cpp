/*
 * Matches catalogue entries against a preset's format rule, labels rules, lays a preset's values
 * over the settings, and works out who set each of a row's choices. Accepts reads the height from
 * the entry's title through HeightOf, and the container from the entry's first engine format
 * through ContainerOf. Over copies the settings and replaces only the fields the preset holds.
 * LayerOf puts the row's own change before the preset, and the preset before the defaults.
 */
#include "model/Types.Preset.h"

#include "model/Types.IntefaceFormat.h"
#include "model/Types.Settings.h"

bool TFormatRule::Accepts(const TInterfaceFormat& Format) const
{
    if (Format.InterfaceFormatType() != Kind)
        return false;
    // A format that names no height is taken only by a rule without a limit.
    if (MaxHeight > 0) {
        const int height = HeightOf(Format);
        // A rule capped at 720 refuses "1080p MP4" (height 1080) and "Audio" (height 0), and it
        // takes "480p WebM".
        if (height <= 0 || height > MaxHeight)
            return false;
    }
    return Container == tofNone || ContainerOf(Format) == Container;
}

QString TFormatRule::Text() const
{
    const QString container = ContainerName(Container);
    if (Kind == iftAudio)
        return container.isEmpty() ? tr("Best audio") : tr("Best audio %1").arg(container);
    if (MaxHeight > 0)
        return container.isEmpty() ? tr("Best video up to %1p").arg(MaxHeight)
                                   : tr("Best video up to %1p %2").arg(MaxHeight).arg(container);
    return container.isEmpty() ? tr("Best video") : tr("Best video %1").arg(container);
}

int TFormatRule::HeightOf(const TInterfaceFormat& Format)
{
    const QString& title = Format.Text();
    qsizetype digits = 0;
    // At most six ASCII digits are read, so the toInt below stays within int range. Non-ASCII
    // digits end the number.
    while (digits < title.size() && digits < 6 && title[digits].isDigit() && title[digits].unicode() < 128)
        ++digits;
    // A title with no leading digits, with digits up to its end, or with digits not followed by
    // 'p' gives 0, as "720" and "720x" do.
    if (digits == 0 || digits >= title.size() || title[digits] != QLatin1Char('p'))
        return 0;
    // "720p", then the end of the word.
    if (digits + 1 < title.size() && title[digits + 1].isLetterOrNumber())
        return 0;
    return title.left(digits).toInt();
}

TTempOutputFormat TFormatRule::ContainerOf(const TInterfaceFormat& Format)
{
    const TFormatList& formats = Format.AvailableFormats();
    return formats.empty() ? tofNone : formats.front()->TempOutputFormat();
}

QString TFormatRule::ContainerName(TTempOutputFormat Container)
{
    switch (Container) {
    case tofMp4: return QStringLiteral("MP4");
    case tofWebm: return QStringLiteral("WebM");
    case tofM4a: return QStringLiteral("M4A");
    case tofOpus: return QStringLiteral("Opus");
    case tof3gp: return QStringLiteral("3GP");
    case tofNone: break;
    }
    return QString();
}

bool TPreset::Sets(TRowChoice Choice) const
{
    switch (Choice) {
    case TRowChoice::Format: return Format.has_value();
    case TRowChoice::Subtitle: return SubtitleLanguages.has_value();
    case TRowChoice::Conversion: return ConversionId.has_value();
    // A part whose checked range is the whole video does not count as set, so the defaults layer
    // is reported for it.
    case TRowChoice::Part: return Part.has_value() && !Part->Checked().IsWhole();
    }
    return false;
}

TSettings TPreset::Over(const TSettings& Settings) const
{
    TSettings settings = Settings;
    settings.EmbedChapters = EmbedChapters.value_or(Settings.EmbedChapters);
    settings.SplitChapters = SplitChapters.value_or(Settings.SplitChapters);
    settings.EmbedMetadata = EmbedMetadata.value_or(Settings.EmbedMetadata);
    settings.EmbedThumbnail = EmbedThumbnail.value_or(Settings.EmbedThumbnail);
    settings.SponsorBlockRemove = SponsorBlockRemove.value_or(Settings.SponsorBlockRemove);
    settings.SponsorBlockMark = SponsorBlockMark.value_or(Settings.SponsorBlockMark);
    // The folder is a plain string, not an optional, so an empty one always keeps the settings'
    // path.
    if (!OutputFolder.isEmpty())
        settings.OutputFolderPath = OutputFolder;
    return settings;
}

TChoiceLayer TRowPreset::LayerOf(TRowChoice Choice, const TPreset* Preset) const
{
    if (!Preset || Changed.testFlag(Choice))
        return TChoiceLayer::Row;
    return Preset->Sets(Choice) ? TChoiceLayer::Preset : TChoiceLayer::Defaults;
}

TChoiceLayers TRowPreset::Layers(const TPreset* Preset) const
{
    return {LayerOf(TRowChoice::Format, Preset), LayerOf(TRowChoice::Subtitle, Preset),
            LayerOf(TRowChoice::Conversion, Preset), LayerOf(TRowChoice::Part, Preset)};
}
