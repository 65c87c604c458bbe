#pragma once

#include "base/Types.Enums.h"

#include <QString>

#include <memory>
#include <vector>

// One row of the format catalogue: an engine format code and what it delivers.
class TFormat {
public:
    qint32 Id() const { return FId; }
    void SetId(qint32 Value) { FId = Value; }
    const QString& FormatCode() const { return FFormatCode; }
    void SetFormatCode(const QString& Value) { FFormatCode = Value; }
    TFileType FileType() const { return FFileType; }
    void SetFileType(TFileType Value) { FFileType = Value; }
    const QString& Info() const { return FInfo; }
    void SetInfo(const QString& Value) { FInfo = Value; }
    const QString& TypeStr() const { return FTypeStr; }
    void SetTypeStr(const QString& Value) { FTypeStr = Value; }
    TTempOutputFormat TempOutputFormat() const { return FTempOutputFormat; }
    void SetTempOutputFormat(TTempOutputFormat Value) { FTempOutputFormat = Value; }
    qint32 InterfaceFormatId() const { return FInterfaceFormatId; }
    void SetInterfaceFormatId(qint32 Value) { FInterfaceFormatId = Value; }
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value) { FFormat = Value; }

private:
    qint32 FId = 0;
    QString FFormatCode;
    TFileType FFileType = ftUnknown;
    QString FInfo;
    QString FTypeStr;
    TTempOutputFormat FTempOutputFormat = tofNone;
    qint32 FInterfaceFormatId = 0;
    QString FFormat;
};

// The engine formats of one user-facing format. A catalogue entry owns its list; per-video
// entries share it, so a list outlives every video that refers to it, and releasing a video
// never releases a catalogue object.
using TFormatList = std::vector<std::unique_ptr<TFormat>>;
using TFormatListRef = std::shared_ptr<TFormatList>;
