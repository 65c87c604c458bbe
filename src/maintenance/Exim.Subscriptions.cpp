/*
 * Writes a list of subscriptions as a JSON file and reads such a file back with nlohmann::json.
 * Text builds an ordered document of kind, version and list, and Write puts it in place through
 * TAtomicFile. Read takes at most one byte more than kMaxFileBytes and passes the bytes to Parse.
 * Parse first walks them with TJsonGuard, so too many values or too deep a nesting fail before any
 * document is built; it then checks kind, version and list size. Entries go through
 * ReadSubscription, and one that fails is left out and counted in Notice rather than failing the
 * file.
 */
#include "maintenance/Exim.Subscriptions.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.JsonWalk.h"

#include <QCoreApplication>
#include <QFile>

#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::json;

namespace {

// Written as the file's "kind" and required on reading; any other value means the text is not a
// subscriptions file.
const char* const kKind = "norvan-subscriptions";

// Counts the values of the text and how deep they nest, so that a text beyond the limits costs
// no memory.
class TJsonGuard : public TJsonWalk {
public:
    bool TooMuch = false;

private:
    bool Value() override
    {
        // Counts every value. Returning false once the count passes kMaxJsonValues ends the walk,
        // and TooMuch tells that end apart from a syntax error.
        TooMuch = ++FValues > TSubscriptionsFile::kMaxJsonValues;
        return !TooMuch;
    }
    bool Open(bool) override
    {
        // An opening array or object raises the depth and counts as a value too: [1, 2] makes
        // three values at depth 1.
        TooMuch = ++FDepth > TSubscriptionsFile::kMaxDepth || !Value();
        return !TooMuch;
    }
    bool Close() override
    {
        // Closing lowers the depth only; the value count never goes down, so it bounds the whole
        // text.
        --FDepth;
        return true;
    }

    qint64 FValues = 0;
    int FDepth = 0;
};

// A text of the file, its control characters made blanks and cut to Limit; false when the member
// holds no text.
bool ReadText(const json& Object, const char* Key, qsizetype Limit, QString& Text)
{
    // A missing or null member leaves Text as the caller set it; only a member of another kind
    // fails.
    const auto found = Object.find(Key);
    if (found == Object.end() || found->is_null())
        return true;
    if (!found->is_string())
        return false;
    Text = QString::fromStdString(found->get_ref<const std::string&>());
    // Cut between two characters, never inside one that takes two code units.
    if (Text.size() > Limit)
        Text.truncate(Text.at(Limit - 1).isHighSurrogate() ? Limit - 1 : Limit);
    // Other_Control covers the C0 and C1 controls and DEL. Trimming comes after the cut, so the
    // result may be shorter than Limit.
    for (QChar& c : Text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    Text = Text.trimmed();
    return true;
}

bool ReadFlag(const json& Object, const char* Key, bool& Flag)
{
    // The same rule as ReadText: a missing or null member keeps Flag, and any non-boolean fails.
    const auto found = Object.find(Key);
    if (found == Object.end() || found->is_null())
        return true;
    if (!found->is_boolean())
        return false;
    Flag = found->get<bool>();
    return true;
}

// One subscription of the file; false with the reason when the entry is none.
bool ReadSubscription(const json& Entry, TSubscription& Subscription, QString& Reason)
{
    if (!Entry.is_object()) {
        Reason = QCoreApplication::translate("TSubscriptionsFile", "an entry is no object");
        return false;
    }
    QString link;
    // The link is read with one unit more than kMaxLinkChars, so CleanLink receives a link longer
    // than the limit instead of one cut to fit. The message quotes at most 200 units of the raw
    // text.
    if (!ReadText(Entry, "link", TSubscription::kMaxLinkChars + 1, link) ||
        (Subscription.Link = TSubscription::CleanLink(link)).isEmpty()) {
        Reason = QCoreApplication::translate("TSubscriptionsFile", "\"%1\" is no web link").arg(link.left(200));
        return false;
    }
    // The chain stops at the first member of the wrong kind, leaving later ones unread. The
    // interval is still read below, and either failure gives the same reason.
    bool kinds = ReadText(Entry, "title", TSubscriptionsFile::kMaxTitleChars, Subscription.Title) &&
                 ReadText(Entry, "presetId", TSubscriptionsFile::kMaxPresetIdChars, Subscription.PresetId) &&
                 ReadFlag(Entry, "downloadAtOnce", Subscription.DownloadAtOnce) &&
                 ReadFlag(Entry, "livestreams", Subscription.TakeLivestreams) &&
                 ReadFlag(Entry, "shorts", Subscription.TakeShorts) &&
                 ReadFlag(Entry, "newestLast", Subscription.NewestLast);
    const auto interval = Entry.find("intervalMinutes");
    if (interval != Entry.end() && !interval->is_null()) {
        if (!interval->is_number_integer()) {
            kinds = false;
        } else {
            // Far beyond the bounds is bounded as well, without overflowing on the way.
            const qint64 minutes = interval->is_number_unsigned()
                                       ? static_cast<qint64>(std::min<quint64>(interval->get<quint64>(), 1u << 30))
                                       : std::max<qint64>(interval->get<qint64>(), 0);
            Subscription.IntervalSeconds = TSubscription::BoundedInterval(minutes * 60);
        }
    }
    if (!kinds) {
        Reason = QCoreApplication::translate("TSubscriptionsFile", "a value of \"%1\" is of the wrong kind")
                     .arg(Subscription.Link);
        return false;
    }
    return true;
}

} // namespace

QByteArray TSubscriptionsFile::Text(const std::vector<TSubscription>& Subscriptions)
{
    // ordered_json keeps members in the order given. Minutes are whole: 90 seconds are written as
    // 1.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TSubscription& item : Subscriptions)
        list.push_back({{"link", item.Link.toStdString()},
                        {"title", item.Title.toStdString()},
                        {"presetId", item.PresetId.toStdString()},
                        {"intervalMinutes", item.IntervalSeconds / 60},
                        {"downloadAtOnce", item.DownloadAtOnce},
                        {"livestreams", item.TakeLivestreams},
                        {"shorts", item.TakeShorts},
                        {"newestLast", item.NewestLast}});
    const nlohmann::ordered_json file = {{"kind", kKind}, {"version", kVersion}, {"subscriptions", list}};
    return QByteArray::fromStdString(file.dump(2, ' ', true)) + '\n';
}

bool TSubscriptionsFile::Write(const QString& FilePath, const std::vector<TSubscription>& Subscriptions,
                               QString& ErrorMsg)
{
    TAtomicFile file(FilePath);
    // Commit, which puts the file in place, runs only after Open and Write succeeded.
    return file.Open(ErrorMsg) && file.Write(Text(Subscriptions)) && file.Commit(ErrorMsg);
}

bool TSubscriptionsFile::Read(const QString& FilePath, std::vector<TSubscription>& Subscriptions, QString& ErrorMsg,
                              QString& Notice)
{
    // Both outputs are cleared first, so a failure leaves no subscriptions from an earlier call.
    Subscriptions.clear();
    Notice.clear();
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg = QCoreApplication::translate("TSubscriptionsFile", "\"%1\" cannot be read: %2")
                       .arg(FilePath, file.errorString());
        return false;
    }
    // Read no further than the limit, whatever size the file says it has.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // Getting more than kMaxFileBytes shows the file is too large without reading the rest.
    if (bytes.size() > kMaxFileBytes) {
        ErrorMsg = QCoreApplication::translate("TSubscriptionsFile",
                                               "\"%1\" is larger than %2 KB: it is no file of subscriptions.")
                       .arg(FilePath)
                       .arg(kMaxFileBytes / 1024);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        ErrorMsg = QCoreApplication::translate("TSubscriptionsFile", "\"%1\" cannot be read: %2")
                       .arg(FilePath, file.errorString());
        return false;
    }
    if (!Parse(bytes, Subscriptions, ErrorMsg, Notice)) {
        ErrorMsg =
            QCoreApplication::translate("TSubscriptionsFile", "\"%1\" cannot be imported: %2").arg(FilePath, ErrorMsg);
        return false;
    }
    return true;
}

