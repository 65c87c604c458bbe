/*
 * Reads the format catalogue from the database and changes the stored display order of its
 * entries. LoadData runs two stages on one connection: first the active interface formats in
 * OrderNo order, then every row of Formats, each attached to the loaded entry whose Id it names.
 * MoveUp and MoveDown both go through Move, which swaps the OrderNo of two rows in one
 * transaction. ResetOrder rewrites OrderNo from Id. Each stage goes through RunStage with
 * FErrorMsg, so a failure ends only that stage.
 */
#include "model/DataAccess.Formats.h"

#include "base/Utils.Methods.h"
#include "model/DataAccess.SqliteQuery.h"
#include "model/DataAccess.Stage.h"

namespace {

// Numbers are written straight into the SQL text; they come from integers, so they carry no
// quotes.
QString Num(qint32 Value)
{
    return QString::number(Value);
}

} // namespace

TFormatDataAccess::TFormatDataAccess(const QString& DbFilePath)
    : FDbPath(DbFilePath)
{
}

TFormatDataAccess::~TFormatDataAccess() = default;

void TFormatDataAccess::LoadData()
{
    KeepEarlierLoad(FInterfaceFormats, FEarlierLoads);
    FErrorMsg.clear();

    TSqliteConnection connection;
    TSqliteQuery query(connection);
    RunStage(FErrorMsg, [&] {
        OpenQuery(connection, FDbPath, query,
                  QStringLiteral("select * from InterfaceFormats where IsActive = 1 order by OrderNo ASC"));
        ReadRows(query, [&] {
            auto entry = std::make_unique<TInterfaceFormat>();
            entry->SetIndex(query.FieldAsInteger(QStringLiteral("Id")));
            entry->SetText(query.FieldAsString(QStringLiteral("Title")));
            entry->SetInterfaceFormatType(
                static_cast<TInterfaceFormatType>(FieldAsByte(query, QStringLiteral("TypeId"))));
            FInterfaceFormats.push_back(std::move(entry));
        });
    });
    // This stage runs even when the first one failed; format rows whose interface format was not
    // loaded are then skipped below.
    RunStage(FErrorMsg, [&] {
        OpenQuery(connection, FDbPath, query, QStringLiteral("select * from Formats"));
        ReadRows(query, [&] {
            const qint32 interfaceFormatId = query.FieldAsInteger(QStringLiteral("InterfaceFormatId"));
            TInterfaceFormat* owner = nullptr;
            for (const auto& entry : FInterfaceFormats) {
                if (entry->Index() == interfaceFormatId) {
                    owner = entry.get();
                    break;
                }
            }
            // A format whose interface format is inactive or unknown is dropped; the owner is
            // found by a linear search over the loaded entries.
            if (!owner)
                return;
            const TFileType fileType = StrToFileType(query.FieldAsString(QStringLiteral("FileType")));
            const TTempOutputFormat tempFormat =
                StrToTempOutputFormat(query.FieldAsString(QStringLiteral("TempFormat")));
            // A row whose FileType or TempFormat text does not convert is left out, and the rest
            // of the load goes on.
            if (IsInvalidMarker(fileType) || IsInvalidMarker(tempFormat))
                return;
            auto format = std::make_unique<TFormat>();
            format->SetId(query.FieldAsInteger(QStringLiteral("Id")));
            format->SetFormatCode(query.FieldAsString(QStringLiteral("FormatCode")));
            format->SetFormat(query.FieldAsString(QStringLiteral("Format")));
            format->SetInfo(query.FieldAsString(QStringLiteral("Info")));
            format->SetTypeStr(query.FieldAsString(QStringLiteral("TypeStr")));
            format->SetInterfaceFormatId(interfaceFormatId);
            format->SetFileType(fileType);
            format->SetTempOutputFormat(tempFormat);
            owner->MutableAvailableFormats().push_back(std::move(format));
        });
    });
}

void TFormatDataAccess::MoveUp(int ListIndex)
{
    Move(ListIndex, -1, 0);
}

