#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QClipboard;
class TClipboardReadThread;

// Watches the clipboard for links copied in other programs: a text of one or several http or https
// lines is handed on once per copy, each link once. The program's own copies (its Copy Link, and
// any text copied from its windows, which leaves the clipboard the program's) are not. A text is
// never read past kMaxTextBytes: on X11 the watch reads the clipboard itself, off the main thread,
// and gives a larger text up before it is transferred.
class TClipboardWatch : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kMaxTextBytes = 1024 * 1024;
    static constexpr int kMaxLinks = 1000;
    // How long the program that holds the clipboard may take for each answer.
    static constexpr int kReadTimeoutMs = 3000;

    explicit TClipboardWatch(QClipboard& Clipboard, QObject* Parent = nullptr);
    ~TClipboardWatch() override;

    // Puts Text on the clipboard as the program's own copy, which the watch leaves alone.
    static void CopyOwnText(const QString& Text);
    // What the user pastes (Paste, Paste Playlist, Subscribe…): the clipboard's text now. The
    // program reads the clipboard here and in the watch's own reads, nowhere else.
    static QString PastedText();
    // Off: the clipboard is not read at all. Whatever it holds when the watch is turned on is no
    // new copy.
    void SetEnabled(bool Value);
    bool Enabled() const { return FEnabled; }

    // The lines of a copied or pasted text, trimmed, blank ones left out.
    static QStringList Lines(const QString& Text);
    // The links of a copied text: its http and https lines, each once, in order; none when any
    // other line is there (blank lines aside).
    static QStringList LinksOf(const QString& Text);

signals:
    void LinksCopied(const QStringList& Links);
    // A copy was left alone for a reason the user should know (too large, too many links).
    void Refused(const QString& Note);

private:
    void ClipboardChanged();
    void StartRead();
    void ReadEnded();
    void TakeText(const QString& Text);

    QClipboard& FClipboard;
    bool FEnabled = false;
    // The X clipboard is read over a connection of the watch's own.
    bool FX11 = false;
    std::unique_ptr<TClipboardReadThread> FRead;
    // The clipboard changed again while it was being read.
    bool FReadAgain = false;
    // The text handed on last: a change that brings it again is the same copy.
    QString FLastText;
};
