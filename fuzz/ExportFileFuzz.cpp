// An export file as it comes: the fuzzer's bytes are the file.
#include "ExportChecks.h"
#include "FuzzCommon.h"

#include "maintenance/Exim.Worker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const QString path = Fuzz::ScratchFolder() + QStringLiteral("/input.nvf");
    Fuzz::WriteFile(path, Fuzz::Bytes(Data, Size));
    Fuzz::ReadExportFile(path);
    return 0;
}
