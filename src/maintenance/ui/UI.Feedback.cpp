#include "maintenance/ui/UI.Feedback.h"

#include "maintenance/Threads.Feedback.h"
#include "maintenance/Utils.Progress.h"
#include "maintenance/Utils.UserInteraction.h"
#include "maintenance/Utils.WaitLoop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
        FProgress.ShowProgress(true, QStringLiteral("Sending..."), false, IProgress::TBarStyle::Marquee);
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
    layout->addLayout(buttons);
    setFixedSize(420, 340);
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

    TFeedbackThread thread(FTempZipFilePath, FEndpoints);
    {
        const TSendingScope sending(FProgress, *this, *FMainWindow);
        thread.SetProgramInfo(FProgramInfo);
        thread.SetEmail(email);
        thread.SetMessage(message);
        thread.start();
        TWaitLoop::WaitWhile([&] { return thread.IsRunning(); }, 50);
    }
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
    FMainWindow->setEnabled(true);
    FMainWindow->raise();
    FMainWindow->activateWindow();
}
