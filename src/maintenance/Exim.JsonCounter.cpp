#include "maintenance/Exim.JsonCounter.h"

#include "base/Utils.JsonWalk.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Counts the values of a JSON text without building anything, so that a text whose lists are too
// long is refused before it costs memory: every value of the text, and the elements of the
// video's lists of formats, subtitles and templates (a list is an object whose "listHelper" array
// holds the elements).
class TJsonCounter : public TJsonWalk {
public:
    TJsonCounter(const TEximLimits& Limits, const QString& Video)
        : FLimits(Limits)
        , FVideo(Video)
    {
    }

    // Why the text is refused; empty when it is within the limits.
    QString ErrorMsg;

    // True when the text is JSON within the limits.
    bool Count(const QByteArray& Text)
    {
        if (Walk(Text))
            return true;
        if (ErrorMsg.isEmpty())
            ErrorMsg = QStringLiteral("Corrupted file. The text is not JSON (offset %1).").arg(ErrorOffset());
        return false;
    }

private:
    enum class TList { Other, Formats, Subtitles, Templates };
    struct TFrame {
        std::string Key;
        bool IsArray;
        TList List;
    };

    static TList ListOf(const std::string& Name)
    {
        if (Name == "interfaceFormats" || Name == "availableFormats")
            return TList::Formats;
        if (Name == "subtitles")
            return TList::Subtitles;
        if (Name == "templates")
            return TList::Templates;
        return TList::Other;
    }

    bool Member(string_t& Key) override
    {
        FKey = std::move(Key);
        return true;
    }

    bool Open(bool IsArray) override
    {
        if (!Value())
            return false;
        // A member's name names what it holds; the elements of an array have none.
        const bool inArray = !FFrames.empty() && FFrames.back().IsArray;
        std::string key = inArray ? std::string() : FKey;
        TList list = TList::Other;
        if (IsArray)
            list = ListOf(key == "listHelper" && !FFrames.empty() ? FFrames.back().Key : key);
        FFrames.push_back({std::move(key), IsArray, list});
        return true;
    }

    bool Close() override
    {
        FFrames.pop_back();
        return true;
    }

    bool Value() override
    {
        if (++FValues > FLimits.MaxJsonValues)
            return Fail(QStringLiteral("holds more than %1 JSON values").arg(FLimits.MaxJsonValues));
        if (FFrames.empty() || !FFrames.back().IsArray)
            return true;
        switch (FFrames.back().List) {
        case TList::Formats:
            return ++FFormats <= FLimits.MaxFormats ||
                   Fail(QStringLiteral("has more than %1 formats").arg(FLimits.MaxFormats));
        case TList::Subtitles:
            return ++FSubtitles <= FLimits.MaxSubtitles ||
                   Fail(QStringLiteral("has more than %1 subtitles").arg(FLimits.MaxSubtitles));
        case TList::Templates:
            return ++FTemplates <= FLimits.MaxTemplates ||
                   Fail(QStringLiteral("has more than %1 conversion templates").arg(FLimits.MaxTemplates));
        case TList::Other: return true;
        }
        return true;
    }

    bool Fail(const QString& What)
    {
        ErrorMsg = QStringLiteral("Video %1 of the file %2.").arg(FVideo, What);
        return false;
    }

    const TEximLimits& FLimits;
    QString FVideo;
    std::vector<TFrame> FFrames;
    std::string FKey;
    qint64 FValues = 0;
    qint64 FFormats = 0;
    qint64 FSubtitles = 0;
    qint64 FTemplates = 0;
};

} // namespace

bool TEximJsonCounter::Check(const QByteArray& Text, const TEximLimits& Limits, const QString& Video, QString& ErrorMsg)
{
    TJsonCounter counter(Limits, Video);
    if (counter.Count(Text))
        return true;
    ErrorMsg = counter.ErrorMsg;
    return false;
}

bool TEximJsonCounter::MayBreakLimits(qsizetype Size, const TEximLimits& Limits)
{
    return Size > std::min({Limits.MaxJsonValues, Limits.MaxFormats, Limits.MaxSubtitles, Limits.MaxTemplates});
}
