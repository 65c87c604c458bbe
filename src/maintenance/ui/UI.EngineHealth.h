#pragma once

#include "maintenance/Manager.EngineHealth.h"

#include <QDialog>

#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TVideoInfoExtractProcess;

// Help → "Engine health": a line for each thing the download engine needs, green, yellow or red
// with its reason and the buttons that fix it, "Test with this link" for the engine's verdict on
// one video, and "Copy report" for a question in a forum or a bug report.
class TEngineHealthForm : public QDialog {
    Q_OBJECT
public:
    // A new information run of the engine for a link, as the rows read their videos.
    using TLinkRun = std::function<std::unique_ptr<TVideoInfoExtractProcess>(const QString& Link)>;

    explicit TEngineHealthForm(QWidget* Parent);
    // Stops a test that goes on.
    ~TEngineHealthForm() override;

    // The facts of a look at the engine; the page shows their lines, the verdict of the last test
    // after them.
    void Show(const TEngineHealth::TFacts& Facts);
    // How a link is tested, and whether the engine has a runtime (which the verdict's reasons take).
    void SetLinkTest(TLinkRun Run, bool JsRuntimeFound);
    // The link in the test's field: the last that failed, whose site's cookies are counted.
    void SetLink(const QString& Link);
    const QList<THealthLine>& Lines() const { return FLines; }
    // The report "Copy report" puts on the clipboard.
    const QString& Report() const { return FReport; }
    // Whether a test runs.
    bool Testing() const { return FTest != nullptr; }
    // The caption of a fix's button.
    static QString FixCaption(THealthLine::TFix Fix);

signals:
    void FixWanted(THealthLine::TFix Fix);

protected:
    void changeEvent(QEvent* Event) override;

private:
    void RetranslateUi();
    void TestLink();
    void TestEnded();
    // The facts' lines and the test's verdict, on the page and in the report.
    void ShowLines();

    QWidget* FLinesBox = nullptr;
    QGridLayout* FGrid = nullptr;
    QLabel* FLinkLabel = nullptr;
    QLineEdit* FLinkEdit = nullptr;
    QPushButton* FTestBtn = nullptr;
    QPushButton* FCopyBtn = nullptr;
    QPushButton* FCloseBtn = nullptr;
    QTimer* FTestPoll = nullptr;
    TEngineHealth::TFacts FFacts;
    TLinkRun FLinkRun;
    bool FJsRuntimeFound = false;
    std::unique_ptr<TVideoInfoExtractProcess> FTest;
    std::unique_ptr<THealthLine> FVerdict;
    QList<THealthLine> FLines;
    QString FReport;
};
