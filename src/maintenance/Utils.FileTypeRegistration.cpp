#include "maintenance/Utils.FileTypeRegistration.h"

#include "base/Utils.AtomicFile.h"
#include "base/Utils.Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#ifdef Q_OS_WIN
#include <QSettings>
#include <shlobj.h>
#endif

namespace {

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
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XmlEscaped(const QString& Text)
{
    return Text.toHtmlEscaped();
}

bool WriteTextFile(const QString& Path, const QString& Text)
{
    QString error;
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
    if (in.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    in.close();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QString section = QStringLiteral("[Default Applications]");
    const QString entry = MimeType + QLatin1Char('=') + DesktopId + QLatin1Char(';');
    qsizetype sectionLine = -1;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == section)
            sectionLine = i;
    if (sectionLine < 0) {
        lines << section << entry;
    } else {
        qsizetype end = sectionLine + 1;
        bool replaced = false;
        for (; end < lines.size() && !lines[end].trimmed().startsWith(QLatin1Char('[')); ++end) {
            if (lines[end].section(QLatin1Char('='), 0, 0).trimmed() == MimeType) {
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
    for (qsizetype i = 0; i < Exec.size(); ++i) {
        if (Exec[i] == QLatin1Char('\\') && i + 1 < Exec.size()) {
            const QChar next = Exec[++i];
            value += next == QLatin1Char('s') ? QChar(QLatin1Char(' ')) : next;
        } else {
            value += Exec[i];
        }
    }
    QString program;
    qsizetype i = 0;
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
    return program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
}

bool MimePackageDefines(const QString& Path, const QString& MimeType)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A broken file ends the loop through an Invalid token.
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("mime-type") &&
            xml.attributes().value(QLatin1String("type")) == MimeType)
            return true;
    return false;
}
#endif

} // namespace

bool IsFileTypeRegisteredBySystem(const QString& MimeType, const QString& ExePath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(MimeType);
    Q_UNUSED(ExePath);
    return false;
#else
    const QString self = QFileInfo(ExePath).canonicalFilePath();
    if (self.isEmpty())
        return false;
    // The user's own folder comes first and shadows an entry of the same name in the system's
    // folders, as it does for the desktop; only the system's folders can hold the registration.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QSet<QString> seenIds;
    bool entry = false;
    bool package = false;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const bool system = QFileInfo(folder).absoluteFilePath() != QFileInfo(userData).absoluteFilePath();
        const QDir applications(folder + QStringLiteral("/applications"));
        for (const QString& id : applications.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
            if (!system || entry)
                continue;
            const QHash<QString, QString> keys = ReadDesktopEntry(applications.filePath(id));
            if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
                keys.value(QStringLiteral("Hidden")) == QLatin1String("true") ||
                !keys.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(MimeType))
                continue;
            const QString program = DesktopExecProgram(keys.value(QStringLiteral("Exec")));
            entry = !program.isEmpty() && QFileInfo(program).canonicalFilePath() == self;
        }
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
    classes.setValue(QStringLiteral(".") + Ext + QStringLiteral("/."), ClassName);
    classes.setValue(ClassName + QStringLiteral("/."), Description);
    classes.setValue(ClassName + QStringLiteral("/DefaultIcon/."), exe);
    classes.setValue(ClassName + QStringLiteral("/shell/open/command/."),
                     QLatin1Char('"') + exe + QStringLiteral("\" \"%1\""));
    classes.sync();
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
#else
    // The desktop's equivalent of the per-user class registration: a shared-mime-info package
    // that maps the extension to a type, and a desktop entry that opens that type.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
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
    WriteTextFile(dataHome + QStringLiteral("/mime/packages/") + ClassName + QStringLiteral(".xml"), mimeXml);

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

    RunIfPresent(QStringLiteral("update-mime-database"), {dataHome + QStringLiteral("/mime")});
    RunIfPresent(QStringLiteral("update-desktop-database"), {dataHome + QStringLiteral("/applications")});
#endif
    return true;
}

bool RegisterExportFileType()
{
    return RegisterFileType(QStringLiteral("nvf"), QStringLiteral("NYDFile"), QCoreApplication::applicationFilePath(),
                            QStringLiteral("NorvanYoutubeDownload Export File"));
}
