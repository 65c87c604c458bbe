#pragma once

#include <QString>

// Marks a folder as in use by this run of the program for as long as the object lives. The system
// takes the mark away when the process ends, however it ends (a crash, kill -9), so a folder that
// nobody holds is one that no running program uses.
class TFolderLock {
public:
    TFolderLock() = default;
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Takes Folder, a real folder (no link) of this user. False when another running program (or
    // another lock of this one) holds it, or it is not such a folder; nothing is held then.
    bool Take(const QString& Folder);
    // Whether Folder still names the very folder that is held: it may have been removed meanwhile.
    bool Holds(const QString& Folder) const;
    void Release();

private:
    int FHandle = -1;
};
