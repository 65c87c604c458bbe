#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IUserInteraction;
class TKeptList;
class TVideoListModel;

// The list of videos kept between starts (list.db, see TKeptList) as the list meets it: opened at
// start when the settings keep the list, told of every change of the list, its rows brought back a
// page at a time once the window is seen, and the notices of a store that could not be read shown
// once those rows have come (a box's event loop would run the next pages of the restore under the
// row that is being made).
class TKeptRows : public QObject {
    Q_OBJECT
public:
    TKeptRows(TVideoListModel& List, IUserInteraction& Interaction);
    // Stops a restore (the rows not shown yet stay kept) and writes a change not yet written.
    ~TKeptRows() override;
    TKeptRows(const TKeptRows&) = delete;
    TKeptRows& operator=(const TKeptRows&) = delete;

    // Opens the kept list and from then on tells it of every change of the list; the names the
    // temporary files of the kept rows' interrupted downloads start with.
    QStringList Open();
    // Brings the kept rows into the list, before any other row comes; once.
    void Restore();
    // Whether kept rows are still to come: being restored, or waiting for Restore.
    bool RowsToCome() const;
    // The names the temporary files of the kept rows not restored yet start with.
    QStringList PendingStubs() const;
    // Null before Open.
    TKeptList* KeptList() const { return FKeptList.get(); }

    // The setting KeepList.
    void SetEnabled(bool Value);
    // What is kept of row Index changed: a choice, or its state.
    void RowChanged(int Index);
    // Shows Notice (a box captioned "Error") once no kept row is to come.
    void Tell(const QString& Notice);
    // The same once the window was seen: what is no failure of a store waits for the window.
    void TellWhenSeen(const QString& Notice);

signals:
    // Count kept rows are coming.
    void RestoreStarted(int Count);
    void RestoreEnded();

private:
    void ShowNotices();

    TVideoListModel& FList;
    IUserInteraction& FInteraction;
    std::unique_ptr<TKeptList> FKeptList;
    bool FRestoreAsked = false;
    // Notices that wait for the end of the restore.
    QStringList FNotices;
};
