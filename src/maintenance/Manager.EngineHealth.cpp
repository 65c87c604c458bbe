/*
 * Builds the lines of the engine health page as static functions over one TFacts snapshot. FactsOf
 * copies the settings and the probe's findings into it, but does not fill Link. Lines runs the
 * checks in page order. When the header has no version, only the engine, output folder, proxy (if
 * set) and cookies lines appear. OutputFolderLine, CookiesLine and ExistingPath read the file
 * system, while the other checks read only the facts. Report flattens any list of lines into
 * clipboard text, with the home folder and the user name masked.
 */
#include "maintenance/Manager.EngineHealth.h"

#include "base/Utils.Downloader.h"
#include "model/Types.Settings.h"
#include "process/Process.EngineErrors.h"
#include "process/Process.RowTexts.h"
#include "process/Process.SitePushback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QUrl>
#include <QVersionNumber>

using TLevel = THealthLine::TLevel;
using TFix = THealthLine::TFix;

namespace {

THealthLine Line(TLevel Level, const QString& Topic, const QString& Text, QList<TFix> Fixes = {})
{
    return THealthLine{Level, Topic, Text, std::move(Fixes)};
}

// The nearest path of Path that exists (the output folder may not be made yet); empty when none.
QString ExistingPath(QString Path)
{
    while (!Path.isEmpty() && !QFileInfo::exists(Path)) {
        const QString parent = QFileInfo(Path).path();
        if (parent == Path)
            return QString();
        Path = parent;
    }
    return Path;
}

} // namespace

TEngineHealth::TFacts TEngineHealth::FactsOf(const TSettings& Settings, const QString& EnginePath,
                                             const QString& HandedRuntime, const TProbed& Probed)
{
    TFacts facts;
    facts.EngineName = Settings.UseYoutubeDl ? QStringLiteral("youtube-dl") : QStringLiteral("yt-dlp");
    facts.EnginePath = EnginePath;
    facts.Header = Probed.Header;
    facts.RunError = Probed.RunError;
    facts.HandedRuntime = HandedRuntime;
    facts.Runtimes = Probed.Runtimes;
    facts.Proxy = Settings.Proxy;
    facts.ProxyError = Probed.ProxyError;
    facts.Nightly = Settings.NightlyEngine();
    facts.Today = QDate::currentDate();
    facts.OutputFolder = Settings.OutputFolderPath;
    facts.CookiesFile = Settings.CookiesFile;
    facts.CookiesBrowser = Settings.CookiesFromBrowser;
    return facts;
}

QList<THealthLine> TEngineHealth::Lines(const TFacts& Facts)
{
    QList<THealthLine> lines = {EngineLine(Facts)};
    const TEngineHeader& header = Facts.Header;
    if (!header.Version.isEmpty()) {
        if (!header.Python.isEmpty()) {
            // The engine's current releases run on Python 3.10 and newer.
            const bool supported = QVersionNumber::fromString(header.Python) >= QVersionNumber(3, 10);
            lines.append(Line(supported ? TLevel::Good : TLevel::Warning, tr("Python"),
                              supported
                                  ? header.Python
                                  : tr("%1: older than the engine's current releases run on").arg(header.Python)));
        }
        lines += RuntimeLines(Facts);
        lines.append(ToolLine(QStringLiteral("ffmpeg"), header.Ffmpeg));
        lines.append(ToolLine(QStringLiteral("ffprobe"), header.Ffprobe));
    }
    lines.append(OutputFolderLine(Facts.OutputFolder));
    if (!Facts.Proxy.trimmed().isEmpty())
        lines.append(ProxyLine(Facts));
    lines.append(CookiesLine(Facts));
    return lines;
}

