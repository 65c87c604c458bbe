#include "model/Types.EncodingTemplates.h"

std::unique_ptr<TEncodingTemplate> TEncodingTemplate::CreateDoNotConvert()
{
    auto entry = std::make_unique<TEncodingTemplate>();
    entry->SetId(kBuiltInId);
    entry->SetTitle(QStringLiteral("Do not convert"));
    entry->SetInterfaceFormatType(iftAny);
    return entry;
}
