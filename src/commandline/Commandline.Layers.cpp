/*
 * Keeps the extra engine options of a preset and of the user apart from the options the program
 * sets, and settles which of them the engine gets. Read sifts both lists and notes what was left
 * out. The generator then offers each option it sets to Own, which either gives way to later extra
 * options or strips them out of the lists. Finish runs last: it notes the remaining extra options
 * and every option given twice, in the order the engine reads them. The TOption values name each
 * option by all its spellings, and the helpers below find which word gives an option and which
 * word is its value.
 */
#include "commandline/Commandline.Layers.h"

#include "commandline/Commandline.Arguments.h"
#include "commandline/Commandline.EngineOptions.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "model/Types.Settings.h"

#include <vector>

// Every name the engines know each option by.
const TDownloadLayers::TOption TDownloadLayers::kSpeedLimit = {
    TCommandAspect::SpeedLimit,
    {QStringLiteral("-r"), QStringLiteral("--limit-rate"), QStringLiteral("--rate-limit")},
    {QStringLiteral("-r"), QStringLiteral("--limit-rate"), QStringLiteral("--rate-limit")}};
// No name of this option is in ValueNames, so Without and Giving drop or show just the option word
// itself, never the word after it.
const TDownloadLayers::TOption TDownloadLayers::kIgnoreErrors = {
    TCommandAspect::IgnoreErrors,
    {QStringLiteral("-i"), QStringLiteral("--ignore-errors"), QStringLiteral("--no-ignore-errors"),
     QStringLiteral("--abort-on-error"), QStringLiteral("--no-abort-on-error")},
    {}};
const TDownloadLayers::TOption TDownloadLayers::kMetadata = {
    TCommandAspect::Metadata,
    {QStringLiteral("--embed-metadata"), QStringLiteral("--add-metadata"), QStringLiteral("--no-embed-metadata"),
     QStringLiteral("--no-add-metadata")},
    {}};
const TDownloadLayers::TOption TDownloadLayers::kChapters = {
    TCommandAspect::Chapters,
    {QStringLiteral("--embed-chapters"), QStringLiteral("--add-chapters"), QStringLiteral("--no-embed-chapters"),
     QStringLiteral("--no-add-chapters")},
    {}};
const TDownloadLayers::TOption TDownloadLayers::kThumbnail = {
    TCommandAspect::Thumbnail, {QStringLiteral("--embed-thumbnail"), QStringLiteral("--no-embed-thumbnail")}, {}};
// kSections and kKeyframes both carry the Part aspect, so what Own notes for either is filed under
// the same part of the explanation.
const TDownloadLayers::TOption TDownloadLayers::kSections = {
    TCommandAspect::Part, {QStringLiteral("--download-sections")}, {QStringLiteral("--download-sections")}};
const TDownloadLayers::TOption TDownloadLayers::kKeyframes = {
    TCommandAspect::Part,
    {QStringLiteral("--force-keyframes-at-cuts"), QStringLiteral("--no-force-keyframes-at-cuts")},
    {}};
// The service's address alone sets no category, so it is no part of the option here.
const TDownloadLayers::TOption TDownloadLayers::kSponsorBlock = {
    TCommandAspect::SponsorBlock,
    {QStringLiteral("--sponsorblock-remove"), QStringLiteral("--sponsorblock-mark"),
     QStringLiteral("--no-sponsorblock")},
    {QStringLiteral("--sponsorblock-remove"), QStringLiteral("--sponsorblock-mark")}};
// --write-subs and --all-subs take no value here; only the language names swallow the next word,
// as in "--sub-langs en".
const TDownloadLayers::TOption TDownloadLayers::kSubtitles = {
    TCommandAspect::Subtitle,
    {QStringLiteral("--write-sub"), QStringLiteral("--write-subs"), QStringLiteral("--no-write-subs"),
     QStringLiteral("--sub-lang"), QStringLiteral("--sub-langs"), QStringLiteral("--srt-lang"),
     QStringLiteral("--all-subs")},
    {QStringLiteral("--sub-lang"), QStringLiteral("--sub-langs"), QStringLiteral("--srt-lang")}};

