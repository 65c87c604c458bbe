#pragma once

#include "windows/UI.ToolWindow.h"

#include <QDateTime>
#include <QString>

class IUserInteraction;
class QLabel;
class QPushButton;
class QTableWidget;
class TPresetStore;
class TSubscription;
class TSubscriptions;

// The subscriptions window: every subscription with its preset, how often it is looked at, when it
// was and will be, what its last look found and how it went; Check now, Edit… (the Subscribe
// dialog on its choices), Remove (asked first), Export… and Import… of the subscriptions file. It
// follows the subscriptions as they change, a look that runs included; when a site limits the
// requests it takes, it says that no look comes for the rest of the run.
class TSubscriptionsForm : public TToolWindow {
    Q_OBJECT
public:
    enum TColumn { scSubscription, scPreset, scInterval, scLastCheck, scNextCheck, scNewVideos, scState, scCount };

    TSubscriptionsForm(TSubscriptions& Subscriptions, const TPresetStore& Presets, IUserInteraction& Interaction,
                       QWidget* MainWindow);

    void CheckNowBtnClick();
    void EditBtnClick();
    void RemoveBtnClick();
    void ExportBtnClick();
    void ImportBtnClick();

    // The subscription of the selected row; 0 for none.
    qint64 SelectedId() const;
    void Select(qint64 Id);
    QTableWidget& Table() const { return *FTable; }
    // What the window says about looks halted for this run; empty while they go on.
    QString HaltText() const;

    // A subscription's state in words: a look running or waiting, the last one's failure, or how
    // it went.
    static QString StateText(const TSubscriptions& Subscriptions, const TSubscription& Subscription);

protected:
    void RetranslateUi() override;

private:
    // Shows the subscriptions as they are now, the selection kept.
    void Fill();
    void FillRow(int Row, const TSubscription& Subscription);
    void ShowButtons();
    QString PresetName(const QString& Id) const;
    static QString TimeText(const QDateTime& Time, const QString& Invalid);
    void Tell(const QString& Text) const;

    TSubscriptions& FSubscriptions;
    const TPresetStore& FPresets;
    IUserInteraction& FInteraction;
    QLabel* FHaltLabel = nullptr;
    QTableWidget* FTable = nullptr;
    QPushButton* FCheckNowBtn = nullptr;
    QPushButton* FEditBtn = nullptr;
    QPushButton* FRemoveBtn = nullptr;
    QPushButton* FExportBtn = nullptr;
    QPushButton* FImportBtn = nullptr;
    QPushButton* FCloseBtn = nullptr;
};
