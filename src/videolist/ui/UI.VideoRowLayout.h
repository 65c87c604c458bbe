#pragma once

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <iterator>

class TVideoUIItem;

// The parts of a video row and where they lie. Painting, clicks, hints, the screen reader's view
// and the tests all ask this one place.
class TVideoRowLayout {
    Q_DECLARE_TR_FUNCTIONS(TVideoRowLayout)

public:
    enum class TPart {
        None,
        Preview,
        Title,
        FormatBtn,
        SubtitleBtn,
        EncodingBtn,
        StateImg,
        StateLabel,
        ProgressBar,
        DownloadBtn,
        StopBtn,
        DeleteBtn,
        // The part of the video to download, beside the format.
        PartBtn,
        // Over the preview's corner while the video was downloaded before.
        DownloadedMark,
        // The preset the row follows, first of the choosers.
        PresetBtn,
    };

    static constexpr int kRowHeight = 75;
    static constexpr TPart kButtons[] = {TPart::PresetBtn,   TPart::FormatBtn,   TPart::PartBtn, TPart::SubtitleBtn,
                                         TPart::EncodingBtn, TPart::DownloadBtn, TPart::StopBtn, TPart::DeleteBtn};
    // The choosers in their order on the row, which share its width between title and buttons.
    static constexpr TPart kChoosers[] = {TPart::PresetBtn, TPart::FormatBtn, TPart::PartBtn, TPart::SubtitleBtn,
                                          TPart::EncodingBtn};

    // The narrowest a chooser gets, whatever the row's width.
    static constexpr int kMinChooserWidth = 40;
    // The narrowest the column of Download, Stop and Delete gets.
    static constexpr int kMinColumnWidth = 84;

    // The row fitted to its captions in the language of the moment: the column of Download, Stop
    // and Delete wide enough for theirs, however narrow the row; and the width each chooser of
    // kChoosers needs for the widest of the captions the program gives it, which it gets first
    // while the row has room.
    struct TFit {
        int Column = kMinColumnWidth;
        std::array<int, std::size(kChoosers)> Choosers{};
    };
    // Measured with Metrics; FormatTitles are the titles the format chooser shows.
    static TFit Fit(const QFontMetrics& Metrics, const QStringList& FormatTitles);

    // The rectangle of Part in a row drawn into Row, laid out by Fit; mirrored while the interface
    // is laid out from the right, as Qt mirrors its own widgets.
    static QRect PartRect(TPart Part, const QRect& Row, const TFit& Fit);
    // The visible part under Point, or None.
    static TPart PartAt(const TVideoUIItem& Item, const QRect& Row, const TFit& Fit, const QPoint& Point);
    // A button's caption as drawn into Rect: cut with an ellipsis where it does not fit.
    static QString FittedCaption(const QString& Caption, const QRect& Rect, const QFontMetrics& Metrics);

    static bool IsButton(TPart Part);
    static bool IsVisible(const TVideoUIItem& Item, TPart Part);
    static bool IsEnabled(const TVideoUIItem& Item, TPart Part);
    // What a button shows: the choosers their current choice, the others their name.
    static QString Caption(const TVideoUIItem& Item, TPart Part);
    // The name a screen reader says for a part.
    static QString Name(TPart Part);
    // What a part's tooltip says, and a screen reader as its description.
    static QString Hint(const TVideoUIItem& Item, TPart Part);
    // The tooltip: the hint, and for a chooser first its whole caption, which a narrow row shows
    // cut. Where it holds outside text, as rich text with that escaped and shown line by line.
    static QString ToolTip(const TVideoUIItem& Item, TPart Part);
    // Whether a part is one of the row's choosers, which say what they choose and what is chosen.
    static bool IsChooser(TPart Part);
    // Presses a visible, enabled button; false otherwise. The row may be gone afterwards.
    static bool Press(TVideoUIItem& Item, TPart Part);

private:
    // The rectangle as laid out from the left.
    static QRect LeftToRightRect(TPart Part, const QRect& Row, const TFit& Fit);
};
