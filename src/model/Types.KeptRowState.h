#pragma once

#include "model/Types.Preset.h"
#include "model/Types.TimeRange.h"

#include <QString>

// What a row of the kept list was doing when the list was written. A row that was downloading
// comes back idle ("Interrupted"), with the base name of the temporary files its engine had begun,
// so that its next download continues them.
struct TKeptRowState {
    enum class TKind { Idle, Done, Failed, Interrupted };

    TKind Kind = TKind::Idle;
    // The state text the row showed (done, failed).
    QString Message;
    // Done: where the finished file went; failed: where it was kept when it could not be moved.
    QString OutputFile;
    int SelectedEncodingIndex = 0;
    // Interrupted, or failed for want of progress: the name every temporary file of the download
    // starts with (a GUID in braces).
    QString PartialStub;
    // The part of the video the row downloads.
    TTimeRange Part = {};
    // The preset the row follows, by id, and the choices it made on its own since.
    TRowPreset Preset = {};

    bool operator==(const TKeptRowState&) const = default;

    // The stub of an interrupted download, when it has the generator's form; empty otherwise.
    QString ResumeStub() const;

    // Whether Stub has the form the command line generator gives the names of temporary files; a
    // kept list is read from disk, and the stub becomes part of file names and arguments.
    static bool IsValidStub(const QString& Stub);
};
