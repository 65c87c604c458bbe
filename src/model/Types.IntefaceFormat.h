#pragma once

#include "base/Types.Enums.h"
#include "model/Types.Format.h"

#include <QString>

// A user-facing format (a quality or container as the user chooses it) with the engine formats
// that can deliver it. Catalogue entries own their format list; per-video entries made with
// CreateReference share the catalogue entry's list and keep their own selection.
class TInterfaceFormat {
public:
    TInterfaceFormat();
    static TInterfaceFormat CreateReference(const TInterfaceFormat& CatalogueEntry);

    qint32 Index() const { return FIndex; }
    void SetIndex(qint32 Value) { FIndex = Value; }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    const TFormatList& AvailableFormats() const { return *FAvailableFormats; }
    // Only the owner of the list (the catalogue) adds formats to it.
    TFormatList& MutableAvailableFormats() { return *FAvailableFormats; }
    const TFormatListRef& AvailableFormatsRef() const { return FAvailableFormats; }
    qint32 SelectedFormatIndex() const { return FSelectedFormatIndex; }
    void SetSelectedFormatIndex(qint32 Value) { FSelectedFormatIndex = Value; }
    TInterfaceFormatType InterfaceFormatType() const { return FInterfaceFormatType; }
    void SetInterfaceFormatType(TInterfaceFormatType Value) { FInterfaceFormatType = Value; }

    // The format a download uses; an index out of range falls back to the first format
    // (and is reset to 0). Null only when the list is empty.
    TFormat* Format();
    // The same format without changing anything, for painting and other readers.
    const TFormat* Format() const;

private:
    qint32 FIndex = 0;
    QString FText;
    TFormatListRef FAvailableFormats;
    qint32 FSelectedFormatIndex = 0;
    TInterfaceFormatType FInterfaceFormatType = iftAny;
};
