#pragma once

#include "model/Types.TempFormat.h"

#include <QList>
#include <QString>

// The preferred format order, kept in pref.dat: one decimal integer per line, each line ended
// by CR LF. Load and Save throw EFileError when the file cannot be read or written.
class TPreferedFormatManager {
public:
    explicit TPreferedFormatManager(const QString& DataFilePath);

    // Appends the entries of the file; a line that is not an integer is skipped. Without a file,
    // seeds the list with the Ids of TempFormats and writes it.
    void Load(const QList<TTempFormat>& TempFormats);
    // Replaces the whole file at once.
    void Save() const;
    // Swaps two entries and saves. Positions outside the list throw std::out_of_range.
    void Exchange(int Index1, int Index2);

    const QList<qint32>& Indexes() const { return FIndexes; }
    const QString& DataFilePath() const { return FDataFilePath; }

private:
    QList<qint32> FIndexes;
    QString FDataFilePath;
};
