#pragma once

// What the tests of the kept list share: a list as the window holds it, a store over it, and the
// reading of what the store kept.
#include "common/KeptListContent.h"
#include "common/TestEnvironment.h"
#include "common/WaitFor.h"
#include "maintenance/Exim.Records.h"
#include "maintenance/Types.EximData.h"
#include "model/DataAccess.SqliteConnection.h"
#include "model/Types.VideoInfo.h"
#include "videolist/Manager.KeptList.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

inline const QString kStub = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");

inline TKeptRowState Done(const QString& OutputFile)
{
    return {TKeptRowState::TKind::Done, QStringLiteral("Done"), OutputFile, 0, {}};
}

inline TKeptRowState Interrupted(const QString& Stub)
{
    return {TKeptRowState::TKind::Interrupted, QStringLiteral("Interrupted"), {}, 0, Stub};
}

// A list as the window holds it: videos with the state of their rows, known by serial numbers.
struct TRows {
    std::vector<std::unique_ptr<TVideoInfo>> Videos;
    std::vector<TKeptRowState> States;
    std::vector<QByteArray> Pictures;
    std::vector<quint64> Serials;
    quint64 LastSerial = 0;

    int Count() const { return static_cast<int>(Videos.size()); }
    void Add(const QString& Title, const TKeptRowState& State = {}, const QByteArray& Picture = {})
    {
        Videos.push_back(std::make_unique<TVideoInfo>());
        Videos.back()->SetTitle(Title);
        Videos.back()->SetUrl(QStringLiteral("http://127.0.0.1/watch?v=") + QString::number(LastSerial + 1));
        States.push_back(State);
        Pictures.push_back(Picture);
        Serials.push_back(++LastSerial);
    }
    // A kept row handed out by the store, as the window makes its row.
    quint64 Take(TEximData&& Record)
    {
        Videos.push_back(Record.TakeVideoInfo());
        States.push_back(Record.RowState().value_or(TKeptRowState()));
        Pictures.push_back(Record.ImageData());
        Serials.push_back(++LastSerial);
        return LastSerial;
    }
    void Remove(int Index)
    {
        const auto at = static_cast<size_t>(Index);
        Videos.erase(Videos.begin() + static_cast<qsizetype>(at));
        States.erase(States.begin() + static_cast<qsizetype>(at));
        Pictures.erase(Pictures.begin() + static_cast<qsizetype>(at));
        Serials.erase(Serials.begin() + static_cast<qsizetype>(at));
    }
    void Clear()
    {
        Videos.clear();
        States.clear();
        Pictures.clear();
        Serials.clear();
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const auto& video : Videos)
            titles.append(video->Title());
        return titles;
    }
};

inline QStringList TitlesOf(const std::vector<TEximData>& Records)
{
    QStringList titles;
    for (const TEximData& record : Records)
        titles.append(record.VideoInfo()->Title());
    return titles;
}

// Runs statements on a database file with the library alone.
inline void ExecSql(const QString& Path, const QString& Sql)
{
    TSqliteConnection connection;
    connection.Open(Path);
    connection.Exec(Sql);
}

class KeptList : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = TTestEnvironment::NewFolder(QStringLiteral("kept")) + QLatin1Char('/');
        FPath = FFolder + QStringLiteral("list.db");
    }

    std::unique_ptr<TKeptList> NewStore()
    {
        return std::make_unique<TKeptList>(
            FFolder, [this] { return FRows.Count(); },
            [this](int Index) { return FRows.Serials[static_cast<size_t>(Index)]; },
            [this](int Index) {
                if (FOnRowAt)
                    FOnRowAt();
                const auto i = static_cast<size_t>(Index);
                TKeptList::TRow row{TEximData(FRows.Pictures[i], {}, *FRows.Videos[i]), QString()};
                row.Data.SetRowState(FRows.States[i]);
                return row;
            });
    }

    // Count rows "video 0", "video 1" … in the list, kept by a store that ended since.
    void Keep(int Count)
    {
        for (int i = 0; i < Count; ++i)
            FRows.Add(QStringLiteral("video %1").arg(i));
        auto store = NewStore();
        SaveAndWait(*store);
    }

    // Tells the store of a change and waits until the database holds it.
    void SaveAndWait(TKeptList& Store, int ChangedRow = -1)
    {
        const int before = Store.SaveCount();
        if (ChangedRow < 0)
            Store.ListChanged();
        else
            Store.RowChanged(ChangedRow);
        ASSERT_TRUE(WaitFor([&] { return !Store.Busy() && Store.SaveCount() > before; }, 20000));
        ASSERT_EQ(Store.LastError(), QString());
    }

    // Opens the kept list as the program starts and takes its rows into FRows (cleared first);
    // what the user would be told.
    QString Restore(TKeptList& Store, const std::function<void()>& AfterFirstPage = {})
    {
        FRows.Clear();
        QString notice;
        Store.Open(notice);
        bool ended = false;
        QObject::connect(&Store, &TKeptList::RestoreEnded, [&](const QString& Notice) {
            ended = true;
            notice += Notice;
        });
        bool posted = false;
        Store.Restore([&](TEximData&& Record) {
            // Once the first page is in, between it and the next.
            if (AfterFirstPage && !posted) {
                posted = true;
                QTimer::singleShot(0, AfterFirstPage);
            }
            return FRows.Take(std::move(Record));
        });
        EXPECT_TRUE(WaitFor([&] { return ended; }, 60000));
        return notice;
    }

    TKeptListContent Content() const { return TKeptListContent::Read(FFolder); }

    // Every file of the per-user folder gone, for the next case of a table.
    void EmptyFolder() const
    {
        for (const QString& name : QDir(FFolder).entryList(QDir::Files))
            QFile::remove(FFolder + name);
    }

    QStringList AsideFiles() const { return QDir(FFolder).entryList({QStringLiteral("list.*.broken-*")}, QDir::Files); }

    QString FFolder;
    QString FPath;
    TRows FRows;
    // Runs whenever a save asks for a row's entries, as it prepares them.
    std::function<void()> FOnRowAt;
};
