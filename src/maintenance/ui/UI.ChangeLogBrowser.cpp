#include "maintenance/ui/UI.ChangeLogBrowser.h"

#include <QImage>
#include <QTextDocument>

TChangeLogBrowser::TChangeLogBrowser(QWidget* Parent)
    : QTextBrowser(Parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TChangeLogBrowser::loadResource(int Type, const QUrl& Name)
{
    Q_UNUSED(Name);
    // The answer must not be null: for a null answer the document reads a local file itself, and
    // for a null picture the image handler opens the named file directly (/dev/zero, without end).
    if (Type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}
