// SPDX-License-Identifier: GPL-3.0-or-later
// The clock that seeds every random draw of the game. Injectable, so that a
// test can fix the reading and get a repeatable order.
#pragma once

#include <cstdint>
#include <functional>

using TClock = std::function<std::uint32_t()>;

// Milliseconds since local midnight.
std::uint32_t TimeOfDayMs();
