#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Turns decoded console text into lines the way a console shows them: a carriage return goes
// back to the start of the line and later text overwrites, a backspace steps back, a tab becomes
// 8 blanks, NUL and BEL become blanks, a line feed ends the line. Keeps every line (the
// transcript) and reports each one as it grows.
//
// The work per piece of text is proportional to the piece, never to the transcript; a very long
// line without a line end is reported once it ends, not after every piece.
class TConsoleTranscript {
public:
    // Line: the line as far as it has arrived; StartsOnNewLine: false when this report continues
    // the line of the previous report. Returns false when the receiver is gone and nothing more
    // may be reported.
    using TReport = std::function<bool(const QString& Line, bool StartsOnNewLine)>;

    // Lines that grow past this length are no longer reported before their end.
    static constexpr qsizetype kMaxPartialReportLength = 64 * 1024;

    // Adds text and reports every line that ends in it. Returns false when a report said stop.
    bool Append(QStringView Text, const TReport& Report);
    // At the end of a read: reports the unfinished line when it changed since its last report.
    bool ReportPending(const TReport& Report);
    // At the end of the output: reports the unfinished line when it changed, however long, and
    // closes it, so the output of a next run starts on a line of its own.
    bool Finish(const TReport& Report);

    const QStringList& Lines() const { return FLines; }
    void Clear();
    // During a report: the part of the reported line written after its last carriage return
    // that text followed, as the program wrote it (the whole line when it had none); empty
    // outside a report. A shorter progress update written over a longer one reads here without
    // the longer one's tail, which the line itself keeps as a console would.
    const QString& Update() const { return FUpdate; }
    // During a report: whether a line feed ended the reported line. False for a line reported as
    // far as it has arrived, and for the last line when the output ends without a line feed.
    bool LineEnded() const { return FLineEnded; }

private:
    bool EndLine(const TReport& Report, bool OnlyWhenChanged);
    // Puts Line into the transcript; true when it starts a new entry.
    bool Store(const QString& Line);
    void Write(QStringView Run);

    // Reports Line with Update readable during the report.
    bool Deliver(const TReport& Report, const QString& Line, const QString& Update, bool StartsOnNewLine,
                 bool LineEnded);

    QStringList FLines;
    QString FLine;
    qsizetype FColumn = 0;
    // Where the last text written to the line ended: the update runs from the start to there.
    qsizetype FUpdateEnd = 0;
    QString FUpdate;
    bool FLineEnded = false;
    bool FLineReported = false; // the last entry of FLines holds FLine as reported so far
    bool FChanged = false;
};
