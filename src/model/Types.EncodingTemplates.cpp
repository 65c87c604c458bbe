/*
 * Builds the built-in no-conversion template and gives titles for display, translating the
 * built-in one at each call so a language change shows at once.
 */
#include "model/Types.EncodingTemplates.h"

std::unique_ptr<TEncodingTemplate> TEncodingTemplate::CreateDoNotConvert()
{
    auto entry = std::make_unique<TEncodingTemplate>();
    entry->SetId(kBuiltInId);
    entry->SetTitle(QString::fromUtf8(kDoNotConvert));
    entry->SetInterfaceFormatType(iftAny);
    return entry;
}

QString TEncodingTemplate::ShownTitle() const
{
    return FId == kBuiltInId ? ShownDoNotConvert() : FTitle;
}

QString TEncodingTemplate::ShownDoNotConvert()
{
    return QCoreApplication::translate("TEncodingTemplate", kDoNotConvert);
}
