/*
 * Shows the engine's health as a grid of lines and runs one link test at a time. Show stores the
 * facts, and ShowLines rebuilds the whole grid and the copyable report from TEngineHealth::Lines,
 * with the last test's verdict appended. TestLink starts a process made by the factory from
 * SetLinkTest; a 100 ms timer polls it, and TestEnded turns its result into the verdict line and
 * rebuilds. Fix buttons only emit FixWanted; what happens next is up to the receiver.
 */
#include "maintenance/ui/UI.EngineHealth.h"

#include "process/Process.VideoInfoExtractor.h"

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

using TLevel = THealthLine::TLevel;
using TFix = THealthLine::TFix;

TEngineHealthForm::TEngineHealthForm(QWidget* Parent)
    : QDialog(Parent)
{
    setObjectName(QStringLiteral("EngineHealthForm"));
    resize(820, 440);
    FLinesBox = new QWidget(this);
    FGrid = new QGridLayout(FLinesBox);
    // Column 2 holds the text and takes all spare width; the mark, topic and fix columns keep
    // their natural size.
    FGrid->setColumnStretch(2, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The texts wrap; the page scrolls down only.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(FLinesBox);
    FLinkLabel = new QLabel(this);
    FLinkEdit = new QLineEdit(this);
    FLinkEdit->setObjectName(QStringLiteral("TestLinkEdit"));
    FLinkLabel->setBuddy(FLinkEdit);
    FTestBtn = new QPushButton(this);
    FTestBtn->setObjectName(QStringLiteral("TestLinkBtn"));
    // Stays disabled until SetLinkTest supplies a factory.
    FTestBtn->setEnabled(false);
    FTestPoll = new QTimer(this);
    FTestPoll->setInterval(100);
    connect(FTestPoll, &QTimer::timeout, this, [this] {
        // The end of a test is found by polling: every 100 ms while the timer runs, the process is
        // asked whether it still runs.
        if (FTest && !FTest->IsRunning())
            TestEnded();
    });
    connect(FTestBtn, &QPushButton::clicked, this, &TEngineHealthForm::TestLink);
    connect(FLinkEdit, &QLineEdit::returnPressed, this, &TEngineHealthForm::TestLink);
    FCopyBtn = new QPushButton(this);
    FCopyBtn->setObjectName(QStringLiteral("CopyReportBtn"));
    FCloseBtn = new QPushButton(this);
    FCloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    // Copies the report made by the last ShowLines, not a new one.
    connect(FCopyBtn, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(FReport); });
    connect(FCloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FCopyBtn);
    buttons->addStretch();
    buttons->addWidget(FCloseBtn);
    auto* test = new QHBoxLayout;
    test->addWidget(FLinkLabel);
    test->addWidget(FLinkEdit, 1);
    test->addWidget(FTestBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(test);
    layout->addLayout(buttons);
    RetranslateUi();
}

TEngineHealthForm::~TEngineHealthForm()
{
    // The running process is stopped here; the unique_ptr then destroys it along with the form.
    if (FTest)
        FTest->Stop();
}

void TEngineHealthForm::Show(const TEngineHealth::TFacts& Facts)
{
    // A link already set by SetLink or by a test is kept over the new facts; the facts' own link
    // is used only when none was set.
    const QString link = FFacts.Link;
    FFacts = Facts;
    if (!link.isEmpty())
        FFacts.Link = link;
    ShowLines();
}

void TEngineHealthForm::SetLinkTest(TLinkRun Run, bool JsRuntimeFound)
{
    FLinkRun = std::move(Run);
    FJsRuntimeFound = JsRuntimeFound;
    // A null factory disables the button; TestLink checks for it as well.
    FTestBtn->setEnabled(FLinkRun != nullptr);
}

void TEngineHealthForm::SetLink(const QString& Link)
{
    FLinkEdit->setText(Link);
    FFacts.Link = Link;
}

void TEngineHealthForm::TestLink()
{
    const QString link = FLinkEdit->text().trimmed();
    // The input is trimmed. An empty field, no factory or a test still running makes the call do
    // nothing, so at most one test runs at a time.
    if (link.isEmpty() || !FLinkRun || FTest)
        return;
    FFacts.Link = link;
    // The old verdict is dropped first, so a start that fails shows only its own error.
    FVerdict.reset();
    FTest = FLinkRun(link);
    try {
        FTest->Start();
    } catch (const std::exception& E) {
        // A start that throws becomes the verdict at once, with no title, zero formats and the
        // exception text as the error. The process is then dropped and the button stays enabled
        // for another try.
        FVerdict = std::make_unique<THealthLine>(
            TEngineHealth::LinkTestLine(QString(), 0, QString::fromLocal8Bit(E.what()), FJsRuntimeFound));
        FTest.reset();
        ShowLines();
        return;
    }
    // From here the poll timer handles the end of the test; the button stays disabled until
    // TestEnded.
    FTestBtn->setEnabled(false);
    FTestBtn->setText(tr("Testing..."));
    FTestPoll->start();
}

void TEngineHealthForm::TestEnded()
{
    FTestPoll->stop();
    // The result is taken before the process is released.
    TExtractedVideo result = FTest->TakeResult();
    FTest.reset();
    const TVideoInfo* video = result.VideoInfo.get();
    QString error = result.ErrorMsg;
    // A page the engine read without a single format is no video it could download.
    if (error.isEmpty() && (!video || video->InterfaceFormats().empty()))
        error = QStringLiteral("Unable to extract formats.");
    // For example, a page with a title, 12 formats and no error gives LinkTestLine(title, 12,
    // empty, runtime flag). No video at all gives an empty title, 0 and the error text.
    FVerdict = std::make_unique<THealthLine>(TEngineHealth::LinkTestLine(
        video ? video->Title() : QString(), video ? static_cast<int>(video->InterfaceFormats().size()) : 0, error,
        FJsRuntimeFound));
    FTestBtn->setEnabled(true);
    // FTest is null by now, so RetranslateUi puts the caption Test back on the button.
    RetranslateUi();
    ShowLines();
}

void TEngineHealthForm::ShowLines()
{
    // The lines are remade from the facts on every call; the verdict, if there is one, always
    // comes last.
    FLines = TEngineHealth::Lines(FFacts);
    if (FVerdict)
        FLines.append(*FVerdict);
    // The report is built from the same list as the page, so Copy report matches what is on
    // screen.
    FReport = TEngineHealth::Report(FLines, QDir::homePath(), qEnvironmentVariable("USER"));
    // Empties the grid completely: each taken item is deleted together with its widget before the
    // rows are rebuilt.
    while (QLayoutItem* item = FGrid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const THealthLine& line : FLines) {
        // A mark in the colour of its level, named for whoever does not see colours.
        auto* mark = new QLabel(QStringLiteral("●"), FLinesBox);
        // Object names carry the row index; the first line gives HealthLevel0, HealthTopic0 and
        // HealthText0.
        mark->setObjectName(QStringLiteral("HealthLevel%1").arg(row));
        const char* colour = line.Level == TLevel::Good      ? "#2e7d32"
                             : line.Level == TLevel::Warning ? "#e08a00"
                                                             : "#c62828";
        mark->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
        // The level is also given in words, as the accessible name.
        mark->setAccessibleName(line.Level == TLevel::Good      ? tr("Good")
                                : line.Level == TLevel::Warning ? tr("Worth a look")
                                                                : tr("Problem"));
        auto* topic = new QLabel(line.Topic, FLinesBox);
        topic->setObjectName(QStringLiteral("HealthTopic%1").arg(row));
        auto* text = new QLabel(line.Text, FLinesBox);
        text->setObjectName(QStringLiteral("HealthText%1").arg(row));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        // Selectable by mouse so a reason can be copied, and plain text so engine messages are
        // never read as markup.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        FGrid->addWidget(mark, row, 0, Qt::AlignTop);
        FGrid->addWidget(topic, row, 1, Qt::AlignTop);
        FGrid->addWidget(text, row, 2);
        auto* fixes = new QWidget(FLinesBox);
        // One under the other, so the line's text keeps its width.
        auto* fixLayout = new QVBoxLayout(fixes);
        fixLayout->setContentsMargins(0, 0, 0, 0);
        for (const TFix fix : line.Fixes) {
            auto* button = new QPushButton(FixCaption(fix), fixes);
            // For example, the Nightly button on the second line is named HealthFix1_ followed by
            // the enum's integer value.
            button->setObjectName(QStringLiteral("HealthFix%1_%2").arg(row).arg(static_cast<int>(fix)));
            // fix is captured by value, so each button emits its own fix.
            connect(button, &QPushButton::clicked, this, [this, fix] { emit FixWanted(fix); });
            fixLayout->addWidget(button);
        }
        fixLayout->addStretch();
        FGrid->addWidget(fixes, row, 3, Qt::AlignTop);
        ++row;
    }
    // A stretch row after the last line keeps the lines packed at the top.
    FGrid->setRowStretch(row, 1);
}

QString TEngineHealthForm::FixCaption(TFix Fix)
{
    switch (Fix) {
    case TFix::UpdateEngine: return tr("Update");
    case TFix::Nightly: return tr("Switch to nightly");
    case TFix::InstallDeno: return tr("Install deno");
    case TFix::Cookies: return tr("Cookies…");
    }
    // Reached only for a value outside the four cases; the button then has no caption.
    return QString();
}

void TEngineHealthForm::RetranslateUi()
{
    setWindowTitle(tr("Engine health"));
    FCopyBtn->setText(tr("Copy report"));
    FLinkLabel->setText(tr("Test with this &link:"));
    FLinkEdit->setPlaceholderText(QStringLiteral("https://"));
    // While a test runs, the button keeps its Testing... caption; TestEnded calls back here to
    // restore it.
    if (!FTest)
        FTestBtn->setText(tr("Test"));
    FCloseBtn->setText(tr("Close"));
}

void TEngineHealthForm::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The lines are made in the language of the moment.
        if (!FFacts.EngineName.isEmpty())
            ShowLines();
    }
    // The base handler runs after the texts have been updated.
    QDialog::changeEvent(Event);
}
