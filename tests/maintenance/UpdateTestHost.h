#pragma once

#include "base/Utils.Progress.h"
#include "maintenance/Manager.EngineUpdateHost.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The progress dialog as the update checks meet it, recording what they show. AbortWhen, when set,
// is asked at every poll and raises the abort flag as the Abort button would.
class TRecordingProgress : public IProgress {
public:
    QStringList Texts; // every caption and progress text, in order
    QList<bool> AbortAllowed;
    QList<int> Positions;
    bool Visible = false;
    std::function<bool()> AbortWhen;

    void ShowProgress(bool Show, const QString& Text, bool Allowed, TBarStyle Style) override
    {
        Visible = Show;
        FStyle = Show ? Style : TBarStyle::Normal;
        if (Show) {
            Texts.append(Text);
            AbortAllowed.append(Allowed);
        }
    }
    void SetProgress(int Position, int Maximum) override
    {
        if (Maximum == 100 && (Positions.isEmpty() || Positions.last() != Position))
            Positions.append(Position);
    }
    void SetProgressText(const QString& Text) override { Texts.append(Text); }
    void SetProgressStyle(TBarStyle Style) override { FStyle = Style; }
    bool IsProgressVisible() const override { return Visible; }
    bool AbortCurrentProgress() const override
    {
        if (!FAbort && AbortWhen && AbortWhen())
            FAbort = true;
        return FAbort;
    }
    void SetAbortCurrentProgress(bool Value) override { FAbort = Value; }
    TBarStyle Style() const { return FStyle; }

private:
    mutable bool FAbort = false;
    TBarStyle FStyle = TBarStyle::Normal;
};

// The main window as the engine update meets it: the progress dialog, the log list and the paths
// of the two engines.
class TRecordingEngineHost : public IEngineUpdateHost {
public:
    TRecordingProgress ProgressDialog;
    QList<QPair<TLogType, QString>> Logs;
    QString Paths[2];
    QStringList Installed; // paths handed to EngineInstalled
    QStringList Questions; // asked with Yes and No, in order
    QList<bool> Answers;   // given in order; No when none is left

    IProgress& Progress() override { return ProgressDialog; }
    void AddToLog(const QString& Msg, TLogType LogType) override { Logs.append({LogType, Msg}); }
    QString EnginePath(TEngine Engine) const override { return Paths[static_cast<int>(Engine)]; }
    void EngineInstalled(TEngine Engine, const QString& Path) override
    {
        Installed.append(Path);
        Paths[static_cast<int>(Engine)] = Path;
    }
    bool AskYesNo(const QString& Question) override
    {
        Questions.append(Question);
        return !Answers.isEmpty() && Answers.takeFirst();
    }

    QStringList Messages() const
    {
        QStringList messages;
        for (const auto& [type, msg] : Logs)
            messages.append(msg);
        return messages;
    }
    QStringList Errors() const
    {
        QStringList errors;
        for (const auto& [type, msg] : Logs)
            if (type == ltError)
                errors.append(msg);
        return errors;
    }
};
