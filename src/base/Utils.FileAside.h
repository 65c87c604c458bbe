#pragma once

#include <QString>

// A file of the user's that cannot be read is neither overwritten nor deleted: it is renamed aside
// to "<name>.<Tag>-<time>" (a second one within the same second with "-2", "-3", ... after it),
// where the user may still take what it holds. Aside: the new name, also when the rename failed
// (false then, and the file stays where it was).
bool MoveFileAside(const QString& File, const QString& Tag, QString& Aside);
