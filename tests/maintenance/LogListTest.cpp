#include "base/Utils.Logger.h"
#include "maintenance/Manager.LogList.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// What the list announced, in order.
struct TSignals {
    explicit TSignals(TLogList& Logs)
    {
        QObject::connect(&Logs, &TLogList::Appended, [this](qsizetype Index) { Appended.append(Index); });
        QObject::connect(&Logs, &TLogList::Cleared, [this]() { ++Cleared; });
    }
    QList<qsizetype> Appended;
    int Cleared = 0;
};

TEST(LogList, AppendsStampedEntriesInOrderAndReportsEachOne)
{
    TLogList logs;
    const TSignals heard(logs);

    const QDateTime before = QDateTime::currentDateTime();
    logs.Add(QStringLiteral("Added video."), ltInfo);
    logs.Add(QStringLiteral("Unable to extract title. https://example.org/v"), ltError);
    logs.Add(QStringLiteral("Skipped: file exists."), ltWarning);
    const QDateTime after = QDateTime::currentDateTime();

    ASSERT_EQ(logs.Count(), 3);
    EXPECT_EQ(logs.Items().at(0).Msg, QStringLiteral("Added video."));
    EXPECT_EQ(logs.Items().at(1).Msg, QStringLiteral("Unable to extract title. https://example.org/v"));
    EXPECT_EQ(logs.Items().at(2).Msg, QStringLiteral("Skipped: file exists."));
    EXPECT_EQ(logs.Items().at(0).LogType, ltInfo);
    EXPECT_EQ(logs.Items().at(1).LogType, ltError);
    EXPECT_EQ(logs.Items().at(2).LogType, ltWarning);
    for (const TLogItem& item : logs.Items()) {
        EXPECT_GE(item.Date, before);
        EXPECT_LE(item.Date, after);
        EXPECT_EQ(item.Date.timeSpec(), Qt::LocalTime) << "entries carry the local time";
    }

    EXPECT_EQ(heard.Appended, QList<qsizetype>({0, 1, 2}));
    EXPECT_EQ(heard.Cleared, 0);
}

// The window shows the list and saves it where the user likes: it hides what the log file hides.
TEST(LogList, EntriesHideTheSecretsTheLogFileHides)
{
    TSecretMask mask;
    mask.AddPassword(QStringLiteral("s3cret"));
    TLogger::Instance().SetSecretMask(mask);
    TLogList logs;
    logs.Add(QStringLiteral("Unable to extract title. https://bob:pw@example.org/v s3cret"), ltError);
    TLogger::Instance().SetSecretMask(TSecretMask());
    EXPECT_EQ(logs.Items().at(0).Msg,
              QStringLiteral("Unable to extract title. https://bob:********@example.org/v ********"));
}

TEST(LogList, ClearEmptiesTheListAndSaysSoOnce)
{
    TLogList logs;
    logs.Add(QStringLiteral("one"), ltInfo);
    logs.Add(QStringLiteral("two"), ltError);
    const TSignals heard(logs);

    logs.Clear();
    EXPECT_EQ(logs.Count(), 0);
    EXPECT_TRUE(logs.Items().isEmpty());
    EXPECT_EQ(heard.Cleared, 1);

    // The list goes on from an empty start.
    logs.Add(QStringLiteral("three"), ltWarning);
    EXPECT_EQ(heard.Appended, QList<qsizetype>({0}));
    EXPECT_EQ(logs.Items().at(0).Msg, QStringLiteral("three"));
}

} // namespace
