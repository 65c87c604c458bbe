#pragma once

#include <cstdint>

// Every enumeration is stored in one byte with fixed ordinals, because the values are written
// to files and compared as numbers. 255 marks an invalid or "any" value.

enum TBackend : std::uint8_t { bkyoutubedl = 0, bkffmpeg = 1, bkmp4box = 2 };

enum TLogType : std::uint8_t { ltInfo = 0, ltError = 1, ltWarning = 2 };

enum TVideoUIState : std::uint8_t { usNormal = 0, usDownloading = 1, usQueued = 2 };

enum TDownloadState : std::uint8_t { tdsIdle = 0, tdsDownloading = 1, tdsFinished = 2, tdsSkipped = 3 };

enum TStateImg : std::uint8_t { siIdle = 0, siDownloading = 1, siSuccess = 2, siFailed = 3 };

// How a download ended: its file is in place, it failed, the user stopped it, the file was there
// already and the settings keep it, or it failed because the site limits the user's requests.
enum TDownloadEnd : std::uint8_t { deDone = 0, deFailed = 1, deStopped = 2, deSkipped = 3, deLimited = 4 };

enum TFileType : std::uint8_t { ftAudio = 0, ftVideo = 1, ftVideoAudio = 2, ftUnknown = 255 };

enum TTempOutputFormat : std::uint8_t { tofMp4 = 0, tofWebm = 1, tofM4a = 2, tofOpus = 3, tof3gp = 4, tofNone = 255 };

// What a download does when its final file exists; stored as 0, 1 and 2 in settings.ini.
enum TOverwrite : std::uint8_t { owOverwrite = 0, owAddIndex = 1, owSkip = 2 };

enum TInterfaceFormatType : std::uint8_t { iftAudio = 0, iftVideo = 1, iftAny = 255 };

// The marker byte, whichever way a caller reads it.
constexpr std::uint8_t kInvalidEnumByte = 255;

template <typename E> constexpr bool IsInvalidMarker(E value)
{
    return static_cast<std::uint8_t>(value) == kInvalidEnumByte;
}
