#pragma once

#include <QString>

// What the generator needs to know about one video row to build its download.
struct TCommandLineParameters {
    // The video's link, the engine's last argument.
    QString Url;
    // The engine format code of the row's selected format.
    QString FormatCode;
    // Language code of the chosen subtitle; empty for none.
    QString SubtitleCode;
    // The video's title; the final file name is made from it.
    QString Title;
};
