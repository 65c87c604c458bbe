/*
 * Turns clipboard changes into lists of links. Each change is first filtered: the watch must be
 * on, the program must not own the clipboard, and the copy must not carry the own-copy marker. The
 * text is then fetched either from Qt directly or, on X11 with the helper available, by a reader
 * thread. TakeText then applies the link rules, the repeated-copy check and the link limit before
 * emitting. Only one reader runs at a time, and a change during a read sets FReadAgain, so the
 * finished result is dropped and a fresh read starts.
 */
#include "shell/Manager.ClipboardWatch.h"

#include "base/Utils.Logger.h"
#include "base/Utils.X11Clipboard.h"
#include "shell/Threads.ClipboardRead.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

// Marks the program's own copies; other programs neither know nor keep it.
const QString kOwnFormat = QStringLiteral("application/x-norvan-own-copy");

} // namespace

TClipboardWatch::TClipboardWatch(QClipboard& Clipboard, QObject* Parent)
    : QObject(Parent)
    , FClipboard(Clipboard)
    , FX11(QGuiApplication::platformName() == QLatin1String("xcb") && TX11Clipboard::Available())
{
    connect(&FClipboard, &QClipboard::dataChanged, this, &TClipboardWatch::ClipboardChanged);
}

TClipboardWatch::~TClipboardWatch() = default;

void TClipboardWatch::CopyOwnText(const QString& Text)
{
    auto* data = new QMimeData();
    data->setText(Text);
    // Only the format's presence is checked, not this value.
    data->setData(kOwnFormat, QByteArray("1"));
    // The clipboard owns the data from here on.
    QGuiApplication::clipboard()->setMimeData(data);
}

QString TClipboardWatch::PastedText()
{
    return QGuiApplication::clipboard()->text();
}

void TClipboardWatch::SetEnabled(bool Value)
{
    FEnabled = Value;
    // A read still running when the watch flips starts no follow-up read.
    FReadAgain = false;
}

QStringList TClipboardWatch::Lines(const QString& Text)
{
    // Putting "\r\n" first makes a Windows line end count as one break.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines;
    for (const QStringView line : QStringView(Text).split(lineEnd)) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    return lines;
}

QStringList TClipboardWatch::LinksOf(const QString& Text)
{
    static const QRegularExpression link(QStringLiteral("^https?://\\S+$"), QRegularExpression::CaseInsensitiveOption);
    QStringList links;
    QSet<QString> seen;
    for (const QString& line : Lines(Text)) {
        if (!link.match(line).hasMatch() || QUrl(line, QUrl::StrictMode).host().isEmpty())
            return {};
        if (!seen.contains(line)) {
            seen.insert(line);
            links.append(line);
        }
    }
    return links;
}

void TClipboardWatch::ClipboardChanged()
{
    // The program's own copy, or a text copied from one of its windows.
    if (!FEnabled || FClipboard.ownsClipboard())
        return;
    if (FX11) {
        StartRead();
        return;
    }
    const QMimeData* data = FClipboard.mimeData();
    if (!data || data->hasFormat(kOwnFormat) || !data->hasText())
        return;
    const QString text = data->text();
    // The size counted is the QString's length; the note shows 1048576 / 1048576 = 1 MB.
    if (text.size() > kMaxTextBytes) {
        emit Refused(tr("The clipboard holds more than %1 MB of text; it was not read for links.")
                         .arg(kMaxTextBytes / (1024 * 1024)));
        return;
    }
    TakeText(text);
}

void TClipboardWatch::StartRead()
{
    // A change during a read is only remembered, not queued, so several changes lead to at most
    // one more read.
    if (FRead) {
        FReadAgain = true;
        return;
    }
    FReadAgain = false;
    FRead = std::make_unique<TClipboardReadThread>(kMaxTextBytes, kReadTimeoutMs);
    connect(FRead.get(), &QThread::finished, this, &TClipboardWatch::ReadEnded);
    FRead->start();
}

void TClipboardWatch::ReadEnded()
{
    if (!FRead || FRead->IsRunning())
        return;
    // Moved out of FRead so that StartRead below sees no reader and can make a new one; the old
    // thread is destroyed when this function returns.
    const std::unique_ptr<TClipboardReadThread> read = std::move(FRead);
    read->wait();
    if (FReadAgain && FEnabled) {
        // A newer copy came meanwhile: this one is stale.
        StartRead();
        return;
    }
    // Copied in the program while the text was on its way.
    if (!FEnabled || FClipboard.ownsClipboard())
        return;
    switch (read->Result()) {
    case TX11Clipboard::TResult::Text: TakeText(QString::fromUtf8(read->Text())); break;
    case TX11Clipboard::TResult::TooLarge:
        emit Refused(tr("The clipboard holds more than %1 MB of text; it was not read for links.")
                         .arg(kMaxTextBytes / (1024 * 1024)));
        break;
    case TX11Clipboard::TResult::NoText: break;
    case TX11Clipboard::TResult::Failed:
        Log(QStringLiteral("TClipboardWatch.ReadEnded ") + read->ErrorMsg(), kLogWarning);
        break;
    }
}

void TClipboardWatch::TakeText(const QString& Text)
{
    const QStringList links = LinksOf(Text);
    // One copy may be told more than once (the clipboard, then its owner's change).
    if (links.isEmpty() || Text == FLastText)
        return;
    // Stored before the limit check, so a text with too many links is refused once, not on each
    // repeated notice.
    FLastText = Text;
    if (links.size() > kMaxLinks) {
        emit Refused(tr("The clipboard holds more than %n links; they were not added.", nullptr, kMaxLinks));
        return;
    }
    emit LinksCopied(links);
}
