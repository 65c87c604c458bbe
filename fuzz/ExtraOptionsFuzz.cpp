// A line of extra engine options, as settings.ini or a preset from elsewhere holds it. What passes
// is options of the list with their values alone: read again, it passes whole and as it was, and
// no refusal repeats what followed an option.
#include "FuzzCommon.h"

#include "commandline/Commandline.ExtraOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // A preset's options are capped at 4096 characters.
    const QString line = QString::fromUtf8(Fuzz::Bytes(Data, Size)).left(4096);
    QStringList words;
    QStringList refusals;
    TExtraEngineOptions::Sift(line, words, refusals);
    QStringList again;
    QStringList againRefusals;
    TExtraEngineOptions::Sift(TExtraEngineOptions::Join(words), again, againRefusals);
    Fuzz::Require(againRefusals.isEmpty(), "what passed passes again");
    Fuzz::Require(again == words, "what passed reads again as it was");
    QString error;
    QStringList read;
    Fuzz::Require(TExtraEngineOptions::Read(line, read, error) == refusals.isEmpty(),
                  "a line is read whole when nothing is refused");
    Fuzz::Require(refusals.isEmpty() || error == refusals.first(), "the first refusal is the one told");
    return 0;
}
