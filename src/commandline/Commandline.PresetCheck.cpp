#include "commandline/Commandline.PresetCheck.h"

#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.SponsorBlock.h"
#include "model/Types.PresetList.h"

#include <QDir>

#include <algorithm>

namespace {

bool HasControl(const QString& Text)
{
    return std::any_of(Text.begin(), Text.end(), [](QChar C) { return C.category() == QChar::Other_Control; });
}

// Every category of List is one the service knows, and none is written twice.
bool KnownCategories(const QString& List)
{
    const QStringList given = List.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return TSponsorBlock::Categories(List).size() == given.size();
}

QString Problem(const TPreset& Preset)
{
    QString error;
    if (!TPresetList::IsValidId(Preset.Id))
        return TPresetCheck::tr("its id is not one the program gives.");
    if (!TPresetList::CheckName(Preset.Name, error))
        return error;
    if (const auto& rule = Preset.Format) {
        if (rule->Kind != iftVideo && rule->Kind != iftAudio)
            return TPresetCheck::tr("its format is neither video nor audio.");
        if (rule->MaxHeight < 0 || rule->MaxHeight > TPresetCheck::kMaxHeight)
            return TPresetCheck::tr("its highest picture is no height.");
        if (rule->Container != tofNone && TFormatRule::ContainerName(rule->Container).isEmpty())
            return TPresetCheck::tr("its container is not one the program knows.");
    }
    if (const auto& languages = Preset.SubtitleLanguages) {
        if (languages->size() > TPresetCheck::kMaxLanguages)
            return TPresetCheck::tr("it names more than %n subtitle languages.", nullptr, TPresetCheck::kMaxLanguages);
        for (const QString& language : *languages)
            if (!TPresetCheck::IsLanguageCode(language))
                return TPresetCheck::tr("\"%1\" is no subtitle language.").arg(language.left(40));
    }
    if (const auto& part = Preset.Part) {
        const bool bounded = part->From >= 0 && part->From <= TPresetCheck::kMaxSeconds &&
                             part->To <= TPresetCheck::kMaxSeconds && (part->To == -1 || part->To > part->From);
        if (!bounded)
            return TPresetCheck::tr("its part of the video does not begin before it ends.");
    }
    for (const auto& list : {Preset.SponsorBlockRemove, Preset.SponsorBlockMark})
        if (list && !KnownCategories(*list))
            return TPresetCheck::tr("it names SponsorBlock categories the service does not know.");
    const QString& folder = Preset.OutputFolder;
    if (!folder.isEmpty() &&
        (folder.size() > TPresetCheck::kMaxFolderLength || HasControl(folder) || !QDir::isAbsolutePath(folder)))
        return TPresetCheck::tr("its output folder is not a whole path.");
    if (Preset.ExtraEngineOptions.size() > TPresetCheck::kMaxOptionsLength)
        return TPresetCheck::tr("its extra engine options are longer than %n characters.", nullptr,
                                TPresetCheck::kMaxOptionsLength);
    QStringList words;
    if (!TExtraEngineOptions::Read(Preset.ExtraEngineOptions, words, error))
        return error;
    return QString();
}

} // namespace

bool TPresetCheck::Check(const TPreset& Preset, QString& ErrorMsg)
{
    const QString problem = Problem(Preset);
    if (problem.isEmpty()) {
        ErrorMsg.clear();
        return true;
    }
    const QString name = Preset.Name.trimmed().left(TPresetList::kMaxNameLength);
    ErrorMsg = name.isEmpty() || HasControl(name) ? tr("A preset cannot be used: %1").arg(problem)
                                                  : tr("The preset \"%1\" cannot be used: %2").arg(name, problem);
    return false;
}

bool TPresetCheck::IsLanguageCode(const QString& Code)
{
    if (Code.isEmpty() || Code.size() > kMaxLanguageLength)
        return false;
    return std::all_of(Code.begin(), Code.end(), [](QChar C) {
        return C.unicode() < 128 && (C.isLetterOrNumber() || C == QLatin1Char('-') || C == QLatin1Char('_'));
    });
}
