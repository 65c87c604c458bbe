#include "base/Utils.Methods.h"

#include "base/Constants.General.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QUuid>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

void OpenForReading(QFile& File)
{
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(File.fileName(), File.errorString()).toStdString());
}

} // namespace

QString GetFileMD5(const QString& FilePath)
{
    QFile file(FilePath);
    OpenForReading(file);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        throw EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(FilePath, file.errorString()).toStdString());
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString RemoveUrlQuery(const QString& Url)
{
    const qsizetype pos = Url.indexOf(QLatin1Char('?'));
    return pos < 0 ? Url : Url.left(pos);
}

qint64 GetFileSize(const QString& FilePath)
{
    QFile file(FilePath);
    OpenForReading(file);
    return file.size();
}

QString FormatFileSize(qint64 Bytes)
{
    struct Unit {
        int Shift;
        const char* Name;
    };
    static constexpr Unit units[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
    for (const Unit& unit : units) {
        const qint64 threshold = qint64(1) << unit.Shift;
        if (Bytes > threshold) {
            const double value = static_cast<double>(Bytes) / static_cast<double>(threshold);
            // No digit grouping, only the user's decimal separator.
            QString text = QString::number(value, 'f', 2);
            text.replace(QLatin1Char('.'), QLocale().decimalPoint());
            return text + QLatin1Char(' ') + QLatin1String(unit.Name);
        }
    }
    return QCoreApplication::translate("FormatFileSize", "%1 Byte", "a size below a kilobyte").arg(Bytes);
}

QString GetFileBuildNumber(const QString& FilePath)
{
    // The version is compiled in; only the running program file carries it.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(FilePath).canonicalFilePath();
    if (self.isEmpty() || asked != self)
        return QString();
    return ProgramBuildNumber();
}

QString MakeValidFileName(const QString& Text)
{
    static const QString invalid = QStringLiteral("\"*/:<>?\\|");
    QString result = Text;
    for (QChar& c : result)
        if (invalid.contains(c))
            c = QLatin1Char('_');
    return result;
}

QString SecondsToTimeStr(qint64 Seconds)
{
    if (Seconds <= 0)
        return QStringLiteral("00:00:00");
    const qint64 hours = Seconds / 3600;
    const qint64 minutes = Seconds / 60 - 60 * hours;
    const qint64 seconds = Seconds % 60;
    const auto two = [](qint64 n) { return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n); };
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds);
}

bool IsLink(const QString& Text)
{
    return Text.startsWith(QLatin1String("https://")) || Text.startsWith(QLatin1String("http://")) ||
           Text.startsWith(QLatin1String("www"));
}

bool IsLinkOnSite(const QUrl& Link, const QString& SiteBase)
{
    // QUrl gives scheme and host in lower case.
    const QString scheme = Link.scheme();
    if (!Link.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    const QString siteHost = QUrl(SiteBase).host();
    return !siteHost.isEmpty() && Link.host() == siteHost;
}

QString GetTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
}

TFileType StrToFileType(const QString& Text)
{
    if (Text == QLatin1String("0"))
        return ftAudio;
    if (Text == QLatin1String("1"))
        return ftVideo;
    if (Text == QLatin1String("2"))
        return ftVideoAudio;
    return ftUnknown;
}

TTempOutputFormat StrToTempOutputFormat(const QString& Text)
{
    static constexpr TTempOutputFormat values[] = {tofMp4, tofWebm, tofM4a, tofOpus, tof3gp};
    if (Text.size() == 1 && Text[0] >= QLatin1Char('0') && Text[0] <= QLatin1Char('4'))
        return values[Text[0].unicode() - u'0'];
    return tofNone;
}

