/*
 * Builds and strips the engine's SponsorBlock options. Categories filters a list against
 * kCategories, and Arguments uses it for both lists in the settings. WithoutSponsorBlock and
 * IsUsedBy split argument text with SplitArguments and look for the options in kOptions.
 */
#include "commandline/Commandline.SponsorBlock.h"

#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"
#include "model/Types.Settings.h"

const TSponsorBlock::TCategory TSponsorBlock::kCategories[8] = {
    {"sponsor", QT_TRANSLATE_NOOP("TSponsorBlock", "Sponsor")},
    {"intro", QT_TRANSLATE_NOOP("TSponsorBlock", "Intro")},
    {"outro", QT_TRANSLATE_NOOP("TSponsorBlock", "Outro and credits")},
    {"selfpromo", QT_TRANSLATE_NOOP("TSponsorBlock", "Self-promotion")},
    {"preview", QT_TRANSLATE_NOOP("TSponsorBlock", "Preview and recap")},
    {"filler", QT_TRANSLATE_NOOP("TSponsorBlock", "Filler")},
    {"interaction", QT_TRANSLATE_NOOP("TSponsorBlock", "Interaction reminder")},
    {"music_offtopic", QT_TRANSLATE_NOOP("TSponsorBlock", "Non-music part of a music video")},
};

namespace {

// Each of the three options takes one value; only the first two make the engine ask the service.
const QStringList kOptions = {QStringLiteral("--sponsorblock-remove"), QStringLiteral("--sponsorblock-mark"),
                              QStringLiteral("--sponsorblock-api")};

} // namespace

QStringList TSponsorBlock::Categories(const QString& List)
{
    const QStringList given = List.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList categories;
    // The outer loop runs over kCategories, which gives the service's order and at most one match
    // per category. "intro, sponsor,intro,x" gives ["sponsor", "intro"].
    for (const TCategory& category : kCategories)
        for (const QString& name : given)
            if (name.trimmed() == QLatin1String(category.Name)) {
                categories.append(name.trimmed());
                break;
            }
    return categories;
}

QString TSponsorBlock::Arguments(const TSettings& Settings, const QString& Api)
{
    const QStringList remove = Categories(Settings.SponsorBlockRemove);
    QStringList mark = Categories(Settings.SponsorBlockMark);
    // A category in both lists is kept only in remove.
    mark.removeIf([&remove](const QString& Name) { return remove.contains(Name); });
    if (remove.isEmpty() && mark.isEmpty())
        return QString();
    QString arguments;
    if (!remove.isEmpty())
        arguments += QStringLiteral(" --sponsorblock-remove ") + remove.join(QLatin1Char(','));
    if (!mark.isEmpty())
        arguments += QStringLiteral(" --sponsorblock-mark ") + mark.join(QLatin1Char(','));
    // The value is trimmed and stripped of a trailing slash before the comparison, so the default
    // written with a final slash adds no option.
    const QString api = WithoutTrailingSlash(Api.trimmed());
    if (!api.isEmpty() && api != QLatin1String(kEngineDefaultApi))
        arguments += QStringLiteral(" --sponsorblock-api ") + Argument(api);
    return arguments;
}

QString TSponsorBlock::WithoutSponsorBlock(const QString& ArgumentText)
{
    const QStringList arguments = SplitArguments(ArgumentText);
    QString text;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (kOptions.contains(arguments[i])) {
            // Skips the option's value as well; an option at the very end just ends the loop.
            ++i;
            continue;
        }
        // Each remaining token is quoted again by Argument; the result begins with a blank, like
        // Cmd.
        text += QLatin1Char(' ') + Argument(arguments[i]);
    }
    return text;
}

bool TSponsorBlock::IsUsedBy(const QString& ArgumentText)
{
    const QStringList arguments = SplitArguments(ArgumentText);
    // --sponsorblock-api alone does not count.
    return arguments.contains(kOptions[0]) || arguments.contains(kOptions[1]);
}
