#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns a WebVTT subtitle file into the SubRip-style text that ffmpeg muxes into an MP4: the
// header goes (up to its "Language" line, or the whole block up to the first blank line when it
// has none), every blank line becomes the next cue number, every other line is kept without its
// surrounding blanks.
class TVttToStr {
public:
    TVttToStr(const QString& SrcPath, const QString& DestPath);

    // Writes nothing when the source is no WebVTT text (no "WEBVTT" first line and no "Language"
    // line in its header). Throws EFileError when the source cannot be read or the destination
    // cannot be written.
    void Convert();

    // The SubRip text that Convert writes for the bytes of a WebVTT file; none when they are no
    // WebVTT text.
    static std::optional<QString> SubRipText(const QByteArray& Vtt);

private:
    QString FSrcPath;
    QString FDestPath;
};
