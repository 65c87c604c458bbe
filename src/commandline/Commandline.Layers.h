#pragma once

#include "commandline/Types.CommandExplanation.h"
#include "model/Types.Preset.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class TSettings;

// The one order in which the parts of a download override each other: the program's defaults with
// the settings, then the preset the row follows (its fields, then its extra engine options), then
// the row's own choices, then the user's extra engine options. The generator hands every option it
// sets to Own, which says whether the option stays in the command, takes out extra options that
// would add to it, and notes who set what for "Show the command".
class TDownloadLayers {
public:
    // Where an extra option that was left out stood, with the reason (TExtraEngineOptions); kept in
    // English.
    static constexpr const char* kPresetOptionsRefused =
        QT_TRANSLATE_NOOP("TVideoRow", "Extra engine options of the preset \"%1\": %2");
    static constexpr const char* kUserOptionsRefused =
        QT_TRANSLATE_NOOP("TVideoRow", "Extra engine options (Settings → Downloads): %1");

    // An option the program sets, by every name both engines know it by, and the names whose value
    // is the word after them.
    struct TOption {
        TCommandAspect Aspect;
        QStringList Names;
        QStringList ValueNames;
    };
    static const TOption kSpeedLimit;
    static const TOption kIgnoreErrors;
    static const TOption kMetadata;
    static const TOption kChapters;
    static const TOption kThumbnail;
    static const TOption kSections;
    static const TOption kKeyframes;
    static const TOption kSponsorBlock;
    static const TOption kSubtitles;

    // Reads the extra options of Preset (null for none) and of the settings. What does not pass is
    // left out and the download goes on without it (LeftOut says what and why). KnownOptions: the
    // long options the engine in use knows; empty when they are not known.
    void Read(const TSettings& Settings, const TPreset* Preset, const QStringList& KnownOptions = {});
    // The extra options left out, each with where it stood and why, kept in English.
    const QStringList& LeftOut() const { return FLeftOut; }

    // The extra options, the preset's before the user's: the engine reads them in this order, after
    // the program's own, in its config file.
    QStringList ExtraOptions() const { return FPresetWords + FUserWords; }
    // Whether extra options of any layer give the option.
    bool ExtrasGive(const TOption& Option) const;

    // Layer sets Option as Text. False when extra options of a later layer give the option (the
    // preset's extra options come after its fields): the program leaves its own out. Otherwise the
    // program's own stays, and extra options that give it too are taken out so that none adds to
    // it; so also when the option is Needed (the program reads what it makes), whoever else gives
    // it. Both ways are noted.
    bool Own(TChoiceLayer Layer, const TOption& Option, const QString& Text, bool Needed = false);
    // Notes a part that no engine option carries (a conversion, the folder, a choice left off).
    void Note(TChoiceLayer Layer, TCommandAspect Aspect, const QString& Text) { FExplanation.Add(Layer, Aspect, Text); }
    // Notes the extra options of each layer, and every option set twice among what the engine reads
    // in this order: Config (the program's own options in its config file), the extra options, then
    // Fixed (the options every engine step of the program gives on its command line).
    void Finish(const QStringList& Config, const QStringList& Fixed);

    TCommandExplanation& Explanation() { return FExplanation; }
    const TCommandExplanation& Explanation() const { return FExplanation; }

    // Words without the ones that give Option, and without the value after such a word.
    static QStringList Without(const QStringList& Words, const TOption& Option);
    // The words of Words that give Option, with their values, as the logs may show them.
    static QString Giving(const QStringList& Words, const TOption& Option);

private:
    QStringList FLeftOut;
    QStringList FPresetWords;
    QStringList FUserWords;
    TCommandExplanation FExplanation;
};