void TFormatDataAccess::MoveDown(int ListIndex, int MaxIndex)
{
    Move(ListIndex, 1, MaxIndex);
}

void TFormatDataAccess::Move(int ListIndex, int Step, int MaxIndex)
{
    // ListIndex is a position in the loaded list. The stored OrderNo is read afresh below, since
    // it may differ from that position.
    if (ListIndex < 0 || static_cast<size_t>(ListIndex) >= FInterfaceFormats.size()) {
        FErrorMsg = QStringLiteral("List index out of bounds (%1)").arg(ListIndex);
        return;
    }
    const qint32 movedId = FInterfaceFormats[static_cast<size_t>(ListIndex)]->Index();

    TSqliteConnection connection;
    TSqliteQuery query(connection);
    qint32 currentOrder = 0;
    const bool haveOrder = RunStage(FErrorMsg, [&] {
        OpenQuery(connection, FDbPath, query,
                  QStringLiteral("select * from InterfaceFormats where Id = ") + Num(movedId) +
                      QStringLiteral(" LIMIT 1"));
        // The entry was deleted since the load: nothing to move, and no neighbour may take order 0.
        if (query.Eof())
            throw ESqliteError(QStringLiteral("Interface format %1 not found.").arg(movedId).toStdString());
        currentOrder = query.FieldAsInteger(QStringLiteral("OrderNo"));
        query.Close();
    });
    if (!haveOrder)
        return;
    // The bounds apply to the stored order, not the list position. With MaxIndex 4, an entry at
    // order 4 does not move down, and one at order 0 does not move up. MoveUp's 0 for MaxIndex is
    // never read.
    if (Step < 0 ? currentOrder <= 0 : currentOrder >= MaxIndex)
        return;
    const qint32 targetOrder = currentOrder + Step;

    qint32 neighbourId = -1;
    RunStage(FErrorMsg, [&] {
        // The connection is still open from the first stage, so the query is opened on it
        // directly.
        query.Open(QStringLiteral("select * from InterfaceFormats where OrderNo = ") + Num(targetOrder) +
                   QStringLiteral(" LIMIT 1"));
        // Left at -1 when this stage fails. With no row at the target order it becomes 0, so the
        // first UPDATE below touches only a row with Id 0, and the moved entry takes the free
        // number. Example: an entry at order 3 moving up swaps with the row at order 2.
        neighbourId = query.Eof() ? 0 : query.FieldAsInteger(QStringLiteral("Id"));
        query.Close();
    });
    if (neighbourId < 0)
        return;

    // Both updates or neither: a half-done swap would leave two rows with one order number.
    RunStage(FErrorMsg, [&] {
        connection.ExecBatch(QStringLiteral("UPDATE InterfaceFormats SET OrderNo = ") + Num(currentOrder) +
                             QStringLiteral(" WHERE Id = ") + Num(neighbourId) + QStringLiteral(";\n") +
                             QStringLiteral("UPDATE InterfaceFormats SET OrderNo = ") + Num(targetOrder) +
                             QStringLiteral(" WHERE Id = ") + Num(movedId) + QStringLiteral(";"));
    });
}

void TFormatDataAccess::ResetOrder()
{
    TSqliteConnection connection;
    TSqliteQuery query(connection);
    QString batch;
    int rows = 0;
    RunStage(FErrorMsg, [&] {
        OpenQuery(connection, FDbPath, query,
                  QStringLiteral("select * from InterfaceFormats where IsActive = 1 order by Id ASC"));
        ReadRows(query, [&] {
            const QString id = Num(query.FieldAsInteger(QStringLiteral("Id")));
            batch += QStringLiteral("UPDATE InterfaceFormats SET OrderNo = ") + id + QStringLiteral(" WHERE Id = ") +
                     id + QStringLiteral(";\n");
            ++rows;
        });
    });
    // An empty batch is not run, so no transaction is opened when there is no active row.
    if (rows > 0)
        RunStage(FErrorMsg, [&] { connection.ExecBatch(batch); });
}
