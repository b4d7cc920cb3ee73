// SPDX-License-Identifier: GPL-3.0-or-later
// How large a WAV file grows at most once SDL decodes it, read from its
// header alone: a packed file (ADPCM, A-law, mu-law) grows two to four times,
// and one too large for its limit is refused before it costs the memory and
// the time to decode it.
#pragma once

#include <cstdint>
#include <optional>

// The most bytes SDL's decoding of the open WAV file gives; nothing when the
// header does not tell (no WAV, a format SDL refuses anyway, the samples
// beyond the first 64 kB): the file is then decoded to know.
std::optional<std::uint64_t> DecodedBytesAtMost(int descriptor, std::int64_t fileSize);
