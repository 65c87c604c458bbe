/*
 * Declares the widget-based IUserInteraction. The parent window is not owned and may stay null.
 * Copying is deleted because each instance owns its notification helper.
 */
#pragma once

#include "base/Utils.UserInteraction.h"

#include <memory>

class QWidget;
class TDesktopNotifications;

// The real dialogs and desktop hand-offs behind IUserInteraction.
class TWidgetInteraction : public IUserInteraction {
public:
    TWidgetInteraction();
    // This is defined in the .cpp, where TDesktopNotifications is complete, as the unique_ptr
    // member needs.
    ~TWidgetInteraction() override;
    TWidgetInteraction(const TWidgetInteraction&) = delete;
    TWidgetInteraction& operator=(const TWidgetInteraction&) = delete;

    void SetParentWindow(QWidget* Parent) { FParent = Parent; }

    TAnswer MessageBox(const QString& Text, const QString& Caption, TIcon Icon, TButtons Buttons) override;
    bool InputBox(const QString& Caption, const QString& Prompt, QString& Value) override;
    bool ChooseOne(const QString& Caption, const QString& Prompt, const QStringList& Entries, int& Index) override;
    QString OpenFileName(const QString& Caption, const QString& Filter) override;
    QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix) override;
    bool OpenUrl(const QString& UrlOrPath) override;
    bool ShowFile(const QString& File) override;
    QString SelectFolder(const QString& Caption, const QString& StartFolder) override;
    void Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked) override;

private:
    // This is not owned and stays null until SetParentWindow is called.
    QWidget* FParent = nullptr;
    // Made at the first notification: the session bus is not touched before.
    std::unique_ptr<TDesktopNotifications> FNotifications;
};
