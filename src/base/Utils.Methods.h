#pragma once

#include "base/Types.Enums.h"

#include <QString>

#include <stdexcept>

class QUrl;

// Raised by the file helpers when a file cannot be opened; callers catch it and log it.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// MD5 of the whole file as 32 upper-case hexadecimal digits. Throws EFileError.
QString GetFileMD5(const QString& FilePath);
// The text before the first "?", or the whole text.
QString RemoveUrlQuery(const QString& Url);
// Size in bytes. Throws EFileError.
qint64 GetFileSize(const QString& FilePath);
QString FormatFileSize(qint64 Bytes);
// The fourth number of the program version for the running program file; empty for other files.
QString GetFileBuildNumber(const QString& FilePath);
// The nine characters " * / : < > ? \ | become "_".
QString MakeValidFileName(const QString& Text);
// hh:mm:ss, hours unbounded; "00:00:00" for zero or less.
QString SecondsToTimeStr(qint64 Seconds);
// Case-sensitive prefix test for "https://", "http://" or "www".
bool IsLink(const QString& Text);
// True when Link is an http or https address on the host of SiteBase (scheme and host, such as
// "https://www.example.com"). Hosts are compared, not texts: "https://www.example.com@elsewhere.example/"
// lies on elsewhere.example.
bool IsLinkOnSite(const QUrl& Link, const QString& SiteBase);
// Local time as yyyy_mm_dd_hh_nn_ss.
QString GetTimeStamp();
TFileType StrToFileType(const QString& Text);
TTempOutputFormat StrToTempOutputFormat(const QString& Text);
// Text to a 32-bit integer as the program's stored files write it: leading blanks, an optional
// sign, decimal digits or hexadecimal ones after "$" or "0x". Nothing may follow the digits.
bool TryStrToInt(const QString& Text, qint32& Value);
// A new random GUID, upper case, in braces: 38 characters.
QString CreateGuidStr();
// The text without blanks and control characters (every code up to 32) at either end.
QStringView TrimBlanks(QStringView Text);
// Whether Text is one word: not empty, without a blank or a control character anywhere, which
// would split a line or add one.
bool IsOneWord(QStringView Text);
// Link without the data the engine reads out of a link that holds "#__youtubedl_smuggle" (added
// headers, a forced id): cut at its first "#"; empty when the key still stands in what is left.
// No link from outside may hand the engine such data.
QString WithoutSmuggledData(const QString& Link);
// The folder with exactly one "/" at its end, ready for a file name to be appended.
QString IncludeTrailingPathDelimiter(const QString& Folder);
// An address without the "/" at its end, ready for paths to be joined to it ("https://h/" gives "https://h").
QString WithoutTrailingSlash(QString Address);
// The longest file name, in bytes of its encoded form, that the file system of Folder takes (or
// of the nearest folder above it that exists): 255 on the usual Linux file systems.
int MaxFileNameBytes(const QString& Folder);
// A file name for Folder made of Stem, Suffix and Ext that the file system accepts: control
// characters in Stem become "_", and Stem is shortened at a character boundary until the whole
// name fits MaxFileNameBytes. Suffix (such as "_2") and Ext (such as ".mp4") are kept whole.
QString FitFileName(const QString& Folder, const QString& Stem, const QString& Suffix, const QString& Ext);
// A name for a new file in Folder (with "/" at its end) made from FileName: FileName when no file
// has it, else its stem with "_1", "_2" … before its extension; each fitted as FitFileName does.
QString FreeFileName(const QString& Folder, const QString& FileName);
// The byte-order mark of UTF-8 text files.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
// Removes a leading UTF-8 byte-order mark; true when there was one.
bool StripByteOrderMark(QByteArray& Bytes);
// The text as UTF-8 behind a byte-order mark.
QByteArray Utf8WithByteOrderMark(const QString& Text);
// The line end of this platform's text files: CR LF on Windows, LF elsewhere.
QString NativeLineEnd();
// Where the account lies in a proxy link "scheme://user:password@host:port": From is the first
// character of the user name, Colon the ":" before the password (-1 when there is none), At the
// "@" that ends the account. False when the link holds no account.
struct TProxyAccountSpan {
    qsizetype From = 0;
    qsizetype Colon = -1;
    qsizetype At = -1;
};
bool FindProxyAccount(QStringView Proxy, TProxyAccountSpan& Span);
