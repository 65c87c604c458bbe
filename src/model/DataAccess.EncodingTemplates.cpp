/*
 * Loads the active conversion templates from the database in their stored order and filters them
 * per format type. LoadData hands the previous list to KeepEarlierLoad and clears the error. It
 * then fills the list inside one stage, so a failure leaves its text in ErrorMsg instead of
 * throwing. OfferedTemplates returns raw pointers into the current list, in list order.
 */
#include "model/DataAccess.EncodingTemplates.h"

#include "model/DataAccess.SqliteQuery.h"
#include "model/DataAccess.Stage.h"

TEncodingTemplateDataAccess::TEncodingTemplateDataAccess(const QString& DbFilePath)
    : FDbPath(DbFilePath)
{
}

TEncodingTemplateDataAccess::~TEncodingTemplateDataAccess() = default;

void TEncodingTemplateDataAccess::LoadData()
{
    KeepEarlierLoad(FTemplates, FEarlierLoads);
    FErrorMsg.clear();

    TSqliteConnection connection;
    TSqliteQuery query(connection);
    RunStage(FErrorMsg, [&] {
        OpenQuery(connection, FDbPath, query,
                  QStringLiteral("select * from EncodingTemplates where IsActive = 1 order by OrderNo ASC"));
        // Only once the query runs: a database that cannot be read gives an empty list.
        FTemplates.push_back(TEncodingTemplate::CreateDoNotConvert());
        ReadRows(query, [&] {
            auto entry = std::make_unique<TEncodingTemplate>();
            entry->SetId(query.FieldAsInteger(QStringLiteral("Id")));
            entry->SetTitle(query.FieldAsString(QStringLiteral("Title")));
            entry->SetCommandLine(query.FieldAsString(QStringLiteral("Commandline")));
            entry->SetInterfaceFormatType(
                static_cast<TInterfaceFormatType>(FieldAsByte(query, QStringLiteral("TypeId"))));
            entry->SetOutputExtension(query.FieldAsString(QStringLiteral("OutputExtension")));
            FTemplates.push_back(std::move(entry));
        });
    });
}

std::vector<const TEncodingTemplate*>
TEncodingTemplateDataAccess::OfferedTemplates(TInterfaceFormatType FormatType) const
{
    std::vector<const TEncodingTemplate*> offered;
    for (const auto& entry : FTemplates) {
        const TInterfaceFormatType type = entry->InterfaceFormatType();
        // Example: for iftAudio, a template of type iftAudio is offered, and so is any entry whose
        // IsConversion is false. For iftVideo every entry passes, and for any other type the
        // result stays empty.
        if (FormatType == iftVideo || (FormatType == iftAudio && (type == iftAudio || !entry->IsConversion())))
            offered.push_back(entry.get());
    }
    return offered;
}
