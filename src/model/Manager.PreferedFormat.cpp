/*
 * Keeps the preferred format order as a list of integers in a text file. Load appends the file's
 * entries, or seeds the list from the format Ids and writes it when there is no file. Exchange
 * swaps two positions and rewrites the whole file through Save, so the file follows each change.
 */
#include "model/Manager.PreferedFormat.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Methods.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

TPreferedFormatManager::TPreferedFormatManager(const QString& DataFilePath)
    : FDataFilePath(DataFilePath)
{
}

void TPreferedFormatManager::Load(const QList<TTempFormat>& TempFormats)
{
    // A missing file is not an error: the seeded order is written at once, and an EFileError from
    // Save leaves Load.
    if (!QFileInfo::exists(FDataFilePath)) {
        for (const TTempFormat& format : TempFormats)
            FIndexes.append(format.Id);
        Save();
        return;
    }
    QFile file(FDataFilePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(FDataFilePath, file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    // An editor may have added a byte-order mark; it is not part of the first entry.
    StripByteOrderMark(bytes);
    // Lines ended by CR LF, by CR alone or by LF alone all split, so a file edited on any platform
    // reads the same.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : QString::fromUtf8(bytes).split(lineEnd)) {
        qint32 value = 0;
        if (TryStrToInt(line, value))
            FIndexes.append(value);
    }
}

void TPreferedFormatManager::Save() const
{
    QByteArray bytes;
    for (const qint32 value : FIndexes)
        bytes += QByteArray::number(value) + "\r\n";
    QString error;
    if (!WriteFileAtomically(FDataFilePath, bytes, error))
        throw EFileError(error.toStdString());
}

void TPreferedFormatManager::Exchange(int Index1, int Index2)
{
    // swapItemsAt needs valid positions; e.g. with three entries Exchange(0, 3) throws here and
    // the file is not rewritten.
    if (Index1 < 0 || Index1 >= FIndexes.size() || Index2 < 0 || Index2 >= FIndexes.size())
        throw std::out_of_range(
            QStringLiteral("List index out of bounds (%1, %2)").arg(Index1).arg(Index2).toStdString());
    FIndexes.swapItemsAt(Index1, Index2);
    Save();
}
