#pragma once

#include "base/Utils.UserInteraction.h"

class QWidget;

// The real dialogs and desktop hand-offs behind IUserInteraction.
class TWidgetInteraction : public IUserInteraction {
public:
    void SetParentWindow(QWidget* Parent) { FParent = Parent; }

    TAnswer MessageBox(const QString& Text, const QString& Caption, TIcon Icon, TButtons Buttons) override;
    bool InputBox(const QString& Caption, const QString& Prompt, QString& Value) override;
    QString OpenFileName(const QString& Caption, const QString& Filter) override;
    QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix) override;
    bool OpenUrl(const QString& UrlOrPath) override;
    bool ShowFile(const QString& File) override;
    QString SelectFolder(const QString& Caption, const QString& StartFolder) override;

private:
    QWidget* FParent = nullptr;
};
