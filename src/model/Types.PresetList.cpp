/*
 * Keeps the ordered presets and the default id, and applies each edit only after its checks pass,
 * so a refused edit leaves both untouched. Names are validated by CheckName, and for Add and
 * Update also by NameIsFree, which looks up clashes through FindByName without regard to case.
 * Rename goes through Update, and Remove and SetDefault keep the default on a preset that exists.
 */
#include "model/Types.PresetList.h"

#include <QUuid>

#include <algorithm>

namespace {

// The built-in presets' names: kept in English, shown translated while the user keeps them.
const char* const kVideoBestName = QT_TRANSLATE_NOOP("TPresetList", "Video (best)");
const char* const kAudioOnlyName = QT_TRANSLATE_NOOP("TPresetList", "Audio only");
const char* const kVideo720Name = QT_TRANSLATE_NOOP("TPresetList", "Video 720p with subtitles");

} // namespace

QString TPresetList::ShownName(const TPreset& Preset)
{
    // A built-in preset is translated only while it keeps both its built-in id and its English
    // name. A renamed one, or a user preset that merely uses that name, shows as stored.
    const std::pair<const QString&, const char*> builtIns[] = {
        {kVideoBestId, kVideoBestName}, {kAudioOnlyId, kAudioOnlyName}, {kVideo720Id, kVideo720Name}};
    for (const auto& [id, name] : builtIns)
        if (Preset.Id == id && Preset.Name == QLatin1String(name))
            return tr(name);
    return Preset.Name;
}

TPresetList TPresetList::BuiltIns(const QString& PreferedSubLang)
{
    TPresetList list;
    TPreset video;
    video.Id = kVideoBestId;
    video.Name = QLatin1String(kVideoBestName);
    video.Format = TFormatRule{iftVideo, 0, tofNone};
    TPreset audio;
    audio.Id = kAudioOnlyId;
    audio.Name = QLatin1String(kAudioOnlyName);
    audio.Format = TFormatRule{iftAudio, 0, tofM4a};
    // An empty list, unlike nullopt, makes the audio preset take no subtitles rather than the
    // settings' language.
    audio.SubtitleLanguages = QStringList();
    TPreset video720;
    video720.Id = kVideo720Id;
    video720.Name = QLatin1String(kVideo720Name);
    video720.Format = TFormatRule{iftVideo, 720, tofNone};
    // A blank preferred language falls back to "en". Otherwise the trimmed code is the only entry
    // in the list.
    video720.SubtitleLanguages = PreferedSubLang.trimmed().isEmpty() ? QStringList{QStringLiteral("en")}
                                                                     : QStringList{PreferedSubLang.trimmed()};
    list.FPresets = {video, audio, video720};
    list.FDefaultId = kVideoBestId;
    return list;
}

const TPreset* TPresetList::Find(const QString& Id) const
{
    for (const TPreset& preset : FPresets)
        if (preset.Id == Id)
            return &preset;
    return nullptr;
}

