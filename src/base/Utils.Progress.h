#pragma once

#include <QString>

// How every long operation shows its progress and learns that the user wants to abort. The core
// reaches the progress dialog through this seam only, so it runs without widgets in tests.
class IProgress {
public:
    enum class TBarStyle { Normal = 0, Marquee = 1 };

    virtual ~IProgress() = default;

    // Show: disable the main window, set the text, enable or disable Abort, set the bar style and
    // show the dialog without making it modal. Hide: bar style normal, close the dialog, enable the
    // main window and bring it to the front (Text, AbortAllowed and Style are ignored then).
    virtual void ShowProgress(bool Show, const QString& Text, bool AbortAllowed, TBarStyle Style) = 0;
    // Maximum first, then position.
    virtual void SetProgress(int Position, int Maximum) = 0;
    virtual void SetProgressText(const QString& Text) = 0;
    virtual void SetProgressStyle(TBarStyle Style) = 0;
    virtual bool IsProgressVisible() const = 0;

    // The flag the Abort button sets; every long operation clears it when it begins and polls it.
    virtual bool AbortCurrentProgress() const = 0;
    virtual void SetAbortCurrentProgress(bool Value) = 0;
};

// The progress dialog of one long operation: shown with a cleared Abort flag, and closed when the
// scope ends, also when an exception leaves the work, so the main window never stays disabled.
class TProgressScope {
public:
    TProgressScope(IProgress& Progress, const QString& Text, bool AbortAllowed, IProgress::TBarStyle Style)
        : FProgress(Progress)
    {
        FProgress.SetAbortCurrentProgress(false);
        FProgress.ShowProgress(true, Text, AbortAllowed, Style);
    }
    // For work that shows the dialog itself, step by step: the scope only closes it.
    explicit TProgressScope(IProgress& Progress)
        : FProgress(Progress)
    {
    }
    ~TProgressScope() { FProgress.ShowProgress(false, QString(), false, IProgress::TBarStyle::Normal); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    IProgress& Progress() const { return FProgress; }

private:
    IProgress& FProgress;
};

// Progress that nobody sees and nobody aborts: for work that must end where no window is (a
// program run without one).
class TUnseenProgress : public IProgress {
public:
    void ShowProgress(bool Show, const QString&, bool, TBarStyle) override { FVisible = Show; }
    void SetProgress(int, int) override {}
    void SetProgressText(const QString&) override {}
    void SetProgressStyle(TBarStyle) override {}
    bool IsProgressVisible() const override { return FVisible; }
    bool AbortCurrentProgress() const override { return false; }
    void SetAbortCurrentProgress(bool) override {}

private:
    bool FVisible = false;
};
