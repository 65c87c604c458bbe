/*
 * Free helpers for files, text, numbers, links and file names, with branches for Windows and the
 * other platforms. File readers go through OpenForReading, so a file that cannot be opened raises
 * EFileError instead of yielding a default. On the non-Windows side, type registration first asks
 * IsFileTypeRegisteredBySystem and, only when that answers false, writes a shared-mime-info
 * package, a desktop entry and a mimeapps.list default for the user, then refreshes both caches.
 * FitFileName counts names with MaxFileNameBytes and EncodedSize in the unit the file system
 * limits. The string parsers return a fallback value or false rather than throwing.
 */
#include "maintenance/Utils.Methods.h"

#include "maintenance/Constants.General.h"
#include "maintenance/Utils.AtomicFile.h"
#include "maintenance/Utils.Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>

#ifdef Q_OS_WIN
#include <QSettings>
#include <shlobj.h>
#else
#include <unistd.h>
#endif

namespace {

// GetFileMD5 and GetFileSize call this first, so a missing or locked file throws EFileError naming
// the path and Qt's error text.
void OpenForReading(QFile& File)
{
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(File.fileName(), File.errorString()).toStdString());
}

#ifndef Q_OS_WIN
// Quotes one argument of a desktop entry's Exec key: inside double quotes, the characters
// " ` $ \ are escaped with a backslash, and the value itself escapes every backslash again.
QString DesktopExecArgument(const QString& Arg)
{
    QString quoted;
    for (const QChar c : Arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Doubling runs after quoting and also doubles the backslashes just added, because the desktop
    // unescapes the value before it splits the quoted arguments; the path /opt/x$y becomes
    // /opt/x\$y, then /opt/x\\$y, and is written as "/opt/x\\$y".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A single percent would start a field code such as the %f that RegisterFileType appends.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XmlEscaped(const QString& Text)
{
    // toHtmlEscaped escapes &, <, > and the double quote, which covers both the type attribute and
    // the comment text of the package.
    return Text.toHtmlEscaped();
}

bool WriteTextFile(const QString& Path, const QString& Text)
{
    QString error;
    // The parent folder is created first because mime/packages or applications may not exist yet
    // for the user; the error text is dropped, so a failure shows only as false.
    return QDir().mkpath(QFileInfo(Path).absolutePath()) && WriteFileAtomically(Path, Text.toUtf8(), error);
}

// Sets the default handler in mimeapps.list, keeping every other line of the file.
void SetDefaultApplication(const QString& MimeType, const QString& DesktopId)
{
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (configHome.isEmpty())
        return;
    const QString path = configHome + QStringLiteral("/mimeapps.list");
    QStringList lines;
    QFile in(path);
    // An unreadable or absent file leaves the list empty, and a new file with just the section and
    // entry is written.
    if (in.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    in.close();
    // Trailing empty lines go so that joining with one final newline does not add a blank line on
    // every run.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QString section = QStringLiteral("[Default Applications]");
    const QString entry = MimeType + QLatin1Char('=') + DesktopId + QLatin1Char(';');
    qsizetype sectionLine = -1;
    // With duplicate headers, the last one is the one edited.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == section)
            sectionLine = i;
    if (sectionLine < 0) {
        lines << section << entry;
    } else {
        qsizetype end = sectionLine + 1;
        bool replaced = false;
        // The scan ends at the next group header; every line of that group whose key is MimeType
        // is overwritten, and with none the entry goes just before that header or at the end of
        // the file.
        for (; end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('[')); ++end) {
            if (lines[end].section(QLatin1Char('='), 0, 0).trimmed() == MimeType) {
                // The new value lists only DesktopId, so any other handlers given for the type on
                // that line are dropped.
                lines[end] = entry;
                replaced = true;
            }
        }
        if (!replaced)
            lines.insert(end, entry);
    }
    WriteTextFile(path, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void RunIfPresent(const QString& Program, const QStringList& Args)
{
    const QString path = QStandardPaths::findExecutable(Program);
    if (path.isEmpty())
        return;
    // The exit code and output are ignored; the call blocks for up to 5 seconds to start and 30
    // more to finish.
    QProcess process;
    process.start(path, Args);
    if (process.waitForStarted(5000))
        process.waitForFinished(30000);
}

// The keys of a desktop entry's [Desktop Entry] group.
QHash<QString, QString> ReadDesktopEntry(const QString& Path)
{
    QHash<QString, QString> keys;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inEntry = false;
    // A group header switches inEntry, so only keys up to the next header count; the split is at
    // the first '=', a later '=' stays in the value, a repeated key keeps its last value, and an
    // unreadable file gives an empty hash.
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && !line.startsWith(QLatin1Char('#')) && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

// The program an Exec value starts, as the desktop would find it: the first argument, unescaped
// and unquoted, looked up on PATH when it names no folder. Empty when there is none.
QString DesktopExecProgram(const QString& Exec)
{
    // The value's own escapes first ("\\" is one backslash, "\s" a blank), then the quoting of
    // the argument, where a backslash keeps the character after it.
    QString value;
    // A lone backslash at the very end is kept as it is.
    for (qsizetype i = 0; i < Exec.size(); ++i) {
        if (Exec[i] == QLatin1Char('\\') && i + 1 < Exec.size()) {
            const QChar next = Exec[++i];
            value += next == QLatin1Char('s') ? QChar(QLatin1Char(' ')) : next;
        } else {
            value += Exec[i];
        }
    }
    // Round trip of what DesktopExecArgument writes: "/opt/x\\$y" %f first becomes "/opt/x\$y" %f,
    // and the quoted pass then yields /opt/x$y.
    QString program;
    qsizetype i = 0;
    // The quoted argument ends at the first unescaped quote; without a closing quote it runs to
    // the end.
    if (value.startsWith(QLatin1Char('"'))) {
        for (i = 1; i < value.size() && value[i] != QLatin1Char('"'); ++i) {
            if (value[i] == QLatin1Char('\\') && i + 1 < value.size())
                ++i;
            program += value[i];
        }
    } else {
        for (; i < value.size() && !value[i].isSpace(); ++i)
            program += value[i];
    }
    if (program.isEmpty())
        return QString();
    // A name with no slash goes through PATH, so a program that is not found gives an empty
    // result.
    return program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
}

bool MimePackageDefines(const QString& Path, const QString& MimeType)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A broken file ends the loop through an Invalid token.
    QXmlStreamReader xml(&file);
    // Any mime-type element counts, at whatever depth, when its type attribute equals MimeType
    // exactly; name() is the local name, so the namespace prefix does not matter.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mime-type") &&
            xml.attributes().value(QLatin1String("type")) == MimeType)
            return true;
    return false;
}
#endif

} // namespace

QString GetFileMD5(const QString& FilePath)
{
    QFile file(FilePath);
    OpenForReading(file);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        throw EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(FilePath, file.errorString()).toStdString());
    // The result is 32 upper-case hex digits.
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

QString RemoveUrlQuery(const QString& Url)
{
    const qsizetype pos = Url.indexOf(QLatin1Char('?'));
    // Everything from the first '?' on is dropped, a fragment included; text with no '?' comes
    // back unchanged.
    return pos < 0 ? Url : Url.left(pos);
}

qint64 GetFileSize(const QString& FilePath)
{
    QFile file(FilePath);
    OpenForReading(file);
    return file.size();
}

bool IsFileTypeRegisteredBySystem(const QString& MimeType, const QString& ExePath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(MimeType);
    Q_UNUSED(ExePath);
    return false;
#else
    // canonicalFilePath resolves links and is empty for a file that does not exist, so a missing
    // program never counts as registered.
    const QString self = QFileInfo(ExePath).canonicalFilePath();
    if (self.isEmpty())
        return false;
    // The user's own folder comes first and shadows an entry of the same name in the system's
    // folders, as it does for the desktop; only the system's folders can hold the registration.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QSet<QString> seenIds;
    bool entry = false;
    bool package = false;
    // Ids are recorded for every folder, the user's included, so a system entry with an id the
    // user also has is never looked at.
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // Comparing absolute paths is what tells the user's folder apart from the system's folders
        // in the list.
        const bool system = QFileInfo(folder).absoluteFilePath() != QFileInfo(userData).absoluteFilePath();
        const QDir applications(folder + QStringLiteral("/applications"));
        for (const QString& id : applications.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            // Once a matching entry is found, the remaining ids are still recorded but no longer
            // read.
            if (!system || entry)
                continue;
            const QHash<QString, QString> keys = ReadDesktopEntry(applications.filePath(id));
            // An entry counts only when it is of type Application, not Hidden=true, and lists
            // MimeType among its semicolon-separated types.
            if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
                keys.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
                !keys.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(MimeType))
                continue;
            const QString program = DesktopExecProgram(keys.value(QStringLiteral("Exec")));
            // Assigned rather than or-ed, but the check above stops reading once this is true, so
            // a non-matching entry leaves room for a later one.
            entry = !program.isEmpty() && QFileInfo(program).canonicalFilePath() == self;
        }
        // The package may come from a different system folder than the entry; the search stops at
        // the first XML file that defines the type.
        if (!system || package)
            continue;
        const QDir packages(folder + QStringLiteral("/mime/packages"));
        for (const QString& name : packages.entryList({QStringLiteral("*.xml")}, QDir::Files))
            if (MimePackageDefines(packages.filePath(name), MimeType)) {
                package = true;
                break;
            }
    }
    return entry && package;
#endif
}