bool TSubscriptionsFile::Parse(const QByteArray& Bytes, std::vector<TSubscription>& Subscriptions, QString& ErrorMsg,
                               QString& Notice)
{
    Subscriptions.clear();
    Notice.clear();
    ErrorMsg.clear();
    const QString notOurs = QCoreApplication::translate("TSubscriptionsFile", "It is no file of subscriptions.");
    // Checked again for callers that pass bytes without going through Read.
    if (Bytes.size() > kMaxFileBytes) {
        ErrorMsg = notOurs;
        return false;
    }
    TJsonGuard guard;
    // The guard walk runs before json::parse, so a text beyond the limits is rejected with no
    // document in memory.
    if (!guard.Walk(Bytes)) {
        ErrorMsg = guard.TooMuch
                       ? QCoreApplication::translate("TSubscriptionsFile",
                                                     "It holds more, or deeper, than a file of subscriptions does.")
                       : notOurs;
        return false;
    }
    json document;
    try {
        document = json::parse(Bytes.constData(), Bytes.constData() + Bytes.size());
    } catch (const json::exception&) {
        ErrorMsg = notOurs;
        return false;
    }
    const auto kind = document.is_object() ? document.find("kind") : document.end();
    // The comparison with kKind fails for any value that is not that exact string, numbers and
    // objects included.
    if (!document.is_object() || kind == document.end() || *kind != kKind) {
        ErrorMsg = notOurs;
        return false;
    }
    const auto version = document.find("version");
    // The version must be an integer of at least 1; versions above kVersion are refused below,
    // while older ones are read.
    if (version == document.end() || !version->is_number_integer() || version->get<qint64>() < 1) {
        ErrorMsg = QCoreApplication::translate("TSubscriptionsFile", "It names no version.");
        return false;
    }
    if (version->get<qint64>() > kVersion) {
        ErrorMsg =
            QCoreApplication::translate("TSubscriptionsFile", "It was written by a newer version of the program.");
        return false;
    }
    const auto list = document.find("subscriptions");
    if (list == document.end() || !list->is_array()) {
        ErrorMsg = notOurs;
        return false;
    }
    // The limit counts the whole list, entries that will be left out included.
    if (list->size() > static_cast<size_t>(kMaxSubscriptions)) {
        ErrorMsg = QCoreApplication::translate("TSubscriptionsFile", "It holds more than %n subscription(s).", "",
                                               kMaxSubscriptions);
        return false;
    }
    int leftOut = 0;
    QString reason;
    // Each failing entry is counted and skipped; reason is overwritten each time, so only the last
    // one's reason reaches the notice.
    for (const json& entry : *list) {
        TSubscription item;
        if (ReadSubscription(entry, item, reason))
            Subscriptions.push_back(std::move(item));
        else
            ++leftOut;
    }
    if (leftOut > 0)
        Notice = QCoreApplication::translate("TSubscriptionsFile",
                                             "%n entry(s) of the file were left out, the last because %1.", "", leftOut)
                     .arg(reason);
    // Returns true even when every entry was left out; the notice then carries the count.
    return true;
}
