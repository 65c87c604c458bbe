/*
 * Shows the shared log list in a non-modal dialog through TLogListModel, and saves or clears it.
 * Each show selects the last entry and scrolls to it. Save writes every item of TLogList as a
 * semicolon-separated UTF-8 line. Clear empties the list itself, and only after the user answers
 * Yes.
 */
#include "maintenance/ui/UI.Log.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.UserInteraction.h"
#include "maintenance/Manager.LogList.h"
#include "maintenance/ui/UI.LogListModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The saved file's words: the same in every language, for whatever reads the file.
QString LevelText(TLogType LogType)
{
    // Any type other than error and warning is saved as Info.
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
    setModal(false);
    setSizeGripEnabled(true);

    // The model reads the same TLogList that SaveToFile and Clear use, so the view, the saved file
    // and the clear button all work on one set of items.
    FModel = new TLogListModel(Logs, this);
    FLogList = new QTreeView(this);
    FLogList->setObjectName(QStringLiteral("LogList"));
    FLogList->setModel(FModel);
    FLogList->setRootIsDecorated(false);
    FLogList->setItemsExpandable(false);
    FLogList->setUniformRowHeights(true);
    FLogList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLogList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLogList->setSelectionMode(QAbstractItemView::SingleSelection);
    FLogList->setAllColumnsShowFocus(true);
    // The last column does not stretch; both columns keep the widths set just below.
    FLogList->header()->setStretchLastSection(false);
    FLogList->setColumnWidth(TLogListModel::colDate, 150);
    FLogList->setColumnWidth(TLogListModel::colMessage, 525);

    FOkBtn = new QPushButton(this);
    FOkBtn->setObjectName(QStringLiteral("OkBtn"));
    FSaveBtn = new QPushButton(this);
    FSaveBtn->setObjectName(QStringLiteral("SaveBtn"));
    FClearBtn = new QPushButton(this);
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
    RetranslateUi();
}

void TLogForm::RetranslateUi()
{
    setWindowTitle(tr("Logs"));
    FLogList->setAccessibleName(tr("Logs"));
    FOkBtn->setText(tr("Close"));
    FSaveBtn->setText(tr("Save", "save the logs to a file"));
    FClearBtn->setText(tr("Clear", "empty the list of logs"));
    // The columns' titles come from the model.
    emit FModel->headerDataChanged(Qt::Horizontal, TLogListModel::colDate, TLogListModel::colMessage);
}

void TLogForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TLogForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormShow();
}

void TLogForm::FormShow()
{
    // The selection is cleared first, so an empty list is shown with nothing selected.
    FLogList->clearSelection();
    const int count = FModel->rowCount();
    if (count == 0)
        return;
    // For example, with 5 rows, row 4 becomes current and is scrolled into view, so the newest
    // entry is visible.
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
    const QString path = FInteraction.SaveFileName(
        tr("Save Logs"), tr("CSV Files (*.csv)", "keep the pattern in brackets"), QStringLiteral("csv"));
    // An empty path from the dialog ends the save with nothing written.
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveToFile(path, error))
        FInteraction.MessageBox(error, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

bool TLogForm::SaveToFile(const QString& FilePath, QString& ErrorMsg) const
{
    // The message goes out as it is: a ";" or a line break inside it is not quoted.
    QByteArray content;
    // Each item becomes the date, a semicolon, the level word with its own semicolon, the message
    // and a CR LF. An error "x" gives the date text followed by ;Error;x and a line break.
    for (const TLogItem& item : FLogs.Items())
        content += (TLogListModel::DateText(item.Date) + QLatin1Char(';') + LevelText(item.LogType) + item.Msg +
                    QStringLiteral("\r\n"))
                       .toUtf8();
    // All lines are built in memory and passed on in one call; on failure, ErrorMsg holds the
    // reason shown in the message box.
    return WriteFileAtomically(FilePath, content, ErrorMsg);
}

void TLogForm::ClearBtnClick()
{
    // Only a Yes answer clears the list; any other answer leaves it as it is.
    if (FInteraction.MessageBox(tr("Clear all logs?"), tr("Confirm"), IUserInteraction::TIcon::Question,
                                IUserInteraction::TButtons::YesNo) == IUserInteraction::TAnswer::Yes)
        FLogs.Clear();
}
