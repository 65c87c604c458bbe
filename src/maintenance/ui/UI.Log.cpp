#include "maintenance/ui/UI.Log.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.LogListModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString LevelText(TLogType LogType)
{
    switch (LogType) {
    case ltError: return QStringLiteral("Error;");
    case ltWarning: return QStringLiteral("Warning;");
    default: return QStringLiteral("Info;");
    }
}

} // namespace

TLogForm::TLogForm(TLogList& Logs, IUserInteraction& Interaction, QWidget* MainWindow)
    : QDialog(MainWindow)
    , FLogs(Logs)
    , FInteraction(Interaction)
{
    setObjectName(QStringLiteral("LogForm"));
    setWindowTitle(QStringLiteral("Logs"));
    setModal(false);
    setSizeGripEnabled(true);

    FModel = new TLogListModel(Logs, this);
    FLogList = new QTreeView(this);
    FLogList->setObjectName(QStringLiteral("LogList"));
    FLogList->setAccessibleName(QStringLiteral("Logs"));
    FLogList->setModel(FModel);
    FLogList->setRootIsDecorated(false);
    FLogList->setItemsExpandable(false);
    FLogList->setUniformRowHeights(true);
    FLogList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLogList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLogList->setSelectionMode(QAbstractItemView::SingleSelection);
    FLogList->setAllColumnsShowFocus(true);
    FLogList->header()->setStretchLastSection(false);
    FLogList->setColumnWidth(TLogListModel::colDate, 150);
    FLogList->setColumnWidth(TLogListModel::colMessage, 525);

    FOkBtn = new QPushButton(QStringLiteral("Close"), this);
    FOkBtn->setObjectName(QStringLiteral("OkBtn"));
    FSaveBtn = new QPushButton(QStringLiteral("Save"), this);
    FSaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    FClearBtn = new QPushButton(QStringLiteral("Clear"), this);
    FClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    for (QPushButton* button : {FOkBtn, FSaveBtn, FClearBtn})
        button->setAutoDefault(false);
    connect(FOkBtn, &QPushButton::clicked, this, &TLogForm::OkBtnClick);
    connect(FSaveBtn, &QPushButton::clicked, this, &TLogForm::SaveBtnClick);
    connect(FClearBtn, &QPushButton::clicked, this, &TLogForm::ClearBtnClick);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(FSaveBtn);
    buttons->addWidget(FClearBtn);
    buttons->addStretch(1);
    buttons->addWidget(FOkBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLogList, 1);
    layout->addLayout(buttons);

    // Both columns in full beside the margins and the scroll bar.
    resize(720, 420);
}

void TLogForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TLogForm::FormShow()
{
    FLogList->clearSelection();
    const int count = FModel->rowCount();
    if (count == 0)
        return;
    const QModelIndex last = FModel->index(count - 1, 0);
    FLogList->setCurrentIndex(last);
    FLogList->scrollTo(last);
}

void TLogForm::OkBtnClick()
{
    close();
}

void TLogForm::SaveBtnClick()
{
    const QString path = FInteraction.SaveFileName(QStringLiteral("Save Logs"), QStringLiteral("CSV Files (*.csv)"),
                                                   QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveToFile(path, error))
        FInteraction.MessageBox(error, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                                IUserInteraction::TButtons::Ok);
}

bool TLogForm::SaveToFile(const QString& FilePath, QString& ErrorMsg) const
{
    // The message goes out as it is: a ";" or a line break inside it is not quoted.
    QByteArray content;
    for (const TLogItem& item : FLogs.Items())
        content += (TLogListModel::DateText(item.Date) + QLatin1Char(';') + LevelText(item.LogType) + item.Msg +
                    QStringLiteral("\r\n"))
                       .toUtf8();
    return WriteFileAtomically(FilePath, content, ErrorMsg);
}

void TLogForm::ClearBtnClick()
{
    if (FInteraction.MessageBox(QStringLiteral("Clear all logs?"), QStringLiteral("Confirm"),
                                IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes)
        FLogs.Clear();
}
