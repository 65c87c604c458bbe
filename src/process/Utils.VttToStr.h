#pragma once

#include <QString>

// Turns a WebVTT subtitle file into the SubRip-style text that ffmpeg muxes into an MP4: the
// header up to the "Language" line goes, every blank line becomes the next cue number, every
// other line is kept without its surrounding blanks.
class TVttToStr {
public:
    TVttToStr(const QString& SrcPath, const QString& DestPath);

    // Writes nothing when the source has no line beginning with "Language". Throws EFileError
    // when the source cannot be read or the destination cannot be written.
    void Convert();

private:
    QString FSrcPath;
    QString FDestPath;
};
