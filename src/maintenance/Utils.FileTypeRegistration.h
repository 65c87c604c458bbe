#pragma once

#include <QString>

// True when the system's data folders (XDG_DATA_DIRS, not the user's own) hold a shared-mime-info
// package that defines MimeType and a desktop entry for it whose command is the program at ExePath,
// as an installed package lays them out. Always false on Windows.
bool IsFileTypeRegisteredBySystem(const QString& MimeType, const QString& ExePath);
// Registers the export-file type for the current user so the desktop opens such files with
// the program; writes nothing when the system already registers it for this program
// (IsFileTypeRegisteredBySystem). Keys or files that cannot be written are skipped; always returns true.
bool RegisterFileType(const QString& Ext, const QString& ClassName, const QString& ExePath, const QString& Description);
// Registers the program's own export files (.nvf) for the current user, with the program that runs
// now as their opener: the "Associate" button and the /fileasc start do the same.
bool RegisterExportFileType();
