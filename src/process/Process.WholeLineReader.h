#pragma once

#include <QString>

#include <functional>

// Hands on the whole lines of a console runner's output. A read may end inside a line: the runner
// reports that piece too, and again as it grows; it is handed on once its line feed has come, or
// when the program ended by itself (its last line may lack one). After a stop the open line was
// cut off and is dropped.
class TWholeLineReader {
public:
    using THandler = std::function<void(const QString& Line)>;

    // Every report of the runner's OnRead, with the runner's LineEnded().
    void Read(const QString& Line, bool LineEnded, const THandler& Handle);
    // The program ended by itself: its open line is whole.
    void Finish(const THandler& Handle);
    void Clear();

private:
    QString FOpenLine;
    bool FHasOpenLine = false;
};
