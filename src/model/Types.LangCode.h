#pragma once

#include <QString>

// A language the program knows, as listed in langs.txt.
struct TLangCode {
    QString Code;
    QString Name;

    bool operator==(const TLangCode&) const = default;
};