bool RegisterFileType(const QString& Ext, const QString& ClassName, const QString& ExePath, const QString& Description)
{
#ifdef Q_OS_WIN
    const QString exe = QDir::toNativeSeparators(ExePath);
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"), QSettings::NativeFormat);
    // The trailing "." addresses each key's default value: .ext points at ClassName, whose value
    // is the description, whose icon is the program, and whose open command passes the file as
    // "%1".
    classes.setValue(QStringLiteral(".") + Ext + QStringLiteral("/."), ClassName);
    classes.setValue(ClassName + QStringLiteral("/."), Description);
    classes.setValue(ClassName + QStringLiteral("/DefaultIcon/."), exe);
    classes.setValue(ClassName + QStringLiteral("/shell/open/command/."),
                     QLatin1Char('"') + exe + QStringLiteral("\" \"%1\""));
    classes.sync();
    // Tells the shell that associations changed, so Explorer picks up the new handler and icon.
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
#else
    // The desktop's equivalent of the per-user class registration: a shared-mime-info package
    // that maps the extension to a type, and a desktop entry that opens that type.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A ClassName of "Foo" gives the type application/x-foo, and the desktop id carries the same
    // lower-case name after the fixed prefix.
    const QString mimeType = QStringLiteral("application/x-") + ClassName.toLower();
    const QString desktopId = QStringLiteral("norvan-") + ClassName.toLower() + QStringLiteral(".desktop");
    // An installed package registered the type for every user with this very program: a copy for
    // the user would only shadow it and outlive an uninstall.
    if (IsFileTypeRegisteredBySystem(mimeType, ExePath)) {
        Log(QStringLiteral("RegisterFileType %1 is registered by the system for %2; nothing written for the user.")
                .arg(mimeType, ExePath),
            kLogInfo);
        return true;
    }

    const QString mimeXml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <glob pattern=\"*.%3\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(XmlEscaped(mimeType), XmlEscaped(Description), XmlEscaped(Ext.toLower()));
    // The package file keeps ClassName's case, while the glob uses the lower-case extension
    // without a dot, so "NVF" becomes *.nvf.
    WriteTextFile(dataHome + QStringLiteral("/mime/packages/") + ClassName + QStringLiteral(".xml"), mimeXml);

    // %f hands one local file path to the program; NoDisplay keeps the entry out of application
    // menus.
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=%1\n"
                                           "Exec=%2 %f\n"
                                           "MimeType=%3;\n"
                                           "NoDisplay=true\n"
                                           "Terminal=false\n")
                                .arg(Description, DesktopExecArgument(ExePath), mimeType);
    WriteTextFile(dataHome + QStringLiteral("/applications/") + desktopId, desktop);
    SetDefaultApplication(mimeType, desktopId);

    // Each tool runs only if it is on PATH; without these runs the new package and entry are
    // absent from the caches the tools build.
    RunIfPresent(QStringLiteral("update-mime-database"), {dataHome + QStringLiteral("/mime")});
    RunIfPresent(QStringLiteral("update-desktop-database"), {dataHome + QStringLiteral("/applications")});
