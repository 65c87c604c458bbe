/*
 * Switches the whole application between a light and a dark look. Both looks use the Fusion style:
 * the light one takes the style's own standard palette, and the dark one a palette built here.
 * Apply sets the look and returns the name that NameForIndex gives for the same index.
 */
#include "shell/ui/UI.Skin.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

const QString TSkin::kLightName = QStringLiteral("Fluent White (internal)");
const QString TSkin::kDarkName = QStringLiteral("Fluent Night (internal)");

namespace {

// Text roles use light grey on dark grey window and button areas. Tooltips and alternate rows
// share the window colour.
QPalette DarkPalette()
{
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(230, 230, 230);
    const QColor disabledText(128, 128, 128);
    const QColor highlight(0, 120, 215);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(86, 156, 214));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Only these three text roles get a separate disabled colour, so greyed controls dim their
    // text and keep the dark background.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace

QString TSkin::NameForIndex(int SkinIndex)
{
    // Any nonzero index means dark, so 1, 2 and -1 all give kDarkName.
    return SkinIndex != 0 ? kDarkName : kLightName;
}

QString TSkin::Apply(int SkinIndex)
{
    // The program starts in this style; setting it again would re-polish every widget.
    QStyle* style = QApplication::style();
    // The check ignores case, so a current style named "Fusion" or "fusion" is kept as it is.
    if (!style || style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        if (QStyle* fusion = QApplication::setStyle(QStringLiteral("Fusion")))
            style = fusion;
    }
    // If setStyle returns null, style stays the previous one, and the light look takes that
    // style's standard palette.
    QApplication::setPalette(SkinIndex != 0 ? DarkPalette() : style->standardPalette());
    return NameForIndex(SkinIndex);
}
