/*
 * Keeps the user's presets in one JSON file and moves presets in and out of other files. Load
 * always starts from the built-in presets and replaces them only with a file that both parses and
 * forms a valid list; a file that cannot be read, or cannot be set aside, clears FWritable so that
 * Save refuses to write over it. Save writes atomically and emits Changed only when the saved list
 * differs from the held one. Export strips header options from every preset's extra engine
 * options, and Import asks the caller about options and folders before merging presets all or
 * nothing.
 */
#include "maintenance/Manager.Presets.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.FileAside.h"
#include "base/Utils.Logger.h"
#include "commandline/Commandline.EngineOptions.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.PresetCheck.h"
#include "maintenance/Exim.PresetsFile.h"
#include "process/Process.RowTexts.h"

#include <QFile>
#include <QFileInfo>

TPresetStore::TPresetStore(const QString& FilePath, QObject* Parent)
    : QObject(Parent)
    , FFilePath(FilePath)
{
}

bool TPresetStore::ReadFile(const QString& File, QByteArray& Bytes, QString& ErrorMsg)
{
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = file.errorString();
        return false;
    }
    // One byte more than allowed tells a file that is too large, whatever its size claims.
    Bytes = file.read(TPresetsFile::kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        ErrorMsg = file.errorString();
        return false;
    }
    return true;
}

bool TPresetStore::MakeList(const std::vector<TPreset>& Presets, const QString& DefaultId, TPresetList& List,
                            QString& ErrorMsg)
{
    TPresetList list;
    for (const TPreset& preset : Presets)
        if (!list.Add(preset, ErrorMsg))
            return false;
    // Checked after the loop, so an Add error on a non-empty file is reported first.
    if (Presets.empty()) {
        ErrorMsg = tr("It holds no preset.");
        return false;
    }
    // A default that is gone leaves the first preset the default.
    if (!list.Find(DefaultId) || !list.SetDefault(DefaultId, ErrorMsg))
        ErrorMsg.clear();
    List = list;
    return true;
}

bool TPresetStore::Load(const QString& PreferedSubLang, QString& Notice)
{
    Notice.clear();
    // Set before any reading, so every failure below leaves the built-in presets in FList.
    FList = TPresetList::BuiltIns(PreferedSubLang);
    FWritable = true;
    // No file is the normal case and not an error; the store stays writable, so the first Save
    // creates it.
    if (!QFileInfo::exists(FFilePath))
        return true;
    QByteArray bytes;
    QString error;
    if (!ReadFile(FFilePath, bytes, error)) {
        // Not renamed: an unreadable file may be a passing problem, so it is kept and never
        // written over in this run.
        FWritable = false;
        Notice = tr("The presets (\"%1\") could not be read: %2 The file was left as it is; until the next start "
                    "the built-in presets serve and changes are not kept.")
                     .arg(FFilePath, error);
        Log(QStringLiteral("TPresetStore.Load ") + Notice, kLogError);
        return false;
    }
    std::vector<TPreset> presets;
    QString defaultId;
    TPresetList list;
    if (TPresetsFile::Read(bytes, presets, defaultId, error) && MakeList(presets, defaultId, list, error)) {
        FList = list;
        return true;
    }
    // Set aside, never written over: the user may still want what it holds.
    QString aside;
    const bool moved = MoveFileAside(FFilePath, QStringLiteral("broken"), aside);
    // Writing is only allowed when the broken file has been moved out of the way.
    FWritable = moved;
    Notice = moved ? tr("The presets could not be read: %1 The file was set aside as \"%2\". The built-in presets "
                        "take its place.")
                         .arg(error, aside)
                   : tr("The presets could not be read: %1 It could not be set aside as \"%2\"; until the next start "
                        "the built-in presets serve and changes are not kept.")
                         .arg(error, aside);
    Log(QStringLiteral("TPresetStore.Load ") + Notice, kLogError);
    return false;
}

bool TPresetStore::Save(const TPresetList& List, QString& ErrorMsg)
{
    ErrorMsg.clear();
    // Refuses while an unreadable or un-movable file holds the place, so it is never replaced.
    if (!FWritable) {
        ErrorMsg = tr("The presets are not kept in this run: \"%1\" could not be read and is not written over.")
                       .arg(FFilePath);
        return false;
    }
    if (!List.Default()) {
        ErrorMsg = tr("A preset must be the default.");
        return false;
    }
    // On a write failure FList stays as it was, so the store and the file still agree.
    if (!WriteFileAtomically(FFilePath, TPresetsFile::Write(List.Presets(), List.DefaultId()), ErrorMsg, true))
        return false;
    // An unchanged list is still written, but no Changed is emitted.
    if (List == FList)
        return true;
    FList = List;
    emit Changed();
    return true;
}

