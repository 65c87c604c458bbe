#include "maintenance/ui/UI.Feedback.h"

#include "maintenance/Threads.Feedback.h"
#include "maintenance/Utils.Logger.h"
#include "maintenance/Utils.Methods.h"
#include "maintenance/Utils.Progress.h"
#include "maintenance/Utils.UserInteraction.h"
#include "maintenance/Utils.WaitLoop.h"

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

// The progress dialog for the send, hidden again whatever happens; hiding it enables the main
// window, which stays disabled while this window is open.
class TSendingScope {
public:
    TSendingScope(IProgress& Progress, QWidget& Form, QWidget& MainWindow)
        : FProgress(Progress)
        , FForm(Form)
        , FMainWindow(MainWindow)
    {
        FProgress.SetAbortCurrentProgress(false);
        FProgress.ShowProgress(true, QStringLiteral("Sending..."), true, IProgress::TBarStyle::Marquee);
        FForm.setEnabled(false);
    }
    ~TSendingScope()
    {
        FProgress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal);
        FMainWindow.setEnabled(false);
        FForm.setEnabled(true);
        FForm.raise();
        FForm.activateWindow();
    }
    TSendingScope(const TSendingScope&) = delete;
    TSendingScope& operator=(const TSendingScope&) = delete;

private:
    IProgress& FProgress;
    QWidget& FForm;
    QWidget& FMainWindow;
};

} // namespace

