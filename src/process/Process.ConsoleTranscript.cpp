#include "process/Process.ConsoleTranscript.h"

#include <utility>

namespace {

bool IsSpecial(char16_t C)
{
    return C == u'\n' || C == u'\r' || C == u'\b' || C == u'\t' || C == u'\0' || C == u'\a';
}

} // namespace

bool TConsoleTranscript::Append(QStringView Text, const TReport& Report)
{
    const qsizetype size = Text.size();
    qsizetype i = 0;
    while (i < size) {
        // Plain text is written in runs, the special characters one by one.
        qsizetype end = i;
        while (end < size && !IsSpecial(Text[end].unicode()))
            ++end;
        if (end > i) {
            Write(Text.mid(i, end - i));
            i = end;
            continue;
        }
        switch (Text[i].unicode()) {
        case u'\n':
            if (!EndLine(Report, false))
                return false;
            break;
        case u'\r': FColumn = 0; break;
        case u'\b':
            if (FColumn > 0)
                --FColumn;
            break;
        case u'\t': Write(QStringView(u"        ")); break;
        default: Write(QStringView(u" ")); break; // NUL and BEL
        }
        ++i;
    }
    return true;
}

void TConsoleTranscript::Write(QStringView Run)
{
    if (FColumn == FLine.size())
        FLine.append(Run);
    else
        FLine.replace(FColumn, qMin(Run.size(), FLine.size() - FColumn), Run.data(), Run.size());
    FColumn += Run.size();
    // After a carriage return the text starts at column 0 again, so what was written since then
    // is the start of the line up to here.
    FUpdateEnd = FColumn;
    FChanged = true;
}

bool TConsoleTranscript::Deliver(const TReport& Report, const QString& Line, const QString& Update,
                                 bool StartsOnNewLine, bool LineEnded)
{
    FUpdate = Update;
    FLineEnded = LineEnded;
    if (!Report(Line, StartsOnNewLine))
        return false;
    // Readable during the report only.
    FUpdate.clear();
    FLineEnded = false;
    return true;
}

bool TConsoleTranscript::Store(const QString& Line)
{
    const bool startsOnNewLine = !FLineReported;
    if (FLineReported && !FLines.isEmpty())
        FLines.last() = Line;
    else
        FLines.append(Line);
    return startsOnNewLine;
}

bool TConsoleTranscript::EndLine(const TReport& Report, bool OnlyWhenChanged)
{
    const bool report = FChanged || !OnlyWhenChanged;
    // The line moves into a local first: the report may be the last thing this object sees.
    const QString line = std::exchange(FLine, QString());
    const qsizetype updateEnd = std::exchange(FUpdateEnd, 0);
    const bool startsOnNewLine = report && Store(line);
    FColumn = 0;
    FLineReported = false;
    FChanged = false;
    if (!report || !Report)
        return true;
    // Only the end of the output passes OnlyWhenChanged: there the line stopped without a line feed.
    return Deliver(Report, line, line.left(updateEnd), startsOnNewLine, !OnlyWhenChanged);
}

bool TConsoleTranscript::ReportPending(const TReport& Report)
{
    if (!FChanged || FLine.size() > kMaxPartialReportLength)
        return true;
    const QString line = FLine; // shared, not copied
    const bool startsOnNewLine = Store(line);
    FLineReported = true;
    FChanged = false;
    return Report ? Deliver(Report, line, line.left(FUpdateEnd), startsOnNewLine, false) : true;
}

bool TConsoleTranscript::Finish(const TReport& Report)
{
    return EndLine(Report, true);
}

void TConsoleTranscript::Clear()
{
    FLines.clear();
    // A line still growing gets a new entry at its next report.
    FLineReported = false;
    FChanged = FChanged || !FLine.isEmpty();
}
