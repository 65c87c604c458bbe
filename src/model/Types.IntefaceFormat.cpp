/*
 * Builds user-facing format entries and resolves the engine format a download uses. A new entry
 * gets its own empty list. A reference shares the catalogue's list through the shared pointer and
 * starts at selection 0.
 */
#include "model/Types.IntefaceFormat.h"

TInterfaceFormat::TInterfaceFormat()
    : FAvailableFormats(std::make_shared<TFormatList>())
{
}

TInterfaceFormat TInterfaceFormat::CreateReference(const TInterfaceFormat& CatalogueEntry)
{
    TInterfaceFormat entry;
    entry.FIndex = CatalogueEntry.FIndex;
    entry.FText = CatalogueEntry.FText;
    entry.FInterfaceFormatType = CatalogueEntry.FInterfaceFormatType;
    entry.FAvailableFormats = CatalogueEntry.FAvailableFormats;
    return entry;
}

const TFormat* TInterfaceFormat::Format() const
{
    const TFormatList& formats = *FAvailableFormats;
    if (formats.empty())
        return nullptr;
    const bool inRange = FSelectedFormatIndex >= 0 && static_cast<size_t>(FSelectedFormatIndex) < formats.size();
    return formats[inRange ? static_cast<size_t>(FSelectedFormatIndex) : 0].get();
}

TFormat* TInterfaceFormat::Format()
{
    const TFormatList& formats = *FAvailableFormats;
    if (formats.empty())
        return nullptr;
    // For example, index 5 on a list of 3 is reset to 0 and the first format is returned. The
    // const overload returns the same format without the reset.
    if (FSelectedFormatIndex < 0 || static_cast<size_t>(FSelectedFormatIndex) >= formats.size())
        FSelectedFormatIndex = 0;
    return formats[static_cast<size_t>(FSelectedFormatIndex)].get();
}
