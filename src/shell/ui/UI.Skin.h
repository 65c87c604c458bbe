#pragma once

#include <QString>

// The two built-in looks: the Fusion style with a light or a dark palette.
class TSkin {
public:
    static const QString kLightName; // "Fluent White (internal)"
    static const QString kDarkName;  // "Fluent Night (internal)"

    // Index 0 is the light look, any other value the dark one.
    static QString NameForIndex(int SkinIndex);
    // Applies the look to the whole application at once and returns its name.
    static QString Apply(int SkinIndex);
};
