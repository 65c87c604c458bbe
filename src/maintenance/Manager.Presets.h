#pragma once

#include "model/Types.PresetList.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The user's presets: presets.json in the per-user folder (TPresetsFile), readable by its owner
// alone and replaced as a whole or not at all. Until the user changes a preset there is no file and
// the built-in presets serve.
class TPresetStore : public QObject {
    Q_OBJECT

public:
    explicit TPresetStore(const QString& FilePath, QObject* Parent = nullptr);

    static QString FileName() { return QStringLiteral("presets.json"); }

    // Reads the file; without one the built-in presets serve (their subtitles in PreferedSubLang).
    // A damaged file (beyond the limits, no presets file, a preset that fails its check, one of a
    // newer version) is renamed aside to "presets.json.broken-<time>" and the built-in presets take
    // its place; a file that cannot be read, or set aside, stays as it is and is not written over
    // in this run. Notice tells the user what happened; false then.
    bool Load(const QString& PreferedSubLang, QString& Notice);

    const TPresetList& List() const { return FList; }
    // Writes List and keeps it; false with the reason, and nothing changed.
    bool Save(const TPresetList& List, QString& ErrorMsg);
    const QString& FilePath() const { return FFilePath; }

    // Writes the presets of Ids (all of them when empty) into File, which is replaced as a whole.
    // A file is made to be shared: of each preset's extra engine options it holds only those passed
    // on to the engine, without added headers (tokens and cookies travel there); LeftOut names the
    // presets that lost any.
    bool Export(const QString& File, const QStringList& Ids, QString& ErrorMsg, QStringList* LeftOut = nullptr) const;
    // The extra engine options of a preset as an exported file holds them.
    static QString SharedOptions(const QString& Options);

    // What the user chooses for the parts of imported presets that act beyond their choices.
    enum class TOutsideChoice { Cancel, Without, With };
    // Asked with every such part in full: the presets' extra engine options (and why some of them
    // are not passed on) and output folders (and why one is not taken).
    using TAskOutside = std::function<TOutsideChoice(const QString& Parts)>;

    // Adds the presets of File to List: a preset that List holds already (the same id and the same
    // values) is left out, one whose id is taken gets a new one, one whose name is taken a free one
    // ("Name (2)"). Presets that carry extra engine options or an output folder are shown to Ask
    // first; without an answer, and by default, they come without those parts, and an output
    // folder that is no local folder of the user's (TPresetCheck::OutsideFolderProblem) never
    // comes. All or nothing: false with the reason (empty when the user cancelled) and List
    // unchanged. Added: the names of the presets added.
    static bool Import(const QString& File, TPresetList& List, QStringList& Added, QString& ErrorMsg,
                       const TAskOutside& Ask = {});
    // Import into the store's own list, which is written.
    bool Import(const QString& File, QStringList& Added, QString& ErrorMsg, const TAskOutside& Ask = {});

signals:
    // The presets changed: whoever shows or keeps them takes them again.
    void Changed();

private:
    // Reads File, no larger than the presets file may be; false with the reason.
    static bool ReadFile(const QString& File, QByteArray& Bytes, QString& ErrorMsg);
    // The list of a file's presets; false when they do not make one (two names alike).
    static bool MakeList(const std::vector<TPreset>& Presets, const QString& DefaultId, TPresetList& List,
                         QString& ErrorMsg);

    QString FFilePath;
    TPresetList FList;
    // False while a file that could not be read lies in the place of the store's.
    bool FWritable = true;
};
