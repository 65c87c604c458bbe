/*
 * Renames an unreadable kept-list file aside together with its companion files, and builds the
 * notices the user gets for a list read in part or not at all, logging each at error level.
 */
#include "videolist/Utils.KeptListAside.h"

#include "base/Utils.FileAside.h"
#include "base/Utils.Logger.h"

#include <QFile>

bool TKeptListAside::Move(const QStringList& Files, QString& Aside, const QString& Tag)
{
    Aside.clear();
    // Nothing to move: false, with Aside empty.
    if (Files.isEmpty())
        return false;
    const QString& first = Files.first();
    // If the first cannot be moved, no other file is touched.
    if (!MoveFileAside(first, Tag, Aside))
        return false;
    // A log left behind would be taken for the log of the next file of that name.
    for (qsizetype i = 1; i < Files.size(); ++i)
        if (QFile::exists(Files[i]) && Files[i].startsWith(first) &&
            !QFile::rename(Files[i], Aside + Files[i].mid(first.size())))
            QFile::remove(Files[i]);
    return true;
}

QString TKeptListAside::Notice(const QString& Error, const QString& Aside, bool Moved, int Kept)
{
    QString notice = QStringLiteral("The list kept from the last run could not be read: %1 ").arg(Error);
    notice += Moved ? QStringLiteral("It was set aside as \"%1\". ").arg(Aside)
                    : QStringLiteral("It could not be set aside as \"%1\". ").arg(Aside);
    // Kept 0 means no row was read.
    notice += Kept == 0 ? QStringLiteral("The list starts empty.")
                        : QStringLiteral("The %1 videos that could be read are in the list.").arg(Kept);
    Log(QStringLiteral("TKeptList ") + notice, kLogError);
    return notice;
}

QString TKeptListAside::HeldNotice(const QString& Error)
{
    const QString notice = QStringLiteral("The list kept from the last run could not be read: %1 It was left as it is "
                                          "and is read again at the next start; until then the list is not kept.")
                               .arg(Error);
    Log(QStringLiteral("TKeptList ") + notice, kLogError);
    return notice;
}