namespace {

bool IsLong(const QString& Word)
{
    return Word.startsWith(QLatin1String("--"));
}

QString LongName(const QString& Word)
{
    return Word.section(QLatin1Char('='), 0, 0);
}

// A word that the engine reads as one option or more; "--" and numbers are none.
bool IsOptionWord(const QString& Word)
{
    // "-5" and "--" give false, while "-r" and "--embed-metadata" give true; a lone "-" is shorter
    // than two characters and gives false.
    return Word.size() > 1 && Word[0] == QLatin1Char('-') && Word != QLatin1String("--") && !Word[1].isDigit();
}

// The options of a short cluster ("-ir" holds -i and -r), up to the first that takes a value.
QString ShortLetters(const QString& Word)
{
    QString letters;
    // With "-r5M", if r is among ValueShortOptions, the loop stops at r and returns "r", so the
    // value text "5M" is never read as further options.
    for (qsizetype i = 1; i < Word.size(); ++i) {
        letters += Word[i];
        if (TEngineOptions::ValueShortOptions().contains(Word[i]))
            break;
    }
    return letters;
}

// The option two words both give ("--limit-rate" of "--limit 1M" and "--limit-rate=2M"); empty for
// none. A short name and a long one are not compared.
QString SameOption(const QString& First, const QString& Second)
{
    // A short cluster and a long name always give empty, so "-r" and "--limit-rate" are never
    // matched here even though kSpeedLimit lists both.
    if (IsLong(First) != IsLong(Second))
        return QString();
    if (IsLong(First)) {
        const QString first = LongName(First);
        const QString second = LongName(Second);
        // The names are tried both ways round; the name returned is the LongName of whichever word
        // the other word gives.
        if (TEngineOptions::Gives(Second, first))
            return first;
        return TEngineOptions::Gives(First, second) ? second : QString();
    }
    const QString letters = ShortLetters(First);
    // The first shared letter decides: "-i" against "-ir" gives "-i" whether or not i takes a
    // value.
    for (const QChar letter : ShortLetters(Second))
        if (letters.contains(letter))
            return QStringLiteral("-") + letter;
    return QString();
}

// Words as an argument text shows them, secrets masked.
QString Shown(const QStringList& Words)
{
    QString text;
    for (const QString& word : Words)
        text += QLatin1Char(' ') + Argument(word);
    return MaskSecrets(text).trimmed();
}

// The name of Option the first of Words that gives it gives ("--sub-langs"); the option's first
// name when none does.
QString GivenName(const QStringList& Words, const TDownloadLayers::TOption& Option)
{
    for (const QString& word : Words) {
        const QString given = TEngineOptions::Given(word, Option.Names);
        if (!given.isEmpty())
            return given;
    }
    // Every option defined above has at least one name, so this fallback always yields one.
    return Option.Names.first();
}

// Whether the word after Words[At], which gives Option, is its value.
bool ValueFollows(const QStringList& Words, qsizetype At, const TDownloadLayers::TOption& Option)
{
    const QString given = TEngineOptions::Given(Words[At], Option.Names);
    // The result is false at the last word, and for a name outside ValueNames: after
    // "--no-sponsorblock" the next word stays a word of its own.
    if (At + 1 >= Words.size() || !Option.ValueNames.contains(given))
        return false;
    // A long word with '=' carries its value inline ("--sub-langs=en"). A short cluster takes the
    // next word only when the letter that takes it is Option's own.
    return IsLong(Words[At]) ? !Words[At].contains(QLatin1Char('='))
                             : TEngineOptions::TakingNextWord(Words[At]) == given;
}

} // namespace

void TDownloadLayers::Read(const TSettings& Settings, const TPreset* Preset, const QStringList& KnownOptions)
{
    // Read starts from nothing, so it must run before Own and Finish; a later Read would bring
    // back words that Own took out and notes it made.
    FPresetWords.clear();
    FUserWords.clear();
    FLeftOut.clear();
    FExplanation = TCommandExplanation();
    QStringList refusals;
    if (Preset) {
        TExtraEngineOptions::Sift(Preset->ExtraEngineOptions, FPresetWords, refusals, KnownOptions);
        for (const QString& refusal : refusals)
            FLeftOut.append(QString::fromUtf8(kPresetOptionsRefused).arg(Preset->Name, refusal));
        FExplanation.SetPresetName(Preset->Name);
    }
    TExtraEngineOptions::Sift(Settings.ExtraEngineOptions, FUserWords, refusals, KnownOptions);
    for (const QString& refusal : refusals)
        FLeftOut.append(QString::fromUtf8(kUserOptionsRefused).arg(refusal));
    // Every left-out entry, the preset's and the user's alike, also goes into the explanation.
    for (const QString& leftOut : FLeftOut)
        FExplanation.AddLeftOut(leftOut);
}

bool TDownloadLayers::ExtrasGive(const TOption& Option) const
{
    return TExtraEngineOptions::Give(FPresetWords, Option.Names) || TExtraEngineOptions::Give(FUserWords, Option.Names);
}

