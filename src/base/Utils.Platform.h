#pragma once

#include <QString>

#include <cstdint>

// Thin wrappers over what differs between Linux and Windows.
std::uint64_t CurrentThreadNumericId();

// The user's numeric id ("1000"); empty on Windows, where temporary folders are per user anyway.
QString UserIdText();
// Makes Folder a folder that only this user can enter: creates it (with its missing parents) with
// rights for the owner alone, or accepts an existing one that is a real folder of this user,
// taking group and other rights away when it has them. False with the reason when the folder is
// a link, a file, or another user's.
bool ForcePrivateFolder(const QString& Folder, QString& ErrorMsg);
// Makes Folder one that only its owner can enter, for the user's own data: creates it (with its
// missing parents) with rights for the owner alone, or takes group and other rights away from an
// existing folder of this user. Unlike ForcePrivateFolder it follows a link (the user may keep the
// data elsewhere) and uses another user's folder as it is. False with the reason when it is no
// folder or cannot be made.
bool ForceOwnerOnlyFolder(const QString& Folder, QString& ErrorMsg);
// A folder for the user's sockets and locks that no other user can read or plant anything in:
// XDG_RUNTIME_DIR when it is such a folder, else a private folder in the temporary folder named
// after the user. Empty with the reason when neither can be had.
QString PrivateRuntimeFolder(QString& ErrorMsg);
