/*
 * Tests the format, subtitle and conversion choosers through one typed suite. Each chooser struct
 * supplies the form type, the caption, label and list name expected, the entries it offers and a
 * way to reach the form's callback. A TRow stands for the row that opens a chooser. OpenFor
 * installs that row's handler, fills the list with the row's current choice and opens the form, so
 * each pick lands in the row that opened it last. A separate subtitle test checks that entries
 * sort by their shown names while picks report the row's own positions.
 */
#include "windows/UI.EncodingSelection.h"
#include "windows/UI.FormatSelection.h"
#include "windows/UI.SubtitleSelection.h"

#include "base/Utils.TranslationLoader.h"
#include "common/ComboEntries.h"
#include "common/TestMainWindow.h"
#include "model/Types.EncodingTemplates.h"
#include "model/Types.IntefaceFormat.h"
#include "model/Types.SubtitleItem.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What tells the three choosers apart: their texts, their entries and their callback. Each
// holds the entries a row offers.
struct TFormatChooser {
    using TForm = TFormatSelectionForm;
    static inline const QString Caption = QStringLiteral("Format Selection");
    static inline const QString Label = QStringLiteral("Format:");
    static inline const QString ListName = QStringLiteral("FormatsList");
    static QStringList Texts()
    {
        return {QStringLiteral("MP4 1080p"), QStringLiteral("MP4 720p"), QStringLiteral("M4A")};
    }

    // Owns the formats in FOwned and passes PopulateList only the raw pointers in FFormats, which
    // stay valid as long as this chooser lives.
    TFormatChooser()
    {
        for (const QString& text : Texts()) {
            FOwned.push_back(std::make_unique<TInterfaceFormat>());
            FOwned.back()->SetText(text);
            FFormats.append(FOwned.back().get());
        }
    }
    void Populate(TForm& Form, int Index) const { Form.PopulateList(FFormats, Index); }
    static std::function<void(int)>& Callback(TForm& Form) { return Form.OnSelectedFormatChanged; }

    std::vector<std::unique_ptr<TInterfaceFormat>> FOwned;
    QList<TInterfaceFormat*> FFormats;
};

struct TSubtitleChooser {
    using TForm = TSubtitleSelectionForm;
    static inline const QString Caption = QStringLiteral("Subtitle Selection");
    static inline const QString Label = QStringLiteral("Subtitle:");
    static inline const QString ListName = QStringLiteral("SubtitlesList");
    static QStringList Texts()
    {
        // In the order the list sorts them.
        return {QStringLiteral("No subtitles"), QStringLiteral("English"), QStringLiteral("German")};
    }

    // Builds the items anew on each call; the first has an empty code and the "No subtitles" text,
    // and the other two match Texts() by position.
    void Populate(TForm& Form, int Index) const
    {
        Form.PopulateList({TSubtitleItem{QString(), Texts().at(0), QString()},
                           TSubtitleItem{QStringLiteral("en"), Texts().at(1), QStringLiteral("vtt")},
                           TSubtitleItem{QStringLiteral("de"), Texts().at(2), QStringLiteral("vtt")}},
                          Index);
    }
    static std::function<void(int)>& Callback(TForm& Form) { return Form.OnSelectedSubtitleChanged; }
};

struct TEncodingChooser {
    using TForm = TEncodingSelectionForm;
    static inline const QString Caption = QStringLiteral("Encoding Format Selection");
    static inline const QString Label = QStringLiteral("Convert to:");
    static inline const QString ListName = QStringLiteral("EncodingTemplateList");
    static QStringList Texts()
    {
        return {QStringLiteral("Do not convert"), QStringLiteral("MP3 320k"), QStringLiteral("AVI")};
    }

    // The first template comes from CreateDoNotConvert and takes the place of Texts()[0], so only
    // the remaining titles are made by hand; FTemplates then lists all of them in FOwned's order.
    TEncodingChooser()
    {
        FOwned.push_back(TEncodingTemplate::CreateDoNotConvert());
        for (const QString& text : Texts().mid(1)) {
            FOwned.push_back(std::make_unique<TEncodingTemplate>());
            FOwned.back()->SetTitle(text);
        }
        for (const auto& encodingTemplate : FOwned)
            FTemplates.push_back(encodingTemplate.get());
    }
    void Populate(TForm& Form, int Index) const { Form.PopulateList(FTemplates, Index); }
    static std::function<void(int)>& Callback(TForm& Form) { return Form.OnSelectedTemplateChanged; }

    TEncodingTemplateList FOwned;
    std::vector<const TEncodingTemplate*> FTemplates;
};

// A row's side of a chooser: its selected index, which its handler keeps.
struct TRow {
    int Selected = 0;
    QList<int> Picks;
    // The returned callback writes into this very TRow through the captured pointer, so the row
    // must outlive the form's use of it and must not be moved after the call.
    std::function<void(int)> Handler()
    {
        return [this](int Index) {
            Selected = Index;
            Picks.append(Index);
        };
    }
};

