// A line of the engine's flat listing of a channel, as a look at a subscription reads it.
#include "FuzzCommon.h"

#include "base/Utils.Methods.h"
#include "process/Process.FlatListing.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray line = Fuzz::Bytes(Data, Size);
    TListedEntry entry;
    // Lines the parser refuses end the run here; only a taken entry has promises to keep.
    if (!TFlatListing::ParseEntry(line, entry))
        return 0;
    Fuzz::Require(IsOneWord(entry.Id), "an id is one word: it never splits a line");
    // The id is held to the link limit, kMaxLinkChars, not to a limit of its own.
    Fuzz::Require(entry.Id.size() <= TFlatListing::kMaxLinkChars, "an id within its length");
    Fuzz::Require(entry.Title.size() <= TFlatListing::kMaxTitleChars, "a title within its length");
    // An entry may come without a link; only a present one must parse with the http or https
    // scheme and be free of the smuggle marker.
    if (!entry.Link.isEmpty()) {
        const QString scheme = QUrl(entry.Link).scheme();
        Fuzz::Require(scheme == QLatin1String("https") || scheme == QLatin1String("http"), "a link is a web link");
        Fuzz::Require(!entry.Link.contains(QLatin1String("__youtubedl_smuggle")), "no smuggled data in a link");
    }
    return 0;
}
