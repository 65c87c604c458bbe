/*
 * Collects an address and a message and sends them, with or without the log package, through a
 * TFeedbackThread while the main thread waits. The send runs inside a scope that disables this
 * window and shows the progress dialog; when the scope ends, the dialog closes and this window
 * takes input again. Aborting stops the thread and waits for it to end. The window owns the
 * package file: it lists the file's contents and deletes it when given another path, when it
 * closes and when it is destroyed.
 */
#include "maintenance/ui/UI.Feedback.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "base/Utils.Progress.h"
#include "base/Utils.UserInteraction.h"
#include "base/Utils.WaitLoop.h"
#include "maintenance/Threads.Feedback.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This window takes the input again once the progress dialog of the send is closed; closing it
// enabled the main window, which stays disabled while this window is open.
class TFormBack {
public:
    // Holds references only, so both widgets must outlive the object.
    TFormBack(QWidget& Form, QWidget& MainWindow)
        : FForm(Form)
        , FMainWindow(MainWindow)
    {
    }
    ~TFormBack()
    {
        // The main window is disabled again, because closing the progress dialog enabled it.
        FMainWindow.setEnabled(false);
        FForm.setEnabled(true);
        // Raise and activate bring this window back to the front, with keyboard focus.
        FForm.raise();
        FForm.activateWindow();
    }
    TFormBack(const TFormBack&) = delete;
    TFormBack& operator=(const TFormBack&) = delete;

private:
    QWidget& FForm;
    QWidget& FMainWindow;
};

// The progress dialog for the send, hidden again whatever happens, and then the window back.
class TSendingScope {
public:
    TSendingScope(IProgress& Progress, QWidget& Form, QWidget& MainWindow)
        : FBack(Form, MainWindow)
        , FProgress(Progress, TFeedbackForm::tr("Sending..."), true, IProgress::TBarStyle::Marquee)
    {
        // The form is disabled once the progress dialog is up; FBack was constructed first and
        // enables it again however the scope ends.
        Form.setEnabled(false);
    }

private:
    // Members end in reverse order: the dialog closes before the window comes back.
    TFormBack FBack;
    TProgressScope FProgress;
};

} // namespace

TFeedbackForm::TFeedbackForm(IUserInteraction& Interaction, IProgress& Progress, const QString& ProgramInfo,
                             const TRemoteEndpoints& Endpoints, QWidget* MainWindow)
    : TToolWindow(MainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , FInteraction(Interaction)
    , FProgress(Progress)
    , FProgramInfo(ProgramInfo)
    , FEndpoints(Endpoints)
{
    setObjectName(QStringLiteral("FeedbackForm"));
    setModal(false);

    FEmailEdit = new QLineEdit(this);
    FEmailEdit->setObjectName(QStringLiteral("EmailEdit"));
    FMessageEdit = new QPlainTextEdit(this);
    FMessageEdit->setObjectName(QStringLiteral("MessageEdit"));
    // Tab moves on to the next field instead of typing a tab character.
    FMessageEdit->setTabChangesFocus(true);
    FEmailLabel = new QLabel(this);
    FEmailLabel->setBuddy(FEmailEdit);
    FMessageLabel = new QLabel(this);
    FMessageLabel->setBuddy(FMessageEdit);

    // What goes with the message, as plain text: the files' names are no markup.
    FSendLogsBox = new QCheckBox(this);
    FSendLogsBox->setObjectName(QStringLiteral("SendLogsBox"));
    FPackageList = new QListWidget(this);
    FPackageList->setObjectName(QStringLiteral("PackageList"));
    FPackageList->setSelectionMode(QAbstractItemView::NoSelection);
    FPackageList->setFocusPolicy(Qt::NoFocus);
    FContentsLabel = new QLabel(this);
    FContentsLabel->setObjectName(QStringLiteral("PackageNoteLabel"));
    FContentsLabel->setTextFormat(Qt::PlainText);
    FContentsLabel->setWordWrap(true);
    // Unchecking the box greys out the package list; the box's state is read again when sending.
    connect(FSendLogsBox, &QCheckBox::toggled, FPackageList, &QWidget::setEnabled);

    FSendBtn = new QPushButton(this);
    FSendBtn->setObjectName(QStringLiteral("SendBtn"));
    FCancelBtn = new QPushButton(this);
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* button : {FSendBtn, FCancelBtn})
        button->setAutoDefault(false);
    connect(FSendBtn, &QPushButton::clicked, this, &TFeedbackForm::SendBtnClick);
    connect(FCancelBtn, &QPushButton::clicked, this, &TFeedbackForm::CancelBtnClick);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FSendBtn);
    buttons->addWidget(FCancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FEmailLabel);
    layout->addWidget(FEmailEdit);
    layout->addWidget(FMessageLabel);
    layout->addWidget(FMessageEdit, 1);
    layout->addWidget(FSendLogsBox);
    layout->addWidget(FPackageList);
    layout->addWidget(FContentsLabel);
    layout->addLayout(buttons);
    // Room for four text lines plus eight pixels; with a 16-pixel font this gives 72 pixels.
    FPackageList->setFixedHeight(FPackageList->fontMetrics().height() * 4 + 8);
    setFixedSize(420, 460);
    RetranslateUi();
}

