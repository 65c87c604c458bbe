#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Drives the fake engine (tests/fixtures/fake-engine) of one test: a fresh folder, the control
// file named by FAKE_ENGINE_CONTROL for as long as the object lives, and the log of the calls.
class TFakeEngine {
public:
    TFakeEngine();
    ~TFakeEngine();
    TFakeEngine(const TFakeEngine&) = delete;
    TFakeEngine& operator=(const TFakeEngine&) = delete;

    // The engine executable.
    static QString Path();
    // A link named "ffmpeg" to it, which makes it answer as ffmpeg.
    QString FFmpegPath() const;
    QString Folder() const { return FFolder; }

    // Rules in the control file's format (see the README beside the engine); calls are logged.
    void SetControl(const QString& Rules);
    // The arguments of every call so far, in order: the command line alone. The version queries
    // ("--ignore-config --version"), which a main window makes when it starts, are left out.
    QList<QStringList> Calls() const;
    // How many version queries were made so far.
    int VersionQueries() const;

    // Lines of a flat listing (--flat-playlist -j) of a channel named "The channel" that lists
    // the videos Ids, in order: each a link to https://site.example/watch?v=<id>, titled "Video <id>".
    static QByteArray FlatListing(const QStringList& Ids);

    // The links of every batch file a call read (-j -a FILE), in order.
    QList<QStringList> Batches() const;

    // A config file that a call read (--config-locations or --config-location).
    struct TConfigRead {
        QString Path; // absolute
        int Mode;     // permission bits when it was read
        QStringList Options;
    };
    // Every config file read so far, in order.
    QList<TConfigRead> ConfigReads() const;

    // A cookies file a call read (--cookies), and then wrote back as the engine does.
    struct TCookiesRead {
        QString Path; // absolute
        int Mode;     // permission bits when it was read
        QByteArray Content;
    };
    // Every cookies file read so far, in order.
    QList<TCookiesRead> CookiesReads() const;

private:
    // The entries of a log the engine writes: fields separated by \x1f, entries ended by \x1e.
    QList<QStringList> Records(const QString& LogName) const;

    QString FFolder;
};
