#pragma once

#include <QString>

#include <cstdint>

// Thin wrappers over what differs between Linux and Windows.
std::uint64_t CurrentThreadNumericId();