template <typename TChooser> class SelectionFormTest : public ::testing::Test {
protected:
    using TForm = typename TChooser::TForm;

    // findChild needs the template keyword here because FForm's type depends on the chooser
    // parameter.
    QComboBox* List() const { return FForm->template findChild<QComboBox*>(TChooser::ListName); }
    QPushButton* CloseBtn() const { return FForm->template findChild<QPushButton*>(QStringLiteral("CloseBtn")); }
    QStringList Entries() const { return ComboEntries(*List()); }
    // What a row's button does: callback, entries, then open.
    void OpenFor(TRow& Row)
    {
        TChooser::Callback(*FForm) = Row.Handler();
        FChooser.Populate(*FForm, Row.Selected);
        FForm->Open();
    }
    // A pick as the user makes it: one step down or up in the list.
    void Pick(Qt::Key Key) { QTest::keyClick(List(), Key); }

    TTestMainWindow FMain;
    TChooser FChooser;
    // Parented to FMain, which as its Qt parent deletes it; FMain is declared first, so it already
    // exists when this initializer runs.
    TForm* FForm = new TForm(&FMain);
};

using TChoosers = ::testing::Types<TFormatChooser, TSubtitleChooser, TEncodingChooser>;
TYPED_TEST_SUITE(SelectionFormTest, TChoosers);

TYPED_TEST(SelectionFormTest, IsAToolWindowWithALabelAClosedListAndClose)
{
    auto* form = this->FForm;
    ASSERT_NE(this->List(), nullptr);
    ASSERT_NE(this->CloseBtn(), nullptr);
    EXPECT_EQ(form->windowTitle(), TypeParam::Caption);
    // Only the window-type bits are compared, so other window flags may be set on top of Qt::Tool.
    EXPECT_EQ(form->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const auto* label = form->template findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), TypeParam::Label);
    EXPECT_EQ(label->buddy(), this->List());
    EXPECT_FALSE(this->List()->isEditable()) << "the list admits only its own entries";
    EXPECT_FALSE(this->List()->accessibleName().isEmpty());
    EXPECT_EQ(this->CloseBtn()->text(), QStringLiteral("Close"));

    TRow row;
    this->OpenFor(row);
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->size(), QSize(394, 72));
    // The list across the top, Close at the bottom right.
    EXPECT_LT(this->List()->geometry().bottom(), this->CloseBtn()->geometry().top());
    EXPECT_GT(this->List()->width(), form->width() / 2);
    EXPECT_GE(this->CloseBtn()->geometry().right(), form->width() - 12);
    EXPECT_GE(this->CloseBtn()->geometry().bottom(), form->height() - 12);
    // The centres of the two frames may differ by at most 2 pixels summed over both axes, so the
    // chooser opens centred on the main window.
    const QPoint offset = form->frameGeometry().center() - this->FMain.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TYPED_TEST(SelectionFormTest, PopulateListReplacesTheEntriesAndSelectsWithoutCallingBack)
{
    int calls = 0;
    TypeParam::Callback(*this->FForm) = [&](int) { ++calls; };
    // Filling with index 1, then 2, then 0 must leave the same three entries each time. A second
    // fill added to the first would leave six, so this shows the list is cleared before each fill.
    this->FChooser.Populate(*this->FForm, 1);
    EXPECT_EQ(this->Entries(), TypeParam::Texts());
    EXPECT_EQ(this->List()->currentIndex(), 1);
    this->FChooser.Populate(*this->FForm, 2);
    EXPECT_EQ(this->Entries(), TypeParam::Texts()) << "cleared before filling";
    EXPECT_EQ(this->List()->currentIndex(), 2);
    this->FChooser.Populate(*this->FForm, 0);
    EXPECT_EQ(this->List()->currentIndex(), 0);
    // None of the three programmatic selections counts as a user change, so the callback was never
    // reached.
    EXPECT_EQ(calls, 0);
}

TYPED_TEST(SelectionFormTest, EachUserChangeCallsBackWithTheIndexAtOnce)
{
    // The row's choice starts at index 1. Down picks 2 and two Ups pick 1 and then 0, each calling
    // back once in that order.
    TRow row{1, {}};
    this->OpenFor(row);
    this->Pick(Qt::Key_Down);
    EXPECT_EQ(row.Selected, 2);
    this->Pick(Qt::Key_Up);
    this->Pick(Qt::Key_Up);
    EXPECT_EQ(row.Picks, QList<int>({2, 1, 0}));
    this->Pick(Qt::Key_Up);
    EXPECT_EQ(row.Picks, QList<int>({2, 1, 0})) << "no change at the first entry, no call";
    EXPECT_TRUE(this->FForm->isVisible()) << "a pick does not close the window";

    // Without a callback a change is only shown.
    TypeParam::Callback(*this->FForm) = nullptr;
    // With the callback emptied the list still moves from 0 to 1, and nothing is recorded, so an
    // empty callback is not invoked.
    this->Pick(Qt::Key_Down);
    EXPECT_EQ(this->List()->currentIndex(), 1);
    EXPECT_EQ(row.Picks, QList<int>({2, 1, 0}));
}

