#pragma once

#include <QString>

namespace Fuzz {

// Reads the export file at Path as the import does and checks what came out: every record holds
// a video whose title has no control characters, and the records written again by the export
// read back alike.
void ReadExportFile(const QString& Path);

} // namespace Fuzz
