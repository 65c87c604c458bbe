/*
 * Puts the program's dialogs and desktop hand-offs on Qt widgets and the desktop. Each dialog is
 * modal and is parented to the window given by SetParentWindow. Each dialog method turns the
 * dialog's outcome into the interface's result: false or an empty string on cancel, and the
 * caller's value left as it was. Labels that may show outside text are kept to plain text.
 * ShowFile asks the desktop's file manager over D-Bus without waiting for it. Notify creates the
 * notification helper on first use and keeps it for later calls.
 */
#include "shell/ui/UI.UserInteraction.h"

#include "shell/ui/UI.DesktopNotifications.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

#ifdef NORVAN_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#endif

TWidgetInteraction::TWidgetInteraction() = default;

TWidgetInteraction::~TWidgetInteraction() = default;

IUserInteraction::TAnswer TWidgetInteraction::MessageBox(const QString& Text, const QString& Caption, TIcon Icon,
                                                         TButtons Buttons)
{
    // Information is also what any icon value outside the four cases below gets.
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (Icon) {
    case TIcon::Information: icon = QMessageBox::Information; break;
    case TIcon::Warning: icon = QMessageBox::Warning; break;
    case TIcon::Error: icon = QMessageBox::Critical; break;
    case TIcon::Question: icon = QMessageBox::Question; break;
    }
    // Only YesNo gets two buttons; every other TButtons value gets a single Ok.
    const QMessageBox::StandardButtons buttons =
        Buttons == TButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(icon, Caption, QString(), buttons, FParent);
    // Messages carry outside text (file and entry names, titles, server answers): as rich text, Qt
    // would read any file an <img> in it names.
    box.setTextFormat(Qt::PlainText);
    box.setText(Text);
    const int result = box.exec();
    // With a lone Ok button the box's result is ignored, so the answer is Ok however the box was
    // closed.
    if (Buttons == TButtons::Ok)
        return TAnswer::Ok;
    // Any close other than Yes, such as Escape or the window's close button, counts as No.
    return result == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

bool TWidgetInteraction::InputBox(const QString& Caption, const QString& Prompt, QString& Value)
{
    QInputDialog dialog(FParent);
    dialog.setWindowTitle(Caption);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(Prompt);
    // The prompt may carry outside text, so it is shown as plain text for the same reason as in
    // MessageBox.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(Value);
    // On cancel, Value keeps what the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Value = dialog.textValue();
    return true;
}

bool TWidgetInteraction::ChooseOne(const QString& Caption, const QString& Prompt, const QStringList& Entries,
                                   int& Index)
{
    QInputDialog dialog(FParent);
    dialog.setWindowTitle(Caption);
    dialog.setLabelText(Prompt);
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setComboBoxItems(Entries);
    dialog.setComboBoxEditable(false);
    // An out-of-range Index, such as -1, preselects nothing and leaves the combo box's own
    // default.
    if (Index >= 0 && Index < Entries.size())
        dialog.setTextValue(Entries[Index]);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The pick is mapped back by its text, so with duplicate entries the first match wins:
    // choosing the second of two "720p" entries yields 0. A failed match returns false and leaves
    // Index unchanged.
    const int chosen = static_cast<int>(Entries.indexOf(dialog.textValue()));
    if (chosen < 0)
        return false;
    Index = chosen;
    return true;
}

QString TWidgetInteraction::OpenFileName(const QString& Caption, const QString& Filter)
{
    return QFileDialog::getOpenFileName(FParent, Caption, QString(), Filter);
}

QString TWidgetInteraction::SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix)
{
    // The dialog is built by hand so that the default suffix applies: a typed "report" with suffix
    // "csv" comes back as "report.csv".
    QFileDialog dialog(FParent, Caption, QString(), Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    // This asks before an existing file is overwritten.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool TWidgetInteraction::OpenUrl(const QString& UrlOrPath)
{
    // An existing local path becomes a file URL; anything else is parsed as a URL as it stands.
    const QUrl url = QFileInfo::exists(UrlOrPath) ? QUrl::fromLocalFile(UrlOrPath) : QUrl(UrlOrPath);
    return QDesktopServices::openUrl(url);
}

bool TWidgetInteraction::ShowFile(const QString& File)
{
#ifdef NORVAN_HAS_DBUS
    // The desktop's file manager selects the file in its folder. It may first have to start, so the
    // window does not wait for its answer: without one (none on this desktop, an error, no reply in
    // time) the folder opens instead.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus, or when the file does not exist, the base class's ShowFile handles
    // it.
    if (bus.isConnected() && QFileInfo::exists(File)) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        // ShowItems takes a list of file URIs and a startup id, which is passed empty here.
        call << QStringList{QUrl::fromLocalFile(File).toString()} << QString();
        // This timeout only ends the wait for an answer; on expiry the call finishes as an error.
        constexpr int kFileManagerWaitMs = 3000;
        // The application holds the call: it may outlive the window that asked.
        auto* answer =
            new QDBusPendingCallWatcher(bus.asyncCall(call, kFileManagerWaitMs), QCoreApplication::instance());
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(File).absolutePath());
        // The watcher is freed once this slot returns. The folder is opened only on error, and
        // ShowFile has already returned true whatever the outcome.
        QObject::connect(answer, &QDBusPendingCallWatcher::finished, [answer, folder] {
            answer->deleteLater();
            if (answer->isError())
                QDesktopServices::openUrl(folder);
        });
        return true;
    }
#endif
    return IUserInteraction::ShowFile(File);
}

QString TWidgetInteraction::SelectFolder(const QString& Caption, const QString& StartFolder)
{
    return QFileDialog::getExistingDirectory(FParent, Caption, StartFolder);
}

void TWidgetInteraction::Notify(const QString& Summary, const QString& Body, std::function<void()> Clicked)
{
    // The first notification creates the helper, and later ones reuse it.
    if (!FNotifications)
        FNotifications = std::make_unique<TDesktopNotifications>();
    FNotifications->Notify(Summary, Body, std::move(Clicked));
}
