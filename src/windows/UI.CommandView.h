#pragma once

#include "windows/UI.ToolWindow.h"

class QPlainTextEdit;

// "Show the command": a row's command and who set each part of it, to read and to copy.
class TCommandViewForm : public TToolWindow {
    Q_OBJECT
public:
    explicit TCommandViewForm(QWidget* MainWindow);

    void ShowText(const QString& Title, const QString& Text);
    QString Text() const;

private:
    QPlainTextEdit* FText = nullptr;
};
