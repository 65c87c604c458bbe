/*
 * Loads the test build's pseudo-translation catalogue for the object's lifetime and scans a widget
 * tree for the texts it shows. ShownTexts collects those texts, and Texts filters them by IsPseudo
 * either way: texts that are not pseudo while the catalogue is installed, and texts still pseudo
 * after it is gone. ChangeOfLanguageFaults runs both checks around the object's scope. Before each
 * check it serves the posted LanguageChange events so the window retranslates before it is read.
 */
#include "common/PseudoTranslation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeView>

TPseudoTranslation::TPseudoTranslation()
    : FLoader(QFileInfo(QStringLiteral(NORVAN_PSEUDO_QM)).path(), {})
{
    // A failed load is only recorded in FErrorMsg, so callers must check ErrorMsg() before they
    // trust the texts.
    FLoader.Load(QStringLiteral("pseudo"), FErrorMsg);
}

bool TPseudoTranslation::IsPseudo(const QString& Text)
{
    // Both marks may sit anywhere, so a pseudo text put inside other text still counts; a text
    // with "[" but no "~]" does not.
    return Text.contains(QLatin1Char('[')) && Text.contains(QStringLiteral("~]"));
}

QStringList TPseudoTranslation::UntranslatedTexts(const QWidget& Window, const QStringList& Kept)
{
    return Texts(Window, false, Kept);
}

QStringList TPseudoTranslation::PseudoTexts(const QWidget& Window)
{
    return Texts(Window, true, {});
}

void TPseudoTranslation::ServeLanguageChange()
{
    // The windows are told through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString TPseudoTranslation::ChangeOfLanguageFaults(const QWidget& Window, const QStringList& Kept)
{
    QStringList faults;
    {
        // The inner scope ends the pseudo-translation's life before the second check, which is
        // meant to see it gone.
        TPseudoTranslation pseudo;
        // The load error is returned on its own, so the caller still gets a non-empty string and
        // the failure shows.
        if (!pseudo.ErrorMsg().isEmpty())
            return pseudo.ErrorMsg();
        ServeLanguageChange();
        faults = UntranslatedTexts(Window, Kept);
    }
    // Served again after the object is destroyed, so the window retranslates back before the
    // still-pseudo texts are looked for.
    ServeLanguageChange();
    for (const QString& text : PseudoTexts(Window))
        faults.append(QStringLiteral("still translated: ") + text);
    return faults.join(QLatin1Char('\n'));
}

QStringList TPseudoTranslation::Texts(const QWidget& Window, bool Pseudo, const QStringList& Kept)
{
    return ShownTexts(
        Window, [Pseudo](const QString& Text) { return IsPseudo(Text) == Pseudo; }, Kept);
}

QStringList TPseudoTranslation::ShownTexts(const QWidget& Window, const std::function<bool(const QString&)>& Reported,
                                           const QStringList& Kept)
{
    QStringList found;
    const auto check = [&](const QWidget& Widget, const char* What, const QString& Text) {
        // Empty texts never count, and Kept is matched against the whole text only.
        if (!Text.isEmpty() && Reported(Text) && !Kept.contains(Text))
            found.append(
                QStringLiteral("%1 (%2): \"%3\"")
                    .arg(Widget.objectName(),
                         QString::fromLatin1(Widget.metaObject()->className()) + QLatin1Char(' ') + QLatin1String(What),
                         Text));
    };
    // Only Window's own title is checked; the titles of its children are not read.
    check(Window, "title", Window.windowTitle());
    // Window itself heads the list, so its tool tip and accessible texts are checked as well as
    // its children's.
    QList<const QWidget*> widgets{&Window};
    for (const QWidget* child : Window.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        check(*widget, "tool tip", widget->toolTip());
        check(*widget, "accessible name", widget->accessibleName());
        check(*widget, "accessible description", widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(*widget, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(*widget, "text", button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            check(*widget, "placeholder", edit->placeholderText());
        // Only read-only memos are checked, since an editable one holds what the user typed.
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget); memo && memo->isReadOnly())
            check(*widget, "text", memo->toPlainText());
        // Only a tree shows its header; a plain list's model answers its row numbers.
        if (const auto* view = qobject_cast<const QTreeView*>(widget); view && view->model() && !view->isHeaderHidden())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                check(*widget, "header", view->model()->headerData(column, Qt::Horizontal).toString());
        // For a table, the header is checked only if the horizontal header is visible, mirroring
        // the tree check above.
        if (const auto* table = qobject_cast<const QTableView*>(widget);
            table && table->model() && !table->horizontalHeader()->isHidden())
            for (int column = 0; column < table->model()->columnCount(); ++column)
                check(*widget, "header", table->model()->headerData(column, Qt::Horizontal).toString());
    }
    return found;
}