void TFeedbackForm::RetranslateUi()
{
    setWindowTitle(tr("Feedback"));
    FEmailLabel->setText(tr("Your email:"));
    FMessageLabel->setText(tr("Your message:"));
    FEmailEdit->setAccessibleName(FEmailLabel->text());
    FMessageEdit->setAccessibleName(FMessageLabel->text());
    FSendLogsBox->setText(tr("Send the logs"));
    FPackageList->setAccessibleName(tr("Logs sent with your message"));
    FContentsLabel->setText(tr("These files hold the links and titles of your videos and the names of your folders."));
    FSendBtn->setText(tr("Send"));
    FCancelBtn->setText(tr("Cancel"));
    // The package is listed again only when one is set, so its lines follow the new language.
    if (!FTempZipFilePath.isEmpty())
        ShowPackage();
}

TFeedbackForm::~TFeedbackForm()
{
    // Deletes the package even when the window is destroyed without being closed.
    RemovePackage();
}

void TFeedbackForm::SetTempZipFilePath(const QString& Path)
{
    // A new path deletes the old file first; the same path again keeps the file and only lists it
    // again.
    if (Path != FTempZipFilePath)
        RemovePackage();
    FTempZipFilePath = Path;
    ShowPackage();
}

void TFeedbackForm::ShowPackage()
{
    FPackageList->clear();
    QList<TFeedbackThread::TPackedFile> files;
    QString error;
    // On failure the error is logged and the list shows a single line in place of the files.
    if (!TFeedbackThread::PackageContents(FTempZipFilePath, files, error)) {
        Log(QStringLiteral("TFeedbackForm.SetTempZipFilePath ") + error, kLogError);
        FPackageList->addItem(tr("The logs could not be packed."));
        return;
    }
    for (const TFeedbackThread::TPackedFile& file : files)
        FPackageList->addItem(
            tr("%1 (%2)", "a packed file's name and its size").arg(file.Name, FormatFileSize(file.Size)));
    // A package that can be read but holds nothing still gets a line, so the list is never blank.
    if (files.isEmpty())
        FPackageList->addItem(tr("No log files."));
}

void TFeedbackForm::RemovePackage()
{
    if (FTempZipFilePath.isEmpty())
        return;
    QFile package(FTempZipFilePath);
    // A file that is already gone is not an error. A failed delete is logged, and the path is
    // forgotten anyway, so the delete is not tried again.
    if (package.exists() && !package.remove())
        Log(QStringLiteral("TFeedbackForm.RemovePackage cannot delete ") + FTempZipFilePath + QLatin1Char(' ') +
                package.errorString(),
            kLogError);
    FTempZipFilePath.clear();
}

void TFeedbackForm::showEvent(QShowEvent* Event)
{
    FormShow();
    TToolWindow::showEvent(Event);
    FEmailEdit->setFocus();
}

void TFeedbackForm::FormShow()
{
    // Each show starts with empty fields and the logs box checked, whatever was entered before.
    FEmailEdit->clear();
    FMessageEdit->clear();
    FSendLogsBox->setChecked(true);
}

void TFeedbackForm::ShowError(const QString& Text)
{
    FInteraction.MessageBox(Text, tr("Error"), IUserInteraction::TIcon::Error, IUserInteraction::TButtons::Ok);
}

void TFeedbackForm::SendBtnClick()
{
    // The address as typed: blanks around it are part of what is checked.
    const QString email = FEmailEdit->text();
    // The checks run in order and stop at the first failure: empty address, invalid address, empty
    // message.
    if (email.isEmpty()) {
        ShowError(tr("Please enter your email address."));
        return;
    }
    if (!TFeedbackThread::IsValidEmail(email)) {
        ShowError(tr("Please enter a valid email address."));
        return;
    }
    const QString message = FMessageEdit->toPlainText();
    if (message.isEmpty()) {
        ShowError(tr("Please enter your message."));
        return;
    }

    // The thread lives on the stack, so it must have ended before this method returns; the waits
    // below make sure of that.
    TFeedbackThread thread(FTempZipFilePath, FEndpoints, FNetwork);
    bool aborted = false;
    {
        // Until this block ends, the window is disabled and the progress dialog is shown.
        const TSendingScope sending(FProgress, *this, *MainWindow());
        thread.SetProgramInfo(FProgramInfo);
        thread.SetEmail(email);
        thread.SetMessage(message);
        thread.SetSendLogs(FSendLogsBox->isChecked());
        thread.start();
        const auto running = [&] { return thread.IsRunning(); };
        // Polls every 50 ms. WaitWhile returns false only when an abort is requested while the
        // thread still runs.
        aborted = !TWaitLoop::WaitWhile(running, 50, [&] { return FProgress.AbortCurrentProgress(); });
        if (aborted) {
            // The request ends at its next progress report, within a second.
            thread.Stop();
            // This second wait has no abort test, so it lasts until the thread has really ended.
            TWaitLoop::WaitWhile(running, 50);
        }
    }
    // Aborted before the service answered: the input stays for another try.
    if (aborted && !thread.IsSuccessful())
        return;
    // A send that succeeded despite a late abort is still reported, and the window closes.
    if (thread.IsSuccessful()) {
        FInteraction.MessageBox(tr("Thank you for your feedback!"), tr("Success"), IUserInteraction::TIcon::Information,
                                IUserInteraction::TButtons::Ok);
        // Closing runs FormClose, which deletes the package.
        close();
    } else {
        // The input stays, so the same feedback can be sent again.
        ShowError(tr("There was a problem while sending your feedback. Please try again later."));
    }
}

void TFeedbackForm::CancelBtnClick()
{
    close();
}

void TFeedbackForm::FormClose()
{
    // Sent or not, the package has served: the next feedback packs the logs anew.
    RemovePackage();
    // The package is removed before the base class handles the close.
    TToolWindow::FormClose();
}
