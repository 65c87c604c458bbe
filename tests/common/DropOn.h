#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <optional>

// Drags Data onto Target at At (its centre when none) as a drag arrives: it enters, then drops.
// The action the drop was taken with; none when the entry or the drop was refused.
inline std::optional<Qt::DropAction> DropOn(QWidget& Target, QMimeData& Data,
                                            Qt::DropActions Actions = Qt::CopyAction | Qt::LinkAction,
                                            std::optional<QPoint> At = std::nullopt)
{
    const QPoint point = At.value_or(Target.rect().center());
    QDragEnterEvent enter(point, Actions, &Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &enter);
    if (!enter.isAccepted())
        return std::nullopt;
    QDropEvent drop(QPointF(point), Actions, &Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &drop);
    if (!drop.isAccepted())
        return std::nullopt;
    return drop.dropAction();
}
