#pragma once

#include "base/Types.Enums.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

// One optional ffmpeg conversion of a finished download. The built-in "Do not convert" entry
// has the type iftAny (255), which marks a template that converts nothing.
class TEncodingTemplate {
public:
    static constexpr qint32 kBuiltInId = -1;
    // The built-in entry's title, kept in English wherever it is stored and shown translated.
    static constexpr const char* kDoNotConvert = QT_TRANSLATE_NOOP("TEncodingTemplate", "Do not convert");
    static std::unique_ptr<TEncodingTemplate> CreateDoNotConvert();

    qint32 Id() const { return FId; }
    void SetId(qint32 Value) { FId = Value; }
    TInterfaceFormatType InterfaceFormatType() const { return FInterfaceFormatType; }
    void SetInterfaceFormatType(TInterfaceFormatType Value) { FInterfaceFormatType = Value; }
    const QString& Title() const { return FTitle; }
    // The title as the user reads it: the built-in entry's in the language of the moment.
    QString ShownTitle() const;
    static QString ShownDoNotConvert();
    void SetTitle(const QString& Value) { FTitle = Value; }
    const QString& CommandLine() const { return FCommandLine; }
    void SetCommandLine(const QString& Value) { FCommandLine = Value; }
    const QString& OutputExtension() const { return FOutputExtension; }
    void SetOutputExtension(const QString& Value) { FOutputExtension = Value; }

    bool IsConversion() const { return !IsInvalidMarker(FInterfaceFormatType); }

private:
    qint32 FId = 0;
    TInterfaceFormatType FInterfaceFormatType = iftAny;
    QString FTitle;
    QString FCommandLine;
    QString FOutputExtension;
};

using TEncodingTemplateList = std::vector<std::unique_ptr<TEncodingTemplate>>;
