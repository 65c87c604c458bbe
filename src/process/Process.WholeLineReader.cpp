/*
 * Keeps only the latest piece of an open line, since each report repeats it as it grows, and hands
 * a line on once ended or finished.
 */
#include "process/Process.WholeLineReader.h"

void TWholeLineReader::Read(const QString& Line, bool LineEnded, const THandler& Handle)
{
    if (LineEnded) {
        Clear();
        Handle(Line);
    } else {
        FHasOpenLine = true;
        FOpenLine = Line;
    }
}

void TWholeLineReader::Finish(const THandler& Handle)
{
    const bool open = FHasOpenLine;
    const QString line = FOpenLine;
    Clear();
    if (open)
        Handle(line);
}

void TWholeLineReader::Clear()
{
    FHasOpenLine = false;
    FOpenLine.clear();
}
