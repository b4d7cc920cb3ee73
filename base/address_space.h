// SPDX-License-Identifier: GPL-3.0-or-later
// Room in the address space, which a limit of it (ulimit -v) may make
// scarce: a thread whose stack cannot be mapped is never made, and a program
// that counted on it may wait for it for ever.
#pragma once

#include <cstdint>
#include <optional>

// The limit in bytes; nothing when there is none.
std::optional<std::uint64_t> AddressSpaceLimit();
// The bytes mapped now.
std::uint64_t AddressSpaceInUse();
// The bytes a thread of the default size maps: its stack and its guard.
std::uint64_t ThreadBytes();
// Whether `bytes` more could be mapped now: one reservation of that size,
// given back at once.
bool RoomFor(std::uint64_t bytes);