#endif
    // Failed writes are not reported; the result is true on both platforms.
    return true;
}

QString FormatFileSize(qint64 Bytes)
{
    struct Unit {
        int Shift;
        const char* Name;
    };
    // Units are tried from the largest down, and the test is strictly greater, so 1024 bytes
    // prints "1024 Byte" while 1536 prints "1.50 KB", with the locale's decimal point in place of
    // the dot.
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
    return QString::number(Bytes) + QStringLiteral(" Byte");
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
    // Each of these nine characters becomes '_'; control characters and all other text pass
    // through unchanged.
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
    // Hours are not capped: 3725 gives 1, 62 - 60 = 2 and 5, so "01:02:05", while 90000 gives
    // "25:00:00".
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
    // Only an exact host match counts, so a subdomain does not, and the port is ignored; a
    // SiteBase without a scheme parses as a path with an empty host and yields false.
    return !siteHost.isEmpty() && Link.host() == siteHost;
}

QString GetTimeStamp()
{
    // Local time, zero-padded and joined with underscores, so the stamps sort by time and fit in
    // file names.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
}

TFileType StrToFileType(const QString& Text)
{
    // Only the exact texts "0", "1" and "2" are recognized; blanks or other text give ftUnknown.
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
    // One digit indexes the table: "3" gives tofOpus, while "5", "03" or an empty text give
    // tofNone.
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
    // Only plain spaces before the number are skipped; a trailing blank or a tab fails the parse,
    // and Value is left untouched on every false return.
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
    // Braced and upper-case, 38 characters in all.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QStringView TrimBlanks(QStringView Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    // Every code unit up to U+0020 counts as blank, control characters included; the result views
    // Text's storage and must not outlive it.
    while (begin < end && Text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && Text[end - 1].unicode() <= u' ')
        --end;
    return Text.mid(begin, end - begin);
}