TYPED_TEST(SelectionFormTest, OpenedFromRowAThenRowBAPickChangesRowBOnly)
{
    TRow rowA{0, {}};
    TRow rowB{2, {}};
    this->OpenFor(rowA);
    // Row A's chooser is closed before row B's button opens it again; OpenFor then replaces the
    // callback with row B's, which is why row A sees no pick.
    QTest::mouseClick(this->CloseBtn(), Qt::LeftButton);
    this->OpenFor(rowB);
    EXPECT_EQ(this->List()->currentIndex(), 2) << "row B's choice is shown";

    this->Pick(Qt::Key_Up);
    EXPECT_EQ(rowB.Selected, 1);
    EXPECT_EQ(rowB.Picks, QList<int>({1}));
    EXPECT_EQ(rowA.Selected, 0);
    EXPECT_TRUE(rowA.Picks.isEmpty());
}

// The languages are listed by their names in the interface language, sorted in it; a pick still
// calls back with the position in the row's own list.
TEST(SubtitleSelectionFormTest, ListsTheLanguagesSortedByTheirShownNamesAndPicksByTheRowsOrder)
{
    TTestMainWindow main;
    auto* form = new TSubtitleSelectionForm(&main);
    // Given in the row's order: none at 0, German at 1, Arabic at 2, English at 3.
    const QList<TSubtitleItem> subtitles{
        {QString(), QStringLiteral("No subtitles"), QString()},
        {QStringLiteral("de"), QStringLiteral("German"), QStringLiteral("vtt")},
        {QStringLiteral("ar"), QStringLiteral("Arabic"), QStringLiteral("vtt")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("vtt")},
    };
    QList<int> picks;
    form->OnSelectedSubtitleChanged = [&](int Index) { picks.append(Index); };
    auto* list = form->findChild<QComboBox*>(QStringLiteral("SubtitlesList"));
    ASSERT_NE(list, nullptr);
    const auto entries = [list]() { return ComboEntries(*list); };

    // Row index 1 is German, shown last among the sorted names. Picking shown entry 1 (Arabic)
    // calls back 2 and shown entry 0 calls back 0, the row positions.
    form->PopulateList(subtitles, 1);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("No subtitles"), QStringLiteral("Arabic"),
                                      QStringLiteral("English"), QStringLiteral("German")}));
    EXPECT_EQ(list->currentText(), QStringLiteral("German")) << "the row's choice, wherever it is listed";
    list->setCurrentIndex(1);
    list->setCurrentIndex(0);
    EXPECT_EQ(picks, QList<int>({2, 0}));

    TTranslationLoader loader;
    QString error;
    ASSERT_TRUE(loader.Load(QStringLiteral("fr"), error)) << error.toStdString();
    // With French loaded, row 3 (English) shows as anglais at list position 2, and picking shown
    // entry 3, arabe, calls back row index 2. The no-subtitles entry stays first although its
    // French text would sort after allemand.
    form->PopulateList(subtitles, 3);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Pas de sous-titres"), QStringLiteral("allemand"),
                                      QStringLiteral("anglais"), QStringLiteral("arabe")}));
    EXPECT_EQ(list->currentText(), QStringLiteral("anglais"));
    list->setCurrentIndex(3);
    EXPECT_EQ(picks.last(), 2);
    // English is loaded back so later tests read the interface in English.
    ASSERT_TRUE(loader.Load(QStringLiteral("en"), error));
}

// While a chooser is open the main window ignores the user; every way of closing gives it back
// enabled and in front.
TYPED_TEST(SelectionFormTest, OpenDisablesTheMainWindowAndEveryCloseGivesItBack)
{
    // Three ways to close, tried in turn on the same form, which OpenFor reopens each time.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"Close button", [this]() { QTest::mouseClick(this->CloseBtn(), Qt::LeftButton); }},
        {"title bar", [this]() { this->FForm->close(); }},
        {"Escape", [this]() { QTest::keyClick(this->FForm, Qt::Key_Escape); }},
    };
    for (const auto& [how, close] : closes) {
        TRow row;
        this->OpenFor(row);
        EXPECT_TRUE(this->FForm->isVisible()) << how;
        EXPECT_FALSE(this->FMain.isEnabled()) << how;
        EXPECT_FALSE(this->FMain.TakesClicks()) << how;
        EXPECT_TRUE(this->List()->isEnabled()) << how << ": the chooser stays usable over the disabled main window";
        EXPECT_TRUE(this->CloseBtn()->isEnabled()) << how;
        // Activation is checked through WaitFor with a condition, not read once right after
        // opening.
        EXPECT_TRUE(WaitFor([this]() { return QApplication::activeWindow() == this->FForm; })) << how;

        close();
        EXPECT_FALSE(this->FForm->isVisible()) << how;
        // Each way of closing must re-enable the main window, so the next turn of the loop again
        // starts from an enabled main window.
        EXPECT_TRUE(this->FMain.isEnabled()) << how;
        EXPECT_TRUE(this->FMain.BecomesActive()) << how;
        EXPECT_TRUE(this->FMain.TakesClicks()) << how;
    }
}

} // namespace
