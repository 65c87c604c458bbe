// A file of subscriptions the user imports, as the import reads it.
#include "FuzzCommon.h"

#include "maintenance/Exim.Subscriptions.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray bytes = Fuzz::Bytes(Data, Size);
    std::vector<TSubscription> read;
    QString error;
    QString notice;
    // Parse fills read, error and notice; taken tells whether the file was accepted.
    const bool taken = TSubscriptionsFile::Parse(bytes, read, error, notice);
    // Acceptance and an empty error go together both ways: a refused file names a reason, and a
    // taken one names none.
    Fuzz::Require(taken == error.isEmpty(), "a file refused says why");
    Fuzz::Require(taken || read.empty(), "a file refused gives nothing");
    Fuzz::Require(read.size() <= static_cast<size_t>(TSubscriptionsFile::kMaxSubscriptions), "no more than the limit");
    for (const TSubscription& item : read) {
        // CleanLink and BoundedInterval must leave kept values as they are: a link or interval
        // that either one would still change was let through unbounded.
        Fuzz::Require(TSubscription::CleanLink(item.Link) == item.Link, "every link is a web link as kept");
        Fuzz::Require(item.IntervalSeconds == TSubscription::BoundedInterval(item.IntervalSeconds),
                      "every interval within its bounds");
        Fuzz::Require(item.Title.size() <= TSubscriptionsFile::kMaxTitleChars, "titles within their length");
        // Imported items start with Id 0 and Baselined false, whatever the file holds.
        Fuzz::Require(item.Id == 0 && !item.Baselined, "a subscription read is a new one");
    }
    // What is read writes back to the same.
    if (taken) {
        // Text writes the list back out; reparsing it must succeed, match item for item, and end
        // with an empty notice.
        std::vector<TSubscription> again;
        Fuzz::Require(TSubscriptionsFile::Parse(TSubscriptionsFile::Text(read), again, error, notice) &&
                          again == read && notice.isEmpty(),
                      "what was read reads back the same");
    }
    return 0;
}
