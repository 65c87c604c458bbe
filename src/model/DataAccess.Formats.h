#pragma once

#include "model/Types.VideoInfo.h"

#include <QString>

#include <vector>

// The format catalogue: user-facing formats with the engine format codes that deliver them,
// read from data.db, and the three operations that change their stored order.
// No operation throws; a failure ends the stage it happened in and leaves its text in ErrorMsg.
class TFormatDataAccess {
public:
    explicit TFormatDataAccess(const QString& DbFilePath);
    ~TFormatDataAccess();
    TFormatDataAccess(const TFormatDataAccess&) = delete;
    TFormatDataAccess& operator=(const TFormatDataAccess&) = delete;

    // (Re)reads the catalogue in display order. Objects of an earlier load stay alive.
    void LoadData();
    // Swap the stored order of the entry at ListIndex with the row holding the neighbouring order
    // number. Only the database changes; LoadData shows the new order.
    void MoveUp(int ListIndex);
    // MaxIndex is the number of entries the caller shows.
    void MoveDown(int ListIndex, int MaxIndex);
    // Sets the stored order of every active entry back to its Id.
    void ResetOrder();

    const TInterfaceFormatList& InterfaceFormats() const { return FInterfaceFormats; }
    const QString& ErrorMsg() const { return FErrorMsg; }
    const QString& DbPath() const { return FDbPath; }

private:
    void LoadInterfaceFormats();
    void LoadFormats();
    void Move(int ListIndex, int Step, int MaxIndex);

    TInterfaceFormatList FInterfaceFormats;
    // Earlier loads are kept until the catalogue goes, so pointers into them stay valid.
    std::vector<TInterfaceFormatList> FEarlierLoads;
    QString FDbPath;
    QString FErrorMsg;
};