int MaxFileNameBytes(const QString& Folder)
{
    constexpr int kUsual = 255;
#ifdef Q_OS_WIN
    Q_UNUSED(Folder);
    return kUsual; // UTF-16 units, which is what the name is counted in there
#else
    QString existing = QDir::cleanPath(QDir(Folder).absolutePath());
    // pathconf needs a path that exists, so the walk climbs to the nearest existing folder, as the
    // target folder may not be created yet.
    while (!QFileInfo(existing).isDir() && existing != QDir::rootPath())
        existing = QFileInfo(existing).absolutePath();
    const long limit = ::pathconf(QFile::encodeName(existing).constData(), _PC_NAME_MAX);
    // A failed pathconf gives -1 and no limit gives 0; those, and values of 4080 or more, fall
    // back to 255.
    return limit > 0 && limit < kUsual * 16 ? static_cast<int>(limit) : kUsual;
#endif
}

namespace {

qsizetype EncodedSize(const QString& Name)
{
#ifdef Q_OS_WIN
    return Name.size();
#else
    // On Linux the limit is in bytes of the name as the file system gets it, so a multi-byte
    // character costs more than one unit.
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
    // Suffix and Ext are never shortened; only the stem gives way.
    if (EncodedSize(stem + Suffix + Ext) <= limit)
        return stem + Suffix + Ext;
    // Cut between user-perceived characters, never inside one (nor inside a surrogate pair).
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, stem);
    // Starting at the end, each step moves to the previous grapheme boundary; with a 255-byte
    // limit, a 300-letter ASCII stem and 8 bytes of suffix and extension, the cut stops at 247.
    boundaries.toEnd();
    qsizetype cut = stem.size();
    while (cut > 0 && EncodedSize(stem.left(cut) + Suffix + Ext) > limit) {
        const qsizetype previous = boundaries.toPreviousBoundary();
        cut = previous < 0 ? 0 : previous;
    }
    // When even an empty stem does not fit, the result is Suffix plus Ext as given.
    return stem.left(cut) + Suffix + Ext;
}

bool StripByteOrderMark(QByteArray& Bytes)
{
    // Returns whether a mark was there, so the caller can keep the encoding on write.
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

QString IncludeTrailingPathDelimiter(const QString& Folder)
{
    // A missing delimiter is always added as '/', even on Windows; an empty Folder becomes "/".
    if (Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QDir::separator()))
        return Folder;
    return Folder + QLatin1Char('/');
}

bool FindProxyAccount(QStringView Proxy, TProxyAccountSpan& Span)
{
    const qsizetype scheme = Proxy.indexOf(QLatin1String("://"));
    Span.From = scheme < 0 ? 0 : scheme + 3;
    // The last '@' ends the account, so an '@' in the password stays inside it; no '@' after the
    // scheme means no account and false.
    Span.At = Proxy.lastIndexOf(QLatin1Char('@'));
    if (Span.At < Span.From)
        return false;
    Span.Colon = Proxy.left(Span.At).indexOf(QLatin1Char(':'), Span.From);
    return true;
}
