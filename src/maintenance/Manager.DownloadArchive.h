#pragma once

#include <QSet>
#include <QString>

// The videos downloaded before: archive.txt in the per-user folder, one line per video as the
// engines' own --download-archive files have them (the extractor key in lower case, a space, the
// id), so the user can hand the file to the engine. It is read once into a set and kept up to date
// from then on; a finished download appends its line. The program never hands it to the engine
// itself: a video whose audio was downloaded may still be wanted as a video.
class TDownloadArchive {
public:
    explicit TDownloadArchive(const QString& FilePath);

    static QString FileName() { return QStringLiteral("archive.txt"); }
    // Beyond these the file is no archive of ours and is set aside.
    static constexpr qint64 kMaxFileBytes = 50 * 1024 * 1024;
    static constexpr qsizetype kMaxLineBytes = 1024;

    // The line of a video; empty when the video cannot be named so: a part is missing, holds a
    // blank or a control character (it would split the line or add one), or the line is too long.
    static QString Key(const QString& ExtractorKey, const QString& VideoId);

    // Reads the file; no file is an empty archive. A damaged file (not text, a line over
    // kMaxLineBytes, more than kMaxFileBytes) is renamed aside to "archive.txt.broken-<time>" and
    // the archive starts empty; a file that cannot be read is left as it is. Notice says what
    // happened for the user; false then.
    bool Load(QString& Notice);
    bool Loaded() const { return FLoaded; }
    const QString& FilePath() const { return FFilePath; }

    bool Contains(const QString& Key) const { return !Key.isEmpty() && FKeys.contains(Key); }
    // Whether a line names a video of this id, whatever its extractor: a playlist's listing names
    // its videos by their ids alone.
    bool ContainsId(const QString& Id) const;
    // The ids of every line, whatever their extractor. A copy shares the set until either changes,
    // so it can be handed to another thread that only reads it.
    const QSet<QString>& Ids() const;
    qsizetype Count() const { return FKeys.size(); }

    // Appends the line of Key unless the archive holds it. The file is readable by its owner
    // alone; a line is added in one write after a line end, so a torn earlier write never joins
    // it. False with the reason.
    bool Add(const QString& Key, QString& ErrorMsg);
    // Forgets every video: the file is replaced by an empty one.
    bool Clear(QString& ErrorMsg);

private:
    void Take(const QString& Line);
    static QString IdOf(const QString& Key);

    QString FFilePath;
    QSet<QString> FKeys;
    // The ids of the keys, made at the first question about one: most runs never ask.
    mutable QSet<QString> FIds;
    mutable bool FIdsMade = false;
    bool FLoaded = false;
};