THealthLine TEngineHealth::LinkTestLine(const QString& Title, int FormatCount, const QString& ErrorMsg,
                                        bool JsRuntimeFound)
{
    const QString topic = tr("Test with this link");
    if (ErrorMsg.isEmpty())
        return Line(TLevel::Good, topic,
                    tr("the engine reads it: \"%1\", %2 formats; a download would start").arg(Title).arg(FormatCount));
    const QString explained = TEngineErrors::Explain(ErrorMsg, JsRuntimeFound);
    const QString text = explained.isEmpty()
                             ? ErrorMsg
                             : TRowTexts::Shown(explained) + QStringLiteral(" (") + ErrorMsg + QLatin1Char(')');
    const TPushback sign = TSitePushback::Recognise(ErrorMsg);
    QList<TFix> fixes;
    // As the waiting queue's banner: a newer engine first where it is the likely fix, cookies always.
    if (sign != TPushback::None && TSitePushback::EngineBehind(sign))
        fixes.append(TFix::UpdateEngine);
    if (sign != TPushback::None)
        fixes.append(TFix::Cookies);
    else if (explained == TEngineErrors::kEngineOutdated)
        fixes.append(TFix::UpdateEngine);
    else if (explained == TEngineErrors::kSignIn)
        fixes.append(TFix::Cookies);
    return Line(TLevel::Bad, topic, text, fixes);
}

THealthLine TEngineHealth::EngineLine(const TFacts& Facts)
{
    const TEngineHeader& header = Facts.Header;
    if (header.Version.isEmpty())
        return Line(TLevel::Bad, tr("Download engine"),
                    tr("%1 at %2 did not say what it is: %3").arg(Facts.EngineName, Facts.EnginePath, Facts.RunError),
                    {TFix::UpdateEngine});
    const QString channel = header.Channel.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(header.Channel);
    QString text = QStringLiteral("%1 %2%3, %4").arg(Facts.EngineName, header.Version, channel, Facts.EnginePath);
    const QDate released = header.Released();
    // A release date that cannot be read counts as 0 days, so the engine is then shown as Good.
    // For example, 61 days gives a Warning and 181 days gives Bad.
    const qint64 days = released.isValid() ? released.daysTo(Facts.Today) : 0;
    if (days <= kOldDays)
        return Line(TLevel::Good, tr("Download engine"), text);
    const bool behind = days > kBehindDays;
    text +=
        QStringLiteral(" — ") + (behind ? tr("released on %1, more than half a year ago: the sites have changed since")
                                        : tr("released on %1, more than two months ago: an update may help"))
                                    .arg(QLocale().toString(released, QLocale::ShortFormat));
    QList<TFix> fixes = {TFix::UpdateEngine};
    // Nightly builds are offered only for yt-dlp, and only when the user is not on them already.
    if (Facts.EngineName == QLatin1String("yt-dlp") && !Facts.Nightly)
        fixes.append(TFix::Nightly);
    return Line(behind ? TLevel::Bad : TLevel::Warning, tr("Download engine"), text, fixes);
}

QList<THealthLine> TEngineHealth::RuntimeLines(const TFacts& Facts)
{
    const TEngineHeader& header = Facts.Header;
    QList<THealthLine> lines;
    // youtube-dl gets none of the runtime, solver, impersonation or token lines.
    if (Facts.EngineName != QLatin1String("yt-dlp"))
        return lines;
    const QString runtime = tr("JavaScript runtime");
    if (!header.RuntimesListed) {
        lines.append(
            Line(TLevel::Warning, runtime, tr("this engine release names none: update it"), {TFix::UpdateEngine}));
    } else if (header.Runtimes.isEmpty()) {
        lines.append(Line(TLevel::Warning, runtime, tr("none found: some sites' formats go missing without one"),
                          {TFix::InstallDeno}));
    } else {
        // The runtime is usable when at least one listed runtime is supported. For example, two
        // runtimes with one unsupported give 1 < 2, which is usable.
        const bool usable = header.UnsupportedRuntimes().size() < header.Runtimes.size();
        lines.append(Line(usable ? TLevel::Good : TLevel::Bad, runtime,
                          usable ? header.Runtimes.join(QStringLiteral(", "))
                                 : tr("%1: too old for the engine").arg(header.Runtimes.join(QStringLiteral(", "))),
                          usable ? QList<TFix>() : QList<TFix>{TFix::InstallDeno}));
    }
    // What the program hands over, and what else is there, for a user who wonders why not another.
    QStringList found;
    for (const TJsRuntime& other : Facts.Runtimes)
        found.append(other.Description());
    lines.append(Line(TLevel::Good, tr("Runtimes found"),
                      tr("handed to the engine: %1; on this computer: %2")
                          .arg(Facts.HandedRuntime.isEmpty() ? tr("none") : Facts.HandedRuntime,
                               found.isEmpty() ? tr("none") : found.join(QStringLiteral(", ")))));
    // The engines that name their runtimes solve the sites' challenges with a component of their own.
    if (header.RuntimesListed) {
        const QString solver = header.ChallengeSolver();
        lines.append(
            Line(solver.isEmpty() ? TLevel::Warning : TLevel::Good, tr("Challenge solver"),
                 solver.isEmpty() ? tr("not installed with this engine") : QStringLiteral("yt_dlp_ejs ") + solver,
                 solver.isEmpty() ? QList<TFix>{TFix::UpdateEngine} : QList<TFix>()));
    }
    lines.append(Line(header.CanImpersonate() ? TLevel::Good : TLevel::Warning, tr("Impersonation"),
                      header.CanImpersonate() ? tr("available")
                                              : tr("unavailable: sites that check the browser may refuse the engine")));
    // The token line is always Good: a missing provider is only mentioned.
    lines.append(Line(TLevel::Good, tr("Proof-of-origin tokens"),
                      header.TokenProviders.isEmpty() ? tr("no provider (few sites ask for one)")
                                                      : header.TokenProviders.join(QStringLiteral(", "))));
    return lines;
}

