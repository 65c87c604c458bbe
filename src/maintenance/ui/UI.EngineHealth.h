#pragma once

#include "maintenance/Manager.EngineHealth.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;

// Help → "Engine health": a line for each thing the download engine needs, green, yellow or red
// with its reason and the buttons that fix it, and "Copy report" for a question in a forum or a
// bug report.
class TEngineHealthForm : public QDialog {
    Q_OBJECT
public:
    explicit TEngineHealthForm(QWidget* Parent);

    // The lines to show, and the report "Copy report" puts on the clipboard.
    void Show(const QList<THealthLine>& Lines, const QString& Report);
    const QString& Report() const { return FReport; }
    // The caption of a fix's button.
    static QString FixCaption(THealthLine::TFix Fix);

signals:
    void FixWanted(THealthLine::TFix Fix);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void RetranslateUi();

    QWidget* FLines = nullptr;
    QGridLayout* FGrid = nullptr;
    QPushButton* FCopyBtn = nullptr;
    QPushButton* FCloseBtn = nullptr;
    QString FReport;
};
