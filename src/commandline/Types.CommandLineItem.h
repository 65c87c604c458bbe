#pragma once

#include "base/Types.Enums.h"
#include "base/Utils.SecretMask.h"

#include <QString>
#include <QStringList>

// One command step of a download: which program runs with which argument text, and what the
// step leaves behind.
struct TCommandLineItem {
    TBackend Backend = bkyoutubedl;
    // The argument text without the program path; begins with a blank.
    QString Cmd;
    // The folder the step runs in; empty for the program's own. An engine step runs in the
    // temporary folder and names its files relative to it: the engine expands "$NAME", "%(field)s"
    // (on Windows also "%NAME%") and a leading "~" in the paths it is given.
    QString WorkingFolder;
    // Only on an engine step with an account or a proxy: the engine's private config file that
    // Cmd names (relative to WorkingFolder) and the options it holds. The download process
    // creates it right before the step and deletes it when the step ends.
    QString ConfigFilePath;
    QStringList ConfigOptions;
    // Cmd as logs and transcripts show it: the account and proxy where Cmd names the config
    // file, passwords masked.
    QString ShownCmd;
    QString FileToDeleteAfter;
    // Only on an engine step: the file it writes. A step that ends well without it downloaded
    // nothing (the engine skipped the video as the user's options told it to).
    QString OutputFilePath;
    // Container of the file the step writes.
    TTempOutputFormat TempOutputFormat = tofNone;
    // Status text shown in the row while the step runs.
    QString InfoStr;
    // Only on an engine step that loads the information run's answer (--load-info-json): the
    // answer's file, and the step as it reads the link again instead (and keeps its new answer
    // there, where the engine can), for when the answer is gone, stale or refused.
    QString InfoJsonPath;
    QString LookAgainCmd;
    QString LookAgainShownCmd;
    // Only on an engine step: the video's link, whether Cmd names it or loads its answer.
    QString Link;
    // Only on a step that downloads a subtitle: the WebVTT file the engine writes ...
    QString TempSubtitleFilePath;
    // ... and the file the download process makes from it after the step.
    QString SubtitleFilePath;

    // Every step is built from a reset one.
    void Reset();

    // The argument text as logs, transcripts and "Show the command" show it. The engine's
    // spellings of its secret options apply to the engine's steps alone: ffmpeg's "-preset" is no
    // "-p" with a password.
    QString Shown() const;
    // What the step's own arguments hide in what it prints (the engine echoes them).
    TSecretMask SecretMask() const;
};