bool TDownloadLayers::Own(TChoiceLayer Layer, const TOption& Option, const QString& Text, bool Needed)
{
    // The user's words come first, so when both layers give the option under different names, the
    // notes use the user's spelling.
    const QString name = GivenName(FUserWords + FPresetWords, Option);
    const bool byUser = TExtraEngineOptions::Give(FUserWords, Option.Names);
    const bool byPreset = TExtraEngineOptions::Give(FPresetWords, Option.Names);
    // The extras win when the user gives the option, or when the preset's extras give it and Layer
    // compares no later than the preset's fields, since those extras come after the fields. A
    // row's own choice outranks the preset's extras. Needed skips this test so that the program
    // keeps what it reads back.
    if (!Needed && (byUser || (byPreset && Layer <= TChoiceLayer::Preset))) {
        const TChoiceLayer won = byUser ? TChoiceLayer::ExtraOptions : TChoiceLayer::Preset;
        // The note puts the program's text first and the winning extra words second.
        FExplanation.AddSetTwice({name, Layer, Text, won, Giving(byUser ? FUserWords : FPresetWords, Option), true});
        return false;
    }
    // Given once more, the option would add to the program's (the parts of a video) or be read in
    // its place.
    const auto takeOut = [&](QStringList& Words, TChoiceLayer WordsLayer) {
        if (!TExtraEngineOptions::Give(Words, Option.Names))
            return;
        FExplanation.AddSetTwice({name, WordsLayer, Giving(Words, Option), Layer, Text, true});
        // With the user words "--limit-rate 2M --no-part" under kSpeedLimit, only "--no-part" is
        // kept, and the note shows "--limit-rate 2M" as the text that gave way.
        Words = Without(Words, Option);
    };
    takeOut(FPresetWords, TChoiceLayer::Preset);
    takeOut(FUserWords, TChoiceLayer::ExtraOptions);
    // This is reached only when the program's option stays, so the explanation shows Layer as the
    // one that set Aspect.
    FExplanation.Add(Layer, Option.Aspect, Text);
    return true;
}

void TDownloadLayers::Finish(const QStringList& Config, const QStringList& Fixed)
{
    // Whatever is left of the extras after every Own is noted here, once per layer, under the
    // ExtraOptions aspect.
    if (!FPresetWords.isEmpty())
        FExplanation.Add(TChoiceLayer::Preset, TCommandAspect::ExtraOptions, Shown(FPresetWords));
    if (!FUserWords.isEmpty())
        FExplanation.Add(TChoiceLayer::ExtraOptions, TCommandAspect::ExtraOptions, Shown(FUserWords));
    struct TWord {
        TChoiceLayer Layer;
        bool Program;
        QString Word;
        QString Shown;
    };
    std::vector<TWord> words;
    const auto append = [&words](const QStringList& Words, TChoiceLayer Layer, bool Program) {
        for (qsizetype i = 0; i < Words.size(); ++i) {
            if (!IsOptionWord(Words[i]))
                continue;
            // Shown with the word after it unless that is an option itself.
            const bool value = i + 1 < Words.size() && !IsOptionWord(Words[i + 1]);
            words.push_back({Layer, Program, Words[i], Shown(Words.mid(i, value ? 2 : 1))});
        }
    };
    // The entries follow the engine's reading order, so in every pair compared below the later
    // word comes after the earlier one in what the engine reads.
    append(Config, TChoiceLayer::Defaults, true);
    append(FPresetWords, TChoiceLayer::Preset, false);
    append(FUserWords, TChoiceLayer::ExtraOptions, false);
    append(Fixed, TChoiceLayer::Defaults, true);
    // Each word against the latest one before it that gives the same option.
    for (size_t later = 1; later < words.size(); ++later) {
        // The backward scan stops at the nearest earlier word that gives the same option. Three
        // settings of one option therefore give two notes, each for an adjacent pair, not three.
        for (size_t earlier = later; earlier-- > 0;) {
            const QString option = SameOption(words[earlier].Word, words[later].Word);
            if (option.isEmpty())
                continue;
            // A clash between two of the program's own words is not noted; a clash involving an
            // extra option is, with the earlier word first.
            if (!words[earlier].Program || !words[later].Program)
                FExplanation.AddSetTwice({option, words[earlier].Layer, words[earlier].Shown, words[later].Layer,
                                          words[later].Shown, false});
            break;
        }
    }
}

QStringList TDownloadLayers::Without(const QStringList& Words, const TOption& Option)
{
    QStringList kept;
    for (qsizetype i = 0; i < Words.size(); ++i) {
        // Given reports which of Option's names the word gives, whatever its spelling; an empty
        // result means the word is kept.
        if (TEngineOptions::Given(Words[i], Option.Names).isEmpty()) {
            kept.append(Words[i]);
            continue;
        }
        // "--sub-langs en --no-part" under kSubtitles gives "--no-part"; "--sub-langs=en
        // --no-part" gives the same result with no value word skipped.
        if (ValueFollows(Words, i, Option))
            ++i;
    }
    return kept;
}

QString TDownloadLayers::Giving(const QStringList& Words, const TOption& Option)
{
    QStringList giving;
    for (qsizetype i = 0; i < Words.size(); ++i) {
        if (TEngineOptions::Given(Words[i], Option.Names).isEmpty())
            continue;
        // Each giving word is shown with its value word, so the text matches exactly what Without
        // removes.
        giving.append(Words[i]);
        if (ValueFollows(Words, i, Option))
            giving.append(Words[++i]);
    }
    return Shown(giving);
}
