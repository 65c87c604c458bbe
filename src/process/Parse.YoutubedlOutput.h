#pragma once

#include "process/Parse.OutputParser.h"

#include <QString>

// Reads the progress figures of a download-engine step from its "[download]" console lines.
class TYoutubedlOutputParser : public TOutputParser {
public:
    // Progress in per mille (of Total 1000), speed in bytes per second, the line without its
    // "[download]" tag. Lines without that tag change nothing.
    void Parse(const QString& Output);
};
