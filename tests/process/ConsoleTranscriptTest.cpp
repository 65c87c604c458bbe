/*
 * Tests a transcript that turns raw console reads into the lines a terminal would show. It covers
 * carriage return, backspace, tab, NUL and BEL, and line ends split over reads. The Transcribe
 * helper appends each read, calls ReportPending, and closes with Finish. A TReportLog callback
 * records every reported line and its new-line flag, plus Update and LineEnded as seen inside the
 * report. Further tests check the length cap on partial reports, clearing in the middle of a line,
 * and a callback that destroys the transcript.
 */
#include "process/Process.ConsoleTranscript.h"

#include <gtest/gtest.h>

namespace {

// Collects what each report receives, in call order; Updates and Ended grow only while Transcript
// is set, so they line up with Lines only in that case.
struct TReportLog {
    QStringList Lines;
    QList<bool> NewLine;
    QStringList Updates;
    QList<bool> Ended;
    // Set before reporting so the callback can read Update and LineEnded, which hold values only
    // while a report is running.
    const TConsoleTranscript* Transcript = nullptr;

    TConsoleTranscript::TReport Report()
    {
        // Captures this, so the log must outlive every transcript call given this callback;
        // returning true lets the transcript go on.
        return [this](const QString& Line, bool StartsOnNewLine) {
            Lines << Line;
            NewLine << StartsOnNewLine;
            if (Transcript) {
                Updates << Transcript->Update();
                Ended << Transcript->LineEnded();
            }
            return true;
        };
    }
};

// Feeds the pieces as separate reads and ends the output.
QStringList Transcribe(const QStringList& Reads, TReportLog* Log = nullptr)
{
    TReportLog local;
    // A caller that wants only the lines passes no log, and a local one takes the reports.
    TReportLog& log = Log ? *Log : local;
    TConsoleTranscript transcript;
    log.Transcript = &transcript;
    for (const QString& read : Reads) {
        // Appending and then reporting the pending piece follows a reader loop; Finish then
        // reports an unfinished last line, which is why "done\nhalf" keeps "half".
        transcript.Append(read, log.Report());
        transcript.ReportPending(log.Report());
    }
    transcript.Finish(log.Report());
    return transcript.Lines();
}

TEST(ConsoleTranscript, AppliesTheConsoleRulesToEachLine)
{
    struct TCase {
        const char* Name;
        QStringList Reads;
        QStringList Lines;
    };
    // Example trace: in "abcdef\rXY\n" the carriage return moves to column 0, XY overwrites a and
    // b, and cdef stays, giving "XYcdef".
    const TCase cases[] = {
        {"carriage return overwrites from the start", {QStringLiteral("abcdef\rXY\n")}, {"XYcdef"}},
        {"progress updates keep only the last",
         {QStringLiteral("[download]  1.0%\r[download] 45.3%\r[download] 99.9%")},
         {"[download] 99.9%"}},
        {"backspace steps back", {QStringLiteral("abc\b\bZ\n")}, {"aZc"}},
        {"backspace at the start stays there", {QStringLiteral("\b\bab\n")}, {"ab"}},
        {"tab is eight blanks", {QStringLiteral("a\tb\n")}, {"a        b"}},
        {"NUL and BEL become blanks", {QString::fromUtf8("a\0b\ac\n", 6)}, {"a b c"}},
        {"CR LF ends a line", {QStringLiteral("one\r\ntwo\r\n")}, {"one", "two"}},
        {"CR and LF in separate reads", {QStringLiteral("one\r"), QStringLiteral("\ntwo\n")}, {"one", "two"}},
        {"an empty line is a line", {QStringLiteral("a\n\nb\n")}, {"a", "", "b"}},
        {"no empty entry after the last line end", {QStringLiteral("a\n")}, {"a"}},
        {"a line split over reads is one entry",
         {QStringLiteral("par"), QStringLiteral("tial"), QStringLiteral("\n")},
         {"partial"}},
        {"an unfinished last line is kept", {QStringLiteral("done\nhalf")}, {"done", "half"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Transcribe(c.Reads), c.Lines);
    }
}

TEST(ConsoleTranscript, TheUpdateIsWhatWasWrittenAfterTheLastCarriageReturn)
{
    struct TCase {
        const char* Name;
        QStringList Reads;
        QStringList Lines;   // as reported: what a console shows
        QStringList Updates; // as written
    };
    // For "\r10.0%\r20.0%\r5%", each update overwrites from column 0, so the shown line is "5%.0%"
    // while the update holds only "5%".
    const TCase cases[] = {
        {"a shorter update over a longer one",
         {QStringLiteral("\r[download]   0.0% at Unknown speed ETA Unknown ETA"),
          QStringLiteral("\r[download]   1.3% at 770.52KiB/s ETA 00:03")},
         {"[download]   0.0% at Unknown speed ETA Unknown ETA", "[download]   1.3% at 770.52KiB/s ETA 00:03nown ETA"},
         {"[download]   0.0% at Unknown speed ETA Unknown ETA", "[download]   1.3% at 770.52KiB/s ETA 00:03"}},
        {"several updates in one read", {QStringLiteral("\r10.0%\r20.0%\r5%")}, {"5%.0%"}, {"5%"}},
        {"a line without carriage return", {QStringLiteral("plain\n")}, {"plain"}, {"plain"}},
        {"a line end right after the carriage return",
         {QStringLiteral("status 1\r"), QStringLiteral("\n")},
         {"status 1", "status 1"},
         {"status 1", "status 1"}},
        {"CR LF line ends", {QStringLiteral("one\r\ntwo\r\n")}, {"one", "two"}, {"one", "two"}},
        {"backspace within the update", {QStringLiteral("abcd\rxy\bZ\n")}, {"xZcd"}, {"xZ"}},
        {"an empty line", {QStringLiteral("a\n\n")}, {"a", ""}, {"a", ""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TReportLog log;
        Transcribe(c.Reads, &log);
        EXPECT_EQ(log.Lines, c.Lines);
        EXPECT_EQ(log.Updates, c.Updates);
    }
    // Outside a report Update is empty, even after text with a carriage return was appended with
    // an empty callback.
    TConsoleTranscript transcript;
    transcript.Append(QStringLiteral("long line\rshort"), {});
    EXPECT_EQ(transcript.Update(), QString()) << "only during a report";
}

TEST(ConsoleTranscript, ReportsAtLineEndsAndAfterEachReadWithTheContinuationFlag)
{
    TReportLog log;
    const QStringList lines = Transcribe(
        {QStringLiteral("first\nsec"), QStringLiteral("ond\nthird"), QStringLiteral("\r"), QStringLiteral("THIRD\n")},
        &log);
    EXPECT_EQ(lines, (QStringList{"first", "second", "THIRD"}));
    // "third" grew in one read; the lone carriage return changed nothing and is not reported.
    EXPECT_EQ(log.Lines, (QStringList{"first", "sec", "second", "third", "THIRD"}));
    // The flag is false when a report continues a line that was already reported in part, such as
    // "second" after "sec".
    EXPECT_EQ(log.NewLine, (QList<bool>{true, true, false, true, false}));
    // Only a line feed ends a line; a piece at the end of a read, or of the output, does not.
    EXPECT_EQ(log.Ended, (QList<bool>{true, false, true, false, true}));
    TReportLog unterminated;
    Transcribe({QStringLiteral("a\nb"), QStringLiteral("c")}, &unterminated);
    // "b" is reported after the first read and "bc" after the second; Finish adds no report
    // because nothing changed, and the end of the output does not count as a line end.
    EXPECT_EQ(unterminated.Lines, (QStringList{"a", "b", "bc"}));
    EXPECT_EQ(unterminated.Ended, (QList<bool>{true, false, false}));
}

TEST(ConsoleTranscript, AVeryLongLineIsReportedOnceWhenItEnds)
{
    TReportLog log;
    // 16 KiB pieces read 64 times make a 1 MiB line with no line end until the final Append.
    const QString piece(16 * 1024, QLatin1Char('a'));
    TConsoleTranscript transcript;
    for (int i = 0; i < 64; ++i) { // 1 MiB in 64 reads
        transcript.Append(piece, log.Report());
        transcript.ReportPending(log.Report());
    }
    transcript.Append(QStringLiteral("\nnext\n"), log.Report());
    // Reports while the line was short, none past the limit, then the whole line and the next.
    ASSERT_GE(log.Lines.size(), 2);
    // The line feed makes the second-to-last report the whole line in one piece.
    EXPECT_EQ(log.Lines[log.Lines.size() - 2].size(), 64 * piece.size());
    EXPECT_EQ(log.Lines.last(), QStringLiteral("next"));
    for (qsizetype i = 0; i + 2 < log.Lines.size(); ++i)
        EXPECT_LE(log.Lines[i].size(), TConsoleTranscript::kMaxPartialReportLength);
    // No Finish is needed: "next\n" ended, so Lines holds just the long line and "next".
    EXPECT_EQ(transcript.Lines().size(), 2);
}

TEST(ConsoleTranscript, ClearingMidLineStartsANewEntryForTheRest)
{
    TReportLog log;
    TConsoleTranscript transcript;
    transcript.Append(QStringLiteral("a\nhal"), log.Report());
    transcript.ReportPending(log.Report());
    // Clear drops the finished "a" but keeps the pending "hal", which the next read completes into
    // the single entry "half".
    transcript.Clear();
    EXPECT_TRUE(transcript.Lines().isEmpty());
    transcript.Append(QStringLiteral("f\n"), log.Report());
    EXPECT_EQ(transcript.Lines(), QStringList{QStringLiteral("half")});
}

TEST(ConsoleTranscript, StopsWhenTheReceiverIsGone)
{
    auto transcript = std::make_unique<TConsoleTranscript>();
    int reports = 0;
    // The callback frees the transcript and returns false; Append must stop after the first of
    // three lines and return false without touching the freed object.
    const bool goOn = transcript->Append(QStringLiteral("a\nb\nc\n"), [&](const QString&, bool) {
        ++reports;
        transcript.reset(); // the receiver frees the object that reports
        return false;
    });
    EXPECT_FALSE(goOn);
    EXPECT_EQ(reports, 1);
}

} // namespace
