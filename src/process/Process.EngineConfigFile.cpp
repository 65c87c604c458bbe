#include "process/Process.EngineConfigFile.h"

#include "base/Utils.Logger.h"
#include "base/Utils.Methods.h"
#include "commandline/Commandline.Arguments.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// A browser's cookies of many years stay far below it; a device or a wrong file would not.
constexpr qint64 kMaxCookiesFileSize = 64 * 1024 * 1024;

} // namespace

namespace {

// Values shorter than this are flags and counters ("1", "yes"), no one's session: hiding them
// would wipe out ordinary words of the transcripts.
constexpr qsizetype kShortestSecretCookie = 8;

// The values of a cookies file in the Netscape format: seven fields a line, separated by tabs, the
// value last; "#HttpOnly_" lines are cookies too.
QList<std::pair<QString, QString>> CookieValues(const QByteArray& Content)
{
    QList<std::pair<QString, QString>> cookies;
    for (QByteArray line : Content.split('\n')) {
        if (line.startsWith("#HttpOnly_"))
            line.remove(0, int(qstrlen("#HttpOnly_")));
        else if (line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 7)
            continue;
        const QString value = QString::fromUtf8(fields[6]).trimmed();
        if (value.size() >= kShortestSecretCookie)
            cookies.append({QString::fromUtf8(fields[0]).toLower(), value});
    }
    return cookies;
}

// "www.example.com" and ".example.com" are of one site: "example.com".
QString Site(QString Host)
{
    while (Host.startsWith(QLatin1Char('.')))
        Host.remove(0, 1);
    const QStringList labels = Host.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return labels.mid(qMax<qsizetype>(0, labels.size() - 2)).join(QLatin1Char('.'));
}

} // namespace

bool TEngineConfigFile::Create(const QString& Path, const QStringList& Options, QString& ErrorMsg)
{
    Remove();
    ErrorMsg.clear();
    FCookies.clear();
    QStringList options = Options;
    const qsizetype cookies = options.indexOf(QStringLiteral("--cookies"));
    if (cookies >= 0 && cookies + 1 < options.size()) {
        QFile source(options[cookies + 1]);
        if (!source.open(QIODevice::ReadOnly)) {
            ErrorMsg = QString::fromUtf8(kCookiesUnreadable).arg(source.fileName(), source.errorString());
            return false;
        }
        const QByteArray content = source.read(kMaxCookiesFileSize + 1);
        if (source.error() != QFileDevice::NoError || content.size() > kMaxCookiesFileSize) {
            ErrorMsg =
                QString::fromUtf8(kCookiesUnreadable)
                    .arg(source.fileName(), content.size() > kMaxCookiesFileSize ? QString::fromUtf8(kCookiesTooLarge)
                                                                                 : source.errorString());
            return false;
        }
        // A name of its own, which no download keeps over a restart.
        const QString name = CreateGuidStr() + QStringLiteral(".cookies.txt");
        if (!WriteNew(IncludeTrailingPathDelimiter(QFileInfo(Path).path()) + name, content, FCookiesCopyPath, ErrorMsg))
            return false;
        options[cookies + 1] = name;
        FCookies = CookieValues(content);
    }
    if (!WriteNew(Path, EngineConfigText(options).toUtf8(), FPath, ErrorMsg)) {
        Remove();
        return false;
    }
    return true;
}

bool TEngineConfigFile::CreateWithText(const QString& Path, const QByteArray& Text, QString& ErrorMsg)
{
    Remove();
    ErrorMsg.clear();
    return WriteNew(Path, Text, FPath, ErrorMsg);
}

bool TEngineConfigFile::WriteNew(const QString& Path, const QByteArray& Text, QString& Created, QString& ErrorMsg)
{
    QFile file(Path);
    // Created with its final permissions, so no other user can open it in between; a file that
    // is already there (planted or left over) is not written into.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        ErrorMsg = QString::fromUtf8(kCannotCreate).arg(Path, file.errorString());
        return false;
    }
    Created = Path;
    if (file.write(Text) != Text.size() || !file.flush()) {
        ErrorMsg = QString::fromUtf8(kCannotWrite).arg(Path, file.errorString());
        file.close();
        Delete(Created);
        return false;
    }
    file.close();
    return true;
}

void TEngineConfigFile::Remove()
{
    Delete(FPath);
    Delete(FCookiesCopyPath);
}

void TEngineConfigFile::Delete(QString& Path)
{
    if (Path.isEmpty())
        return;
    QFile file(Path);
    if (!file.remove() && file.exists())
        LogException(QStringLiteral("TEngineConfigFile.Remove"),
                     QStringLiteral("Cannot delete \"%1\". %2").arg(Path, file.errorString()));
    Path.clear();
}

TSecretMask TEngineConfigFile::CookieMask(const QString& Link) const
{
    TSecretMask mask;
    const QString site = Site(QUrl(Link).host());
    if (site.isEmpty())
        return mask;
    for (const auto& [domain, value] : FCookies)
        if (Site(domain) == site)
            mask.AddPassword(value);
    return mask;
}
