#pragma once

#include "model/Types.Subscription.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The file of subscriptions the user exports and imports: one small JSON object, versioned,
//
//   {"kind": "norvan-subscriptions", "version": 1,
//    "subscriptions": [{"link": ..., "title": ..., "presetId": ..., "intervalMinutes": ...,
//                       "downloadAtOnce": ..., "livestreams": ..., "shorts": ..., "newestLast": ...}]}
//
// written in ASCII (other characters escaped), indented, replaced as a whole. It holds what the
// user chose, not what the looks saw: an imported subscription starts from the moment it is first
// looked at. A file from outside is read within limits: its size, the values and depth of its
// JSON, the number of subscriptions and the length of each text; a file that breaks one, is no
// such file or comes from a newer version is refused whole, and an entry that is no subscription
// (no web link, a value of the wrong kind) is left out and named.
class TSubscriptionsFile {
public:
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxSubscriptions = 1000;
    static constexpr int kMaxDepth = 8;
    static constexpr qint64 kMaxJsonValues = 100000;
    static constexpr qsizetype kMaxTitleChars = 1024;
    static constexpr qsizetype kMaxPresetIdChars = 256;

    // False with the reason when it cannot be written; an older file stays then.
    static bool Write(const QString& FilePath, const std::vector<TSubscription>& Subscriptions, QString& ErrorMsg);
    // The subscriptions of the file, in its order. False with the reason when it is refused whole;
    // true with Notice naming the entries left out, empty when none was.
    static bool Read(const QString& FilePath, std::vector<TSubscription>& Subscriptions, QString& ErrorMsg,
                     QString& Notice);
    // The same for the file's bytes.
    static bool Parse(const QByteArray& Bytes, std::vector<TSubscription>& Subscriptions, QString& ErrorMsg,
                      QString& Notice);
    // The file's bytes for Subscriptions.
    static QByteArray Text(const std::vector<TSubscription>& Subscriptions);
};
