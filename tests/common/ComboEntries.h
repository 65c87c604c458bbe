#pragma once

#include <QComboBox>
#include <QStringList>

// The entries of a drop-down list, as the user sees them, in order.
inline QStringList ComboEntries(const QComboBox& Box)
{
    QStringList entries;
    for (int i = 0; i < Box.count(); ++i)
        entries.append(Box.itemText(i));
    return entries;
}