const TPreset* TPresetList::FindByName(const QString& Name) const
{
    // Only the searched name is trimmed here; Add and Update store names already trimmed.
    const QString name = Name.trimmed();
    for (const TPreset& preset : FPresets)
        if (preset.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &preset;
    return nullptr;
}

std::vector<TPreset>::iterator TPresetList::At(const QString& Id)
{
    return std::find_if(FPresets.begin(), FPresets.end(), [&Id](const TPreset& Preset) { return Preset.Id == Id; });
}

bool TPresetList::CheckName(const QString& Name, QString& ErrorMsg)
{
    ErrorMsg.clear();
    const QString name = Name.trimmed();
    // Only the first failing check sets the message: empty first, then longer than kMaxNameLength
    // code units (a character outside the BMP counts as two), then any control character.
    if (name.isEmpty())
        ErrorMsg = tr("A preset needs a name.");
    else if (name.size() > kMaxNameLength)
        ErrorMsg = tr("The name of a preset is at most %n characters long.", nullptr, kMaxNameLength);
    else if (std::any_of(name.begin(), name.end(), [](QChar C) { return C.category() == QChar::Other_Control; }))
        ErrorMsg = tr("The name of a preset holds no control characters.");
    return ErrorMsg.isEmpty();
}

bool TPresetList::NameIsFree(const QString& Name, const QString& Id, QString& ErrorMsg) const
{
    if (!CheckName(Name, ErrorMsg))
        return false;
    const TPreset* other = FindByName(Name);
    // A match on the preset's own id is no clash, so Update can keep a name or change only its
    // case.
    if (other && other->Id != Id) {
        ErrorMsg = tr("A preset named \"%1\" exists already.").arg(other->Name);
        return false;
    }
    return true;
}

QString TPresetList::FreeName(const QString& Name) const
{
    const QString name = Name.trimmed();
    QString free = name;
    // For example, with "Clip" and "Clip (2)" taken, the loop tries "Clip (2)" and then "Clip
    // (3)", which it returns. Each suffix goes on the trimmed base, not on the previous try.
    for (int n = 2; FindByName(free); ++n)
        free = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return free;
}

QString TPresetList::NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool TPresetList::IsValidId(const QString& Id)
{
    if (Id.isEmpty() || Id.size() > 64)
        return false;
    return std::all_of(Id.begin(), Id.end(), [](QChar C) {
        return C.unicode() < 128 && (C.isLetterOrNumber() || C == QLatin1Char('-') || C == QLatin1Char('_'));
    });
}

bool TPresetList::Add(const TPreset& Preset, QString& ErrorMsg, QString* Id)
{
    if (static_cast<int>(FPresets.size()) >= kMaxPresets) {
        ErrorMsg = tr("There can be at most %n presets.", nullptr, kMaxPresets);
        return false;
    }
    TPreset added = Preset;
    added.Name = added.Name.trimmed();
    // An id that is malformed or already in use is replaced, so an added preset never shares an id
    // with another.
    if (!IsValidId(added.Id) || Find(added.Id))
        added.Id = NewId();
    if (!NameIsFree(added.Name, added.Id, ErrorMsg))
        return false;
    FPresets.push_back(added);
    if (FDefaultId.isEmpty())
        FDefaultId = added.Id;
    if (Id)
        *Id = added.Id;
    return true;
}

bool TPresetList::Update(const TPreset& Preset, QString& ErrorMsg)
{
    const auto at = At(Preset.Id);
    if (at == FPresets.end()) {
        ErrorMsg = tr("The preset is gone.");
        return false;
    }
    TPreset updated = Preset;
    updated.Name = updated.Name.trimmed();
    if (!NameIsFree(updated.Name, updated.Id, ErrorMsg))
        return false;
    *at = updated;
    return true;
}

bool TPresetList::Rename(const QString& Id, const QString& Name, QString& ErrorMsg)
{
    const TPreset* preset = Find(Id);
    if (!preset) {
        ErrorMsg = tr("The preset is gone.");
        return false;
    }
    TPreset renamed = *preset;
    renamed.Name = Name;
    return Update(renamed, ErrorMsg);
}

bool TPresetList::Duplicate(const QString& Id, QString& NewId, QString& ErrorMsg)
{
    const auto at = At(Id);
    if (at == FPresets.end()) {
        ErrorMsg = tr("The preset is gone.");
        return false;
    }
    if (static_cast<int>(FPresets.size()) >= kMaxPresets) {
        ErrorMsg = tr("There can be at most %n presets.", nullptr, kMaxPresets);
        return false;
    }
    TPreset copy = *at;
    copy.Id = TPresetList::NewId();
    // A long name loses its end rather than the word that tells the copy.
    const QString name = at->Name.left(kMaxNameLength - 16);
    copy.Name = tr("%1 (copy)").arg(name);
    for (int n = 2; FindByName(copy.Name); ++n)
        copy.Name = tr("%1 (copy %2)").arg(name).arg(n);
    if (!CheckName(copy.Name, ErrorMsg))
        return false;
    NewId = copy.Id;
    // The copy goes right after its source. The iterator is still valid because nothing was
    // inserted or erased since At.
    FPresets.insert(at + 1, copy);
    return true;
}

bool TPresetList::Remove(const QString& Id, QString& ErrorMsg)
{
    const auto at = At(Id);
    if (at == FPresets.end()) {
        ErrorMsg = tr("The preset is gone.");
        return false;
    }
    // This check comes after the lookup, so an unknown id is reported as gone even on a list of
    // one.
    if (FPresets.size() == 1) {
        ErrorMsg = tr("The last preset cannot be deleted.");
        return false;
    }
    FPresets.erase(at);
    // If the default was removed, the new first preset becomes the default. The list is not empty
    // here, since it held more than one.
    if (FDefaultId == Id)
        FDefaultId = FPresets.front().Id;
    return true;
}

bool TPresetList::SetDefault(const QString& Id, QString& ErrorMsg)
{
    if (!Find(Id)) {
        ErrorMsg = tr("The preset is gone.");
        return false;
    }
    FDefaultId = Id;
    return true;
}