THealthLine TEngineHealth::ToolLine(const QString& Name, const QString& Version)
{
    if (Version.isEmpty())
        return Line(TLevel::Bad, Name, tr("not found: video and audio that come apart cannot be joined"));
    return Line(TLevel::Good, Name, Version);
}

THealthLine TEngineHealth::OutputFolderLine(const QString& Folder)
{
    const QString topic = tr("Output folder");
    // A file where a folder of the path should be can never become one.
    const QString existing = Folder.isEmpty() ? QString() : ExistingPath(Folder);
    const QFileInfo info(existing);
    // An empty folder, or a nearest existing path that is a file or is not writable, makes the
    // line Bad.
    if (existing.isEmpty() || !info.isDir() || !info.isWritable())
        return Line(TLevel::Bad, topic, tr("%1 cannot be written: choose another under Settings").arg(Folder));
    const qint64 free = QStorageInfo(existing).bytesAvailable();
    const QString text = tr("%1, %2 free").arg(Folder, QLocale().formattedDataSize(free));
    // Less than a gigabyte holds few videos.
    return Line(free >= 1024LL * 1024 * 1024 ? TLevel::Good : TLevel::Warning, topic, text);
}

THealthLine TEngineHealth::ProxyLine(const TFacts& Facts)
{
    // The account stays out of the page and the report.
    QString address;
    QString user;
    QString password;
    // Only the address that SplitProxy separates out is shown; the user and password are dropped
    // here.
    TDownloader::SplitProxy(Facts.Proxy, address, user, password);
    if (Facts.ProxyError.isEmpty())
        return Line(TLevel::Good, tr("Proxy"), tr("%1 answers").arg(address));
    return Line(TLevel::Bad, tr("Proxy"), tr("%1 cannot be reached: %2").arg(address, Facts.ProxyError));
}