TFeedbackForm::TFeedbackForm(IUserInteraction& Interaction, IProgress& Progress, const QString& ProgramInfo,
                             const TRemoteEndpoints& Endpoints, QWidget* MainWindow)
    : QDialog(MainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , FInteraction(Interaction)
    , FProgress(Progress)
    , FProgramInfo(ProgramInfo)
    , FEndpoints(Endpoints)
    , FMainWindow(MainWindow)
{
    setObjectName(QStringLiteral("FeedbackForm"));
    setWindowTitle(QStringLiteral("Feedback"));
    setModal(false);

    FEmailEdit = new QLineEdit(this);
    FEmailEdit->setObjectName(QStringLiteral("EmailEdit"));
    FMessageEdit = new QPlainTextEdit(this);
    FMessageEdit->setObjectName(QStringLiteral("MessageEdit"));
    FMessageEdit->setTabChangesFocus(true);
    auto* emailLabel = new QLabel(QStringLiteral("Your email:"), this);
    emailLabel->setBuddy(FEmailEdit);
    auto* messageLabel = new QLabel(QStringLiteral("Your message:"), this);
    messageLabel->setBuddy(FMessageEdit);
    FEmailEdit->setAccessibleName(emailLabel->text());
    FMessageEdit->setAccessibleName(messageLabel->text());

    // What goes with the message, as plain text: the files' names are no markup.
    FSendLogsBox = new QCheckBox(QStringLiteral("Send the logs"), this);
    FSendLogsBox->setObjectName(QStringLiteral("SendLogsBox"));
    FPackageList = new QListWidget(this);
    FPackageList->setObjectName(QStringLiteral("PackageList"));
    FPackageList->setSelectionMode(QAbstractItemView::NoSelection);
    FPackageList->setFocusPolicy(Qt::NoFocus);
    FPackageList->setAccessibleName(QStringLiteral("Logs sent with your message"));
    auto* contentsLabel = new QLabel(
        QStringLiteral("These files hold the links and titles of your videos and the names of your folders."), this);
    contentsLabel->setObjectName(QStringLiteral("PackageNoteLabel"));
    contentsLabel->setTextFormat(Qt::PlainText);
    contentsLabel->setWordWrap(true);
    connect(FSendLogsBox, &QCheckBox::toggled, FPackageList, &QWidget::setEnabled);

    FSendBtn = new QPushButton(QStringLiteral("Send"), this);
    FSendBtn->setObjectName(QStringLiteral("SendBtn"));
    FCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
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
    layout->addWidget(emailLabel);
    layout->addWidget(FEmailEdit);
    layout->addWidget(messageLabel);
    layout->addWidget(FMessageEdit, 1);
    layout->addWidget(FSendLogsBox);
    layout->addWidget(FPackageList);
    layout->addWidget(contentsLabel);
    layout->addLayout(buttons);
    FPackageList->setFixedHeight(FPackageList->fontMetrics().height() * 4 + 8);
    setFixedSize(420, 460);
}

TFeedbackForm::~TFeedbackForm()
{
    RemovePackage();
}

void TFeedbackForm::SetTempZipFilePath(const QString& Path)
{
    if (Path != FTempZipFilePath)
        RemovePackage();
    FTempZipFilePath = Path;
    FPackageList->clear();
    QList<TFeedbackThread::TPackedFile> files;
    QString error;
    if (!TFeedbackThread::PackageContents(Path, files, error)) {
        Log(QStringLiteral("TFeedbackForm.SetTempZipFilePath ") + error, kLogError);
        FPackageList->addItem(QStringLiteral("The logs could not be packed."));
        return;
    }
    for (const TFeedbackThread::TPackedFile& file : files)
        FPackageList->addItem(QStringLiteral("%1 (%2)").arg(file.Name, FormatFileSize(file.Size)));
    if (files.isEmpty())
        FPackageList->addItem(QStringLiteral("No log files."));
}

void TFeedbackForm::RemovePackage()
{
    if (FTempZipFilePath.isEmpty())
        return;
    QFile package(FTempZipFilePath);
    if (package.exists() && !package.remove())
        Log(QStringLiteral("TFeedbackForm.RemovePackage cannot delete ") + FTempZipFilePath + QLatin1Char(' ') +
                package.errorString(),
            kLogError);
    FTempZipFilePath.clear();
}

void TFeedbackForm::showEvent(QShowEvent* Event)
{
    // The main window disabled itself, and its child windows with it.
    setEnabled(true);
    FormShow();
    QDialog::showEvent(Event);
    FEmailEdit->setFocus();
}

void TFeedbackForm::FormShow()
{
    FEmailEdit->clear();
    FMessageEdit->clear();
    FSendLogsBox->setChecked(true);
}

void TFeedbackForm::ShowError(const QString& Text)
{
    FInteraction.MessageBox(Text, QStringLiteral("Error"), IUserInteraction::TIcon::Error,
                            IUserInteraction::TButtons::Ok);
}

void TFeedbackForm::SendBtnClick()
{
    // The address as typed: blanks around it are part of what is checked.
    const QString email = FEmailEdit->text();
    if (email.isEmpty()) {
        ShowError(QStringLiteral("Please enter your email address."));
        return;
    }
    if (!TFeedbackThread::IsValidEmail(email)) {
        ShowError(QStringLiteral("Please enter a valid email address."));
        return;
    }
    const QString message = FMessageEdit->toPlainText();
    if (message.isEmpty()) {
        ShowError(QStringLiteral("Please enter your message."));
        return;
    }

    TFeedbackThread thread(FTempZipFilePath, FEndpoints, FNetwork);
    bool aborted = false;
    {
        const TSendingScope sending(FProgress, *this, *FMainWindow);
        thread.SetProgramInfo(FProgramInfo);
        thread.SetEmail(email);
        thread.SetMessage(message);
        thread.SetSendLogs(FSendLogsBox->isChecked());
        thread.start();
        const auto running = [&] { return thread.IsRunning(); };
        aborted = !TWaitLoop::WaitWhile(running, 50, [&] { return FProgress.AbortCurrentProgress(); });
        if (aborted) {
            // The request ends at its next progress report, within a second.
            thread.Stop();
            TWaitLoop::WaitWhile(running, 50);
        }
    }
    // Aborted before the service answered: the input stays for another try.
    if (aborted && !thread.IsSuccessful())
        return;
    if (thread.IsSuccessful()) {
        FInteraction.MessageBox(QStringLiteral("Thank you for your feedback!"), QStringLiteral("Success"),
                                IUserInteraction::TIcon::Information, IUserInteraction::TButtons::Ok);
        close();
    } else {
        // The input stays, so the same feedback can be sent again.
        ShowError(QStringLiteral("There was a problem while sending your feedback. Please try again later."));
    }
}

void TFeedbackForm::CancelBtnClick()
{
    close();
}

void TFeedbackForm::done(int Result)
{
    QDialog::done(Result);
    FormClose();
}

void TFeedbackForm::FormClose()
{
    // Sent or not, the package has served: the next feedback packs the logs anew.
    RemovePackage();
    FMainWindow->setEnabled(true);
    FMainWindow->raise();
    FMainWindow->activateWindow();
}