namespace {

// Both spellings of the header option are dropped from shared presets.
const QStringList kHeaderOptions = {QStringLiteral("--add-headers"), QStringLiteral("--add-header")};

// The parts of Presets that act beyond their choices, for the user to read in full.
QString OutsideParts(const std::vector<TPreset>& Presets)
{
    QStringList lines;
    for (const TPreset& preset : Presets) {
        // Presets with neither extra options nor an output folder add no lines; the result is
        // empty when no preset has any.
        if (preset.ExtraEngineOptions.isEmpty() && preset.OutputFolder.isEmpty())
            continue;
        lines.append(TPresetStore::tr("Preset \"%1\":").arg(TPresetList::ShownName(preset)));
        if (!preset.ExtraEngineOptions.isEmpty()) {
            lines.append(TPresetStore::tr("    Extra engine options: %1").arg(preset.ExtraEngineOptions));
            for (const QString& refusal : TRowTexts::ShownRefusals(preset.ExtraEngineOptions))
                lines.append(QStringLiteral("        ") + refusal);
        }
        if (!preset.OutputFolder.isEmpty()) {
            lines.append(TPresetStore::tr("    Output folder: %1").arg(preset.OutputFolder));
            const QString problem = TPresetCheck::OutsideFolderProblem(preset.OutputFolder);
            if (!problem.isEmpty())
                lines.append(TPresetStore::tr("        Not taken: %1.").arg(problem));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString TPresetStore::SharedOptions(const QString& Options)
{
    QStringList words;
    QStringList refusals;
    TExtraEngineOptions::Sift(Options, words, refusals);
    QStringList shared;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // A word that is not a header option is kept as it is.
        if (TEngineOptions::Given(words[i], kHeaderOptions).isEmpty()) {
            shared.append(words[i]);
            continue;
        }
        // The header's value is the next word unless it is attached.
        if (!words[i].contains(QLatin1Char('=')))
            ++i;
    }
    // When nothing was dropped or refused, the original text is returned unchanged, keeping its
    // spacing and quoting; otherwise the kept words are joined again, without the refusals.
    return shared == words && refusals.isEmpty() ? Options : TExtraEngineOptions::Join(shared);
}

bool TPresetStore::Export(const QString& File, const QStringList& Ids, QString& ErrorMsg, QStringList* LeftOut) const
{
    std::vector<TPreset> presets = FList.Presets();
    if (LeftOut)
        LeftOut->clear();
    // Every preset is stripped, not only those in Ids; Write takes only the selected ones.
    for (TPreset& preset : presets) {
        const QString shared = SharedOptions(preset.ExtraEngineOptions);
        if (shared == preset.ExtraEngineOptions)
            continue;
        preset.ExtraEngineOptions = shared;
        // Only selected presets are named in LeftOut, so it never mentions a preset the file does
        // not hold.
        if (LeftOut && (Ids.isEmpty() || Ids.contains(preset.Id)))
            LeftOut->append(TPresetList::ShownName(preset));
    }
    // The file carries no default id.
    return WriteFileAtomically(File, TPresetsFile::Write(presets, QString(), Ids), ErrorMsg);
}

bool TPresetStore::Import(const QString& File, TPresetList& List, QStringList& Added, QString& ErrorMsg,
                          const TAskOutside& Ask)
{
    Added.clear();
    QByteArray bytes;
    QString error;
    std::vector<TPreset> presets;
    QString defaultId;
    if (!ReadFile(File, bytes, error) || !TPresetsFile::Read(bytes, presets, defaultId, error)) {
        ErrorMsg = tr("The presets of \"%1\" cannot be imported: %2").arg(File, error);
        return false;
    }
    const QString parts = OutsideParts(presets);
    if (!parts.isEmpty()) {
        // Without an Ask callback the outside parts are dropped.
        const TOutsideChoice choice = Ask ? Ask(parts) : TOutsideChoice::Without;
        if (choice == TOutsideChoice::Cancel) {
            ErrorMsg.clear();
            return false;
        }
        for (TPreset& preset : presets) {
            // Without clears these parts in every preset; With keeps the options and only drops
            // output folders that fail the check.
            if (choice == TOutsideChoice::Without) {
                preset.ExtraEngineOptions.clear();
                preset.OutputFolder.clear();
            } else if (!TPresetCheck::OutsideFolderProblem(preset.OutputFolder).isEmpty()) {
                preset.OutputFolder.clear();
            }
        }
    }
    TPresetList list = List;
    QStringList added;
    // Taken by value so the id and name can be changed without touching presets.
    for (TPreset preset : presets) {
        const TPreset* held = list.Find(preset.Id);
        // An exact copy of a held preset is skipped and not named in Added.
        if (held && *held == preset)
            continue;
        // A different preset under a held id loses that id, so it cannot take the held preset's
        // place.
        if (held)
            preset.Id.clear();
        preset.Name = list.FreeName(preset.Name);
        if (!list.Add(preset, error)) {
            ErrorMsg = tr("The presets of \"%1\" cannot be imported: %2").arg(File, error);
            return false;
        }
        // The name is read back from the list, so Added holds the free name the preset was
        // actually added under.
        added.append(list.Presets().back().Name);
    }
    // List is only assigned after every preset was added, so a failure leaves it as it was.
    List = list;
    Added = added;
    return true;
}

bool TPresetStore::Import(const QString& File, QStringList& Added, QString& ErrorMsg, const TAskOutside& Ask)
{
    TPresetList list = FList;
    if (!Import(File, list, Added, ErrorMsg, Ask))
        return false;
    // Nothing new means nothing to write.
    if (Added.isEmpty())
        return true;
    if (!Save(list, ErrorMsg)) {
        // Save failed and left FList as it was, so no preset counts as added.
        Added.clear();
        return false;
    }
    return true;
}
