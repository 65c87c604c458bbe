/*
 * Gathers every sentence a row may say into one TKeptText under the "TVideoRow" context, built
 * once on first use, and answers English, Shown and ShownRefusals through it. The sentences come
 * from two kinds of constants: char pointers that TKeptText can take as they are, and QString
 * constants of other classes, which are first turned into UTF-8 byte arrays. Those arrays are held
 * in a static beside the TKeptText, so the pointers it was given into them stay valid as long as
 * it lives.
 */
#include "process/Process.RowTexts.h"

#include "base/Utils.KeptText.h"
#include "commandline/Commandline.AllowedOptions.h"
#include "commandline/Commandline.ExtraOptions.h"
#include "commandline/Commandline.Finishing.h"
#include "commandline/Commandline.Generator.h"
#include "commandline/Commandline.Layers.h"
#include "process/Process.Downloader.h"
#include "process/Process.EngineConfigFile.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.EngineWarnings.h"
#include "process/Process.SitePushback.h"

#include <QByteArray>

#include <vector>

namespace {

// The sentences given as QString constants, for TKeptText's sources, which must live as long.
std::vector<QByteArray> KeptConstants()
{
    // Each QString becomes its own byte array. The pointers into them are taken only later, in
    // Sources, once this vector is complete.
    std::vector<QByteArray> texts;
    for (const QString* text : {&TDownloadProcess::kDone,
                                &TDownloadProcess::kDownloadFailed,
                                &TDownloadProcess::kStoppedByUser,
                                &TDownloadProcess::kCopyingTempFile,
                                &TDownloadProcess::kMoveFailed,
                                &TDownloadProcess::kSponsorBlockNotApplied,
                                &TDownloadProcess::kSponsorBlockUnreachable,
                                &TEngineErrors::kSignIn,
                                &TEngineErrors::kFormatNotOffered,
                                &TEngineErrors::kRuntimeMissing,
                                &TEngineErrors::kPrivate,
                                &TEngineErrors::kUnavailable,
                                &TEngineErrors::kCountry,
                                &TEngineErrors::kUnsupportedUrl,
                                &TEngineErrors::kRateLimited,
                                &TEngineErrors::kEngineOutdated,
                                &TSitePushback::kBotCheck,
                                &TSitePushback::kCookiesInvalid,
                                &TSitePushback::kOnlyImages,
                                &TEngineWarnings::kFormatsMayBeMissing,
                                &TFinishingSteps::kNoCover,
                                &TFinishingSteps::kNoChapters,
                                &TFinishingSteps::kNoChaptersInPart})
        texts.push_back(text->toUtf8());
    return texts;
}

std::vector<TKeptText::TSource> Sources(const std::vector<QByteArray>& Constants)
{
    using TDP = TDownloadProcess;
    using TGen = TCommandLineGenerator;
    // The char-pointer sentences, listed one by one. Some entries set TSource's second field to
    // true.
    std::vector<TKeptText::TSource> sources = {
        {TDP::kDoneSentence},
        {TDP::kNoProgressMinutes, true},
        {TDP::kNoProgressSeconds, true},
        {TDP::kDoneChapterFiles, true},
        {TDP::kChapterFilesKept, true},
        {TDP::kKeptAs},
        {TDP::kItsChapterFilesKept, true},
        {TGen::kDownloadingAudio},
        {TGen::kDownloadingVideo},
        {TGen::kDownloading},
        {TGen::kMuxing},
        {TGen::kConverting},
        {TGen::kPartSummary},
        {TGen::kExactPartSummary},
        {TGen::kSponsorBlockSummary},
        {TGen::kChaptersSummary},
        {TGen::kMissingSummary},
        {TGen::kNoPictureSummary},
        {TFinishingSteps::kPuttingCover},
        {TFinishingSteps::kReadingChapters},
        {TFinishingSteps::kPuttingPartChapters},
        {TFinishingSteps::kCuttingChapter},
        {TExtraEngineOptions::kSingleQuoteOpen},
        {TExtraEngineOptions::kDoubleQuoteOpen},
        {TExtraEngineOptions::kTrailingBackslash},
        {TExtraEngineOptions::kRefusedMessage},
        {TDownloadLayers::kPresetOptionsRefused},
        {TDownloadLayers::kUserOptionsRefused},
        {TEngineConfigFile::kCookiesUnreadable},
        {TEngineConfigFile::kCookiesTooLarge},
        {TEngineConfigFile::kCannotCreate},
        {TEngineConfigFile::kCannotWrite},
    };
    // The reason lists of the extra and allowed engine options are appended whole, so a reason
    // added to either list is kept with no change here.
    for (const char* reason : TExtraEngineOptions::kRefusalReasons)
        sources.push_back({reason});
    for (const char* reason : TAllowedEngineOptions::kValueReasons)
        sources.push_back({reason});
    // Appended last: the pointers into the converted QString constants. They stay valid only while
    // Constants is neither changed nor freed.
    for (const QByteArray& text : Constants)
        sources.push_back({text.constData()});
    return sources;
}

} // namespace

const TKeptText& TRowTexts::Texts()
{
    // Declared before texts, so it is built first and, as a function-local static, destroyed after
    // it. Without this the pointers that texts holds would outlive their bytes.
    static const std::vector<QByteArray> constants = KeptConstants();
    static const TKeptText texts("TVideoRow", Sources(constants));
    return texts;
}

// Count is passed on unchanged; its default of -1 comes from the header.
QString TRowTexts::English(const char* Source, const QStringList& Args, int Count)
{
    return Texts().English(Source, Args, Count);
}

QString TRowTexts::Shown(const QString& Text)
{
    return Texts().Shown(Text);
}

// Sift splits Options into the words passed on and the refusals. Only the refusals are wanted
// here, so words is discarded.
QStringList TRowTexts::ShownRefusals(const QString& Options)
{
    QStringList words;
    QStringList refusals;
    TExtraEngineOptions::Sift(Options, words, refusals);
    // Through the reference, each refusal is replaced in place by its text in the language of the
    // moment.
    for (QString& refusal : refusals)
        refusal = Shown(refusal);
    return refusals;
}
