#pragma once

#include "maintenance/Exim.Worker.h"
#include "maintenance/Types.EximData.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class TKeptListSaveThread;

// The list kept between starts: list.nvf in the per-user folder, an export file whose videos also
// carry their row's state. After a change it is written again, at most once a second: the rows are
// turned into entries on the main thread in slices of a few milliseconds, and a worker packs them
// and replaces the file. The owner tells it when the list changed and reads the file at start.
class TKeptList : public QObject {
    Q_OBJECT
public:
    // One row as the store asks for it: the record for an export with its state, and the file of
    // the picture when the record does not hold its bytes.
    struct TRow {
        TEximData Data;
        QString ImageFile;
    };
    using TCount = std::function<int()>;
    using TRowAt = std::function<TRow(int Index)>;

    static constexpr int kMinInterval = 1000;
    static constexpr int kSliceMs = 4;

    TKeptList(const QString& FilePath, TCount Count, TRowAt RowAt, QObject* Parent = nullptr);
    // A change not yet written is written now, on this thread.
    ~TKeptList() override;
    TKeptList(const TKeptList&) = delete;
    TKeptList& operator=(const TKeptList&) = delete;

    static QString FileName() { return QStringLiteral("list.nvf"); }
    const QString& FilePath() const { return FFilePath; }

    // Reads the kept list. A file that cannot be read (wholly or in part) is renamed aside to
    // "list.nvf.broken-<time>", and Notice says so for the user; the records read before the fault
    // are kept. No file is an empty list. A file that found no room in memory is no broken one: it
    // is left as it is, no record is taken, and the store holds it (writes and deletes nothing)
    // for the rest of the run.
    bool Load(std::vector<TEximData>& Records, QString& Notice);
    // The file could not be read for want of memory and is left alone until the next start.
    bool Held() const { return FHeld; }

    // Off: nothing is written and the kept file is deleted. On: the list is written soon.
    void SetEnabled(bool Value);
    bool Enabled() const { return FEnabled; }

    // The list changed in what it keeps: rows added, deleted, moved or cleared (Structural), or a
    // row's choices or state.
    void Changed(bool Structural);
    // Writes a pending change now, on this thread (shutdown).
    void Flush();

    // Whether a change waits, is being prepared or is being written.
    bool Busy() const;
    // Saves finished since the start, and the message of the last one that failed.
    int SaveCount() const { return FSaveCount; }
    const QString& LastError() const { return FLastError; }
    // The longest time one slice held the main thread, in nanoseconds (benchmark).
    qint64 LongestSliceNs() const { return FLongestSliceNs; }

signals:
    // A save ended; Error is empty on success.
    void Saved(const QString& Error);
    // A save failed for a reason not told before (a full disk fails every save alike).
    void SaveFailed(const QString& Error);

private:
    void Schedule();
    void PrepareSlice();
    void StartWriting();
    void Written();
    // Ends the save in flight on this thread and takes its result.
    void FinishWriting();
    void ReportError(const QString& Error);
    TEximWorker::TPreparedEntries PrepareRow(int Index) const;

    QString FFilePath;
    TCount FCount;
    TRowAt FRowAt;
    bool FEnabled = true;
    bool FHeld = false;
    // A change that the file does not hold yet.
    bool FDirty = false;
    // Rows being prepared: the next row and what is ready.
    bool FPreparing = false;
    int FNext = 0;
    std::vector<TEximWorker::TPreparedEntries> FPrepared;
    std::unique_ptr<TKeptListSaveThread> FWriter;
    QTimer FDelay;
    QTimer FSlice;
    QElapsedTimer FSinceStart;
    bool FStarted = false;
    int FSaveCount = 0;
    QString FLastError;
    QString FReportedError;
    qint64 FLongestSliceNs = 0;
};
