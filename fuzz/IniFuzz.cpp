// settings.ini as the settings store reads it. The file is read, each setting's key looked up as
// the store does, one value (the file's last line) written and the result read again.
#include "FuzzCommon.h"

#include "base/Utils.IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray bytes = Fuzz::Bytes(Data, Size);
    TIniFile ini(QString{});
    ini.Parse(bytes);
    for (const char* key : {"OutputFolderPath", "ProcessCount", "ShowImage", "Proxy", "UseYoutubeDl2"}) {
        (void)ini.ReadString(QStringLiteral("General"), QLatin1String(key), QString());
        (void)ini.ReadInteger(QStringLiteral("General"), QLatin1String(key), 0);
        (void)ini.ReadBool(QStringLiteral("User"), QLatin1String(key), false);
    }

    // What is written reads back once more from the file's bytes, and a file written again
    // stays as it was.
    const QByteArray written = ini.Content();
    TIniFile again(QString{});
    again.Parse(written);
    Fuzz::Require(again.Content() == written, "a file written reads back to the same bytes");

    // A value stays on its line (a line break in it becomes a blank) and loses its blanks at both ends.
    const QString value = QString::fromUtf8(bytes.mid(bytes.lastIndexOf('\n') + 1));
    ini.WriteString(QStringLiteral("User"), QStringLiteral("UserName"), value);
    again.Parse(ini.Content());
    Fuzz::Require(again.ReadString(QStringLiteral("user"), QStringLiteral("username"), QString()) ==
                      QString(value).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed(),
                  "a value written reads back");
    return 0;
}
