#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class IProgress;
class TVideoInfoExtractProcess;
class TVideoListModel;
struct TExtractedVideo;

// Where links become rows: a pasted, typed, dropped, copied or batch-added link, a playlist's ids
// and a subscription's new videos all come in here. Each link is read by an engine run of the
// session's; a video that cannot be read is told in the log list with its link, and the list is
// not touched. One rule for an engine that cannot be started at all: it is told once in the log
// list, with its reason and the link it was to read, and nothing more is tried for that intake.
// It holds no state of its own and shows nothing: the caller shows the progress dialog it gives
// and the log window when something failed.
class TVideoListIntake {
    Q_DECLARE_TR_FUNCTIONS(TVideoListIntake)

public:
    explicit TVideoListIntake(TVideoListModel& List);

    // What came of an intake.
    struct TResult {
        int Added = 0;
        // Videos told in the log list as not added (the engine's failure among them).
        int Failed = 0;
        // The engine could not be started; the intake stopped there.
        bool EngineFailed = false;
        // The user aborted it with the progress dialog.
        bool Aborted = false;
    };

    // Links, each a video, in their order, with the preset PresetId (empty: the default). With more
    // than one, the dialog says "Adding 2 of 5" and moves its bar; Progress's abort ends it.
    TResult AddLinks(const QStringList& Links, IProgress& Progress, const QString& PresetId = {});
    // The videos of a playlist's or channel's Ids, read by several engines at once and added in the
    // order of the ids.
    TResult AddIds(const QStringList& Ids, IProgress& Progress, const QString& PresetId = {});

    // For a caller that reads one video while the program goes on (a subscription's new video):
    // the started engine run, or null when the engine could not be started (told as above).
    std::unique_ptr<TVideoInfoExtractProcess> StartReading(const QString& Link);
    // The row of Reading, which has ended; false when it gave none (told as above).
    bool TakeRow(TVideoInfoExtractProcess& Reading, const QString& Link, const QString& PresetId);

private:
    // Adds the row of Extracted; false when it gave none (told with Link).
    bool Take(TExtractedVideo Extracted, const QString& Link, const QString& PresetId);
    // Tells a failure of Link in the log list.
    void Tell(const QString& Error, const QString& Link);

    TVideoListModel& FList;
};
