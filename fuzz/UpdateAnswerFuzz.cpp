// The maker's answer about the latest version, as the update check's thread reads it.
#include "FuzzCommon.h"

#include "base/Constants.General.h"
#include "base/Utils.Methods.h"
#include "maintenance/Parse.UpdateJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString answer = QString::fromUtf8(Fuzz::Bytes(Data, Size));
    TUpdateJsonParser parser;
    parser.Parse(answer);
    if (parser.NewVersion()) {
        const QString& version = parser.UpdateData().VersionStr;
        Fuzz::Require(!version.isEmpty() && version != ProgramShortVersion(), "a new version is another one");
        Fuzz::Require(TrimBlanks(version) == version, "a version has no blanks around it");
    }
    // The reader of single members that the engine update shares.
    bool json = false;
    const QString version = TUpdateJsonParser::ReadText(answer, {QStringLiteral("VersionStr")}, &json);
    Fuzz::Require(json || version.isEmpty(), "no JSON has no members");
    return 0;
}
