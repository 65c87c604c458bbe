#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the engine says of itself and of what it runs on in the header of a verbose run (-v):
// yt-dlp prints it as "[debug] ..." lines before it does anything else. youtube-dl prints fewer of
// them; what is not printed stays empty.
struct TEngineHeader {
    // "2023.03.04"; its channel "stable", "nightly" or "master" where the engine names one, and
    // how it was installed ("pip", "debian*", "zip").
    QString Version;
    QString Channel;
    QString Origin;
    // "3.11.2"
    QString Python;
    // Empty when the engine found none.
    QString Ffmpeg;
    QString Ffprobe;
    // As the engine lists them: "deno-2.4.5", "node-20.19.2 (unsupported)"; empty for "none" and
    // for an engine that lists no runtimes at all (RuntimesListed).
    QStringList Runtimes;
    bool RuntimesListed = false;
    // The optional Python libraries it found, "name-version".
    QStringList Libraries;
    // Its network back ends ("urllib, requests, curl_cffi"); curl_cffi is what impersonates.
    QStringList RequestHandlers;
    // Proof-of-origin token providers where the engine reports them: "bgutil:http-1.2.2 (external)".
    QStringList TokenProviders;

    // The run's lines, any order; the rest of its output is passed over.
    static TEngineHeader Read(const QStringList& Lines);
    // Runs the engine at EnginePath verbosely on an empty link, which asks no site anything, and
    // reads its header; ErrorMsg says why when the run gave none (its version stays empty).
    // JsRuntime: the --js-runtimes value the downloads are given ("deno:/path"), empty for none.
    static TEngineHeader Probe(const QString& EnginePath, const QString& JsRuntime, QString& ErrorMsg);

    // The day the version was released, for versions that are dates (both engines number them so);
    // invalid otherwise.
    QDate Released() const;
    // The challenge solver component's version ("0.3.1" of yt_dlp_ejs); empty without one.
    QString ChallengeSolver() const;
    // Whether the engine can impersonate a browser (it has curl_cffi).
    bool CanImpersonate() const;
    // The runtimes the engine itself calls too old or otherwise unusable.
    QStringList UnsupportedRuntimes() const;
};
