/*
 * Holds a number, a text and a list of format strings together.
 */
#pragma once

#include <QString>
#include <QStringList>

struct TTempFormat {
    qint32 Id = 0;
    QString Text;
    QStringList Formats;
};
