#pragma once

#include "model/Types.EncodingTemplates.h"

#include <QString>

#include <vector>

// The conversion templates of data.db, after the built-in "Do not convert" entry.
// LoadData throws nothing; a failure leaves its text in ErrorMsg.
class TEncodingTemplateDataAccess {
public:
    explicit TEncodingTemplateDataAccess(const QString& DbFilePath);
    ~TEncodingTemplateDataAccess();
    TEncodingTemplateDataAccess(const TEncodingTemplateDataAccess&) = delete;
    TEncodingTemplateDataAccess& operator=(const TEncodingTemplateDataAccess&) = delete;

    // (Re)reads the list. Templates of an earlier load stay alive, since rows refer to them.
    void LoadData();

    const TEncodingTemplateList& Templates() const { return FTemplates; }
    const QString& ErrorMsg() const { return FErrorMsg; }

    // The templates a row offers for a format of the given type, in list order: for audio the
    // templates of type 0 and the entry that converts nothing, for video every template, for
    // any other type none.
    std::vector<const TEncodingTemplate*> OfferedTemplates(TInterfaceFormatType FormatType) const;

private:
    TEncodingTemplateList FTemplates;
    std::vector<TEncodingTemplateList> FEarlierLoads;
    QString FDbPath;
    QString FErrorMsg;
};
