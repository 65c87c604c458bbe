#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// The entry point of every fuzz target: libFuzzer calls it with each input, and so does the
// replay driver with each file of the seed corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace Fuzz {

QByteArray Bytes(const uint8_t* Data, size_t Size);

// Ends the process when a reader breaks a promise of its own, so that libFuzzer keeps the input
// as a finding like a crash.
void Require(bool Condition, const char* What);

// A folder of this process for the files a target has to write; removed at exit.
const QString& ScratchFolder();
// Replaces the file at Path by Bytes.
void WriteFile(const QString& Path, const QByteArray& Bytes);

} // namespace Fuzz