namespace {

int DigitValue(QChar C)
{
    const char16_t c = C.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

bool TryStrToInt(const QString& Text, qint32& Value)
{
    qsizetype i = 0;
    const qsizetype size = Text.size();
    while (i < size && Text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < size && (Text[i] == QLatin1Char('-') || Text[i] == QLatin1Char('+'))) {
        negative = Text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < size && Text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < size && Text[i] == QLatin1Char('0') &&
               (Text[i + 1] == QLatin1Char('x') || Text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= size)
        return false;
    // Hexadecimal texts cover the whole 32-bit pattern ($FFFFFFFF is -1); decimal ones the signed range.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    quint64 magnitude = 0;
    for (; i < size; ++i) {
        const int digit = DigitValue(Text[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * static_cast<quint64>(base) + static_cast<quint64>(digit);
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<quint32>(magnitude);
    Value = static_cast<qint32>(negative ? 0u - bits : bits);
    return true;
}

QString CreateGuidStr()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QStringView TrimBlanks(QStringView Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && Text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && Text[end - 1].unicode() <= u' ')
        --end;
    return Text.mid(begin, end - begin);
}

QString WithoutSmuggledData(const QString& Link)
{
    const QLatin1String key("__youtubedl_smuggle");
    if (!Link.contains(key))
        return Link;
    const QString cut = Link.left(Link.indexOf(QLatin1Char('#')));
    return cut.contains(key) ? QString() : cut;
}

bool IsOneWord(QStringView Text)
{
    if (Text.isEmpty())
        return false;
    for (const QChar c : Text)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

int MaxFileNameBytes(const QString& Folder)
{
    constexpr int kUsual = 255;
#ifdef Q_OS_WIN
    Q_UNUSED(Folder);
    return kUsual; // UTF-16 units, which is what the name is counted in there
#else
    QString existing = QDir::cleanPath(QDir(Folder).absolutePath());
    while (!QFileInfo(existing).isDir() && existing != QDir::rootPath())
        existing = QFileInfo(existing).absolutePath();
    const long limit = ::pathconf(QFile::encodeName(existing).constData(), _PC_NAME_MAX);
    return limit > 0 && limit < kUsual * 16 ? static_cast<int>(limit) : kUsual;
#endif
}

namespace {

qsizetype EncodedSize(const QString& Name)
{
#ifdef Q_OS_WIN
    return Name.size();
#else
    return QFile::encodeName(Name).size();
#endif
}

} // namespace

QString FitFileName(const QString& Folder, const QString& Stem, const QString& Suffix, const QString& Ext)
{
    QString stem = Stem;
    for (QChar& c : stem)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    const qsizetype limit = MaxFileNameBytes(Folder);
    if (EncodedSize(stem + Suffix + Ext) <= limit)
        return stem + Suffix + Ext;
    // Cut between user-perceived characters, never inside one (nor inside a surrogate pair).
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, stem);
    boundaries.toEnd();
    qsizetype cut = stem.size();
    while (cut > 0 && EncodedSize(stem.left(cut) + Suffix + Ext) > limit) {
        const qsizetype previous = boundaries.toPreviousBoundary();
        cut = previous < 0 ? 0 : previous;
    }
    return stem.left(cut) + Suffix + Ext;
}

QString FreeFileName(const QString& Folder, const QString& FileName)
{
    const QFileInfo name(FileName);
    const QString ext = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
    QString free = FitFileName(Folder, name.completeBaseName(), QString(), ext);
    for (int n = 1; QFileInfo::exists(Folder + free); ++n)
        free = FitFileName(Folder, name.completeBaseName(), QStringLiteral("_%1").arg(n), ext);
    return free;
}

bool StripByteOrderMark(QByteArray& Bytes)
{
    if (!Bytes.startsWith(kUtf8ByteOrderMark))
        return false;
    Bytes.remove(0, 3);
    return true;
}

QByteArray Utf8WithByteOrderMark(const QString& Text)
{
    return QByteArray(kUtf8ByteOrderMark) + Text.toUtf8();
}

QString NativeLineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QString WithoutTrailingSlash(QString Address)
{
    while (Address.endsWith(QLatin1Char('/')))
        Address.chop(1);
    return Address;
}

QString IncludeTrailingPathDelimiter(const QString& Folder)
{
    if (Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QDir::separator()))
        return Folder;
    return Folder + QLatin1Char('/');
}

bool FindProxyAccount(QStringView Proxy, TProxyAccountSpan& Span)
{
    const qsizetype scheme = Proxy.indexOf(QLatin1String("://"));
    Span.From = scheme < 0 ? 0 : scheme + 3;
    Span.At = Proxy.lastIndexOf(QLatin1Char('@'));
    if (Span.At < Span.From)
        return false;
    Span.Colon = Proxy.left(Span.At).indexOf(QLatin1Char(':'), Span.From);
    return true;
}
