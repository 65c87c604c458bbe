/*
 * Implements the user interaction with Qt's standard dialogs, each opened over FParent.
 */
#include "shell/ui/UI.Dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

IUserInteraction::TAnswer TWidgetInteraction::MessageBox(const QString& Text, const QString& Caption, TIcon Icon,
                                                         TButtons Buttons)
{
    // Information is also the fallback if Icon holds none of the listed values.
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (Icon) {
    case TIcon::Information: icon = QMessageBox::Information; break;
    case TIcon::Warning: icon = QMessageBox::Warning; break;
    case TIcon::Error: icon = QMessageBox::Critical; break;
    case TIcon::Question: icon = QMessageBox::Question; break;
    }
    const QMessageBox::StandardButtons buttons =
        Buttons == TButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(icon, Caption, Text, buttons, FParent);
    const int result = box.exec();
    // With only OK there is no choice, so the answer is Ok however the box was closed.
    if (Buttons == TButtons::Ok)
        return TAnswer::Ok;
    // In Yes/No mode any close other than Yes, such as Escape, counts as No.
    return result == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

bool TWidgetInteraction::InputBox(const QString& Caption, const QString& Prompt, QString& Value)
{
    bool ok = false;
    const QString reply = QInputDialog::getText(FParent, Caption, Prompt, QLineEdit::Normal, Value, &ok);
    // On cancel Value keeps what it held, and false is returned.
    if (ok)
        Value = reply;
    return ok;
}

QString TWidgetInteraction::OpenFileName(const QString& Caption, const QString& Filter)
{
    return QFileDialog::getOpenFileName(FParent, Caption, QString(), Filter);
}

QString TWidgetInteraction::SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultSuffix)
{
    QFileDialog dialog(FParent, Caption, QString(), Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    // Overwrite confirmation stays on, so picking an existing file asks first; cancelling returns
    // an empty string.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

bool TWidgetInteraction::OpenUrl(const QString& UrlOrPath)
{
    // A path to an existing file or folder becomes a file URL; anything else, such as an https
    // link, is parsed as a URL.
    const QUrl url = QFileInfo::exists(UrlOrPath) ? QUrl::fromLocalFile(UrlOrPath) : QUrl(UrlOrPath);
    return QDesktopServices::openUrl(url);
}

QString TWidgetInteraction::SelectFolder(const QString& Caption, const QString& StartFolder)
{
    // Returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(FParent, Caption, StartFolder);
}