THealthLine TEngineHealth::CookiesLine(const TFacts& Facts)
{
    const QString topic = tr("Cookies");
    // Browser cookies take precedence over a cookies file and are not inspected.
    if (!Facts.CookiesBrowser.isEmpty())
        return Line(TLevel::Good, topic, tr("from the browser %1").arg(Facts.CookiesBrowser));
    if (Facts.CookiesFile.isEmpty())
        return Line(TLevel::Good, topic, tr("none chosen (sites that want you signed in will refuse)"));
    QFile file(Facts.CookiesFile);
    if (!file.open(QIODevice::ReadOnly))
        return Line(TLevel::Bad, topic, tr("%1 cannot be read").arg(Facts.CookiesFile), {TFix::Cookies});
    // The Netscape format: seven fields a line separated by tabs, the expiry fifth (0 for a
    // session's cookie); only the count and the times are read, never a value.
    // The site of the link: its cookies are those of its host and of the domains above it.
    const QByteArray host = QUrl(Facts.Link).host().toLower().toUtf8();
    int count = 0;
    int expired = 0;
    int siteCount = 0;
    int siteExpired = 0;
    const qint64 now = Facts.Today.startOfDay().toSecsSinceEpoch();
    // At most 100000 cookies are counted, and each readLine takes at most 64 KiB.
    while (!file.atEnd() && count < 100000) {
        const QByteArray line = file.readLine(64 * 1024).trimmed();
        const bool httpOnly = line.startsWith("#HttpOnly_");
        // "#HttpOnly_" lines are cookies, and the domain follows the 10-character prefix. All
        // other lines starting with '#' are comments.
        if (line.isEmpty() || (line.startsWith('#') && !httpOnly))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 7)
            continue;
        ++count;
        const qint64 expiry = fields[4].toLongLong();
        // Expiry 0 marks a session cookie, and a field that fails to parse also reads as 0, so
        // neither counts as expired.
        const bool gone = expiry > 0 && expiry < now;
        if (gone)
            ++expired;
        QByteArray domain = fields[0].mid(httpOnly ? 10 : 0).toLower();
        if (domain.startsWith('.'))
            domain.remove(0, 1);
        if (!host.isEmpty() && !domain.isEmpty() && (host == domain || host.endsWith('.' + domain))) {
            ++siteCount;
            if (gone)
                ++siteExpired;
        }
    }
    QString text = tr("%1: %2 cookies, %3 of them expired").arg(Facts.CookiesFile).arg(count).arg(expired);
    // The file as a whole is Bad with no cookies or with all of them expired, and a Warning with
    // some expired.
    TLevel level = count == 0 || expired == count ? TLevel::Bad : expired > 0 ? TLevel::Warning : TLevel::Good;
    if (!host.isEmpty()) {
        // For the site that failed only its own cookies count.
        text += QStringLiteral("; ") +
                tr("%1 for %2, %3 of them expired").arg(siteCount).arg(QString::fromUtf8(host)).arg(siteExpired);
        // When a link's host is known, its own counts replace the whole file's verdict.
        level = siteCount == 0 || siteExpired == siteCount ? TLevel::Bad
                : siteExpired > 0                          ? TLevel::Warning
                                                           : TLevel::Good;
    }
    return Line(level, topic, text, level == TLevel::Good ? QList<TFix>() : QList<TFix>{TFix::Cookies});
}

QString TEngineHealth::Report(const QList<THealthLine>& Lines, const QString& Home, const QString& UserName)
{
    QStringList report;
    for (const THealthLine& line : Lines) {
        const char* mark = line.Level == TLevel::Good ? "[ok]" : line.Level == TLevel::Warning ? "[!]" : "[x]";
        report.append(QStringLiteral("%1 %2: %3").arg(QLatin1String(mark), line.Topic, line.Text));
    }
    QString text = report.join(QLatin1Char('\n'));
    // The home folder, and with it the user's name, stays out: "~" where a path begins with it,
    // "<user>" for the name as a folder elsewhere (a mounted drive's).
    static const QString pathEnd = QStringLiteral("(?=/|\\s|,|$)");
    const QString home = QDir::cleanPath(Home);
    // A home of "/" is not replaced. The lookahead stops a match inside a longer name, such as
    // "/home/ann" within "/home/anna".
    if (home.size() > 1)
        text.replace(
            QRegularExpression(QRegularExpression::escape(home) + pathEnd, QRegularExpression::MultilineOption),
            QStringLiteral("~"));
    // Only names of three or more characters are replaced, and only right after a "/". For
    // example, "/media/ann/disk" becomes "/media/<user>/disk". The home folder was already turned
    // into "~" above.
    if (UserName.size() >= 3)
        text.replace(QRegularExpression(QStringLiteral("(?<=/)") + QRegularExpression::escape(UserName) + pathEnd,
                                        QRegularExpression::MultilineOption),
                     QStringLiteral("<user>"));
    return text;
}
