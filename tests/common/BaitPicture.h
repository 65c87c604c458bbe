#pragma once

#include <QImage>
#include <QString>

// A small picture that a test names in outside text (an <img> or a style sheet link), and a watch
// on it: rich text loads the files it names, so a widget that took the text for HTML opens it.
// The opens are counted by the kernel (inotify), whoever opens the file and however.
class TBaitPicture {
public:
    // Writes Folder/Name as a PNG picture and starts watching it.
    explicit TBaitPicture(const QString& Folder, const QString& Name = QStringLiteral("bait.png"));
    ~TBaitPicture();
    TBaitPicture(const TBaitPicture&) = delete;
    TBaitPicture& operator=(const TBaitPicture&) = delete;

    QString Path() const { return FPath; }
    // The picture as written, so a test can compare without opening the file.
    const QImage& Picture() const { return FPicture; }
    // How often the picture was opened since the watch began.
    int Opens();

private:
    QString FPath;
    QImage FPicture;
    int FHandle = -1;
    int FOpens = 0;
};
