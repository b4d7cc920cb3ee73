// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows must be writable in Windows-1250, the code page
// of the game's texts. The check reads the text file itself, so a text added
// later is covered without being listed here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// The non-ASCII letters and signs of Windows-1250 (0x80..0xFF), as code points.
const std::set<char32_t> Cp1250Upper = {
    0x20AC, 0x201A, 0x201E, 0x2026, 0x2020, 0x2021, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E,
    0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8,
    0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139,
    0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147,
    0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B,
    0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F,
    0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Decodes UTF-8; returns false on a malformed sequence.
bool Decode(const std::string& text, std::u32string& out) {
  // The header has no step: i moves at the bottom by a whole sequence, so it stands on a lead byte
  // at each turn.
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    // The leading bits 110, 1110 and 11110 announce one, two or three more bytes. A continuation
    // byte (10) in this place, or anything from 0xF8 up, gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // The last announced byte must lie inside the text: a lone 0xC4 at the end has i + 1 equal to
    // the size and fails. The added 1 lets a plain ASCII byte pass.
    if (extra < 0 || i + extra >= text.size() + (extra == 0)) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07. For C4 9F that is 4, and the
    // loop makes it 4 * 64 + 0x1F = U+011F.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = text[i + k];
      if ((cc >> 6) != 2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

// Walks the source once, skipping line comments, so that quotes inside them open no literal. A
// "//" within a literal is no comment, because the inner loop has already consumed it.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      // Without this break the loop's ++i would wrap npos to 0 and scan the file again without
      // end.
      if (i == std::string::npos) break;
      continue;
    }
    if (source[i] != '"') continue;
    std::string literal;
    for (++i; i < source.size() && source[i] != '"'; ++i) {
      // The character after a backslash is taken as it stands, so an escaped quote does not end
      // the literal.
      if (source[i] == '\\') ++i;
      literal += source[i];
    }
    literals.push_back(literal);
  }
  return literals;
}

}  // namespace

TEST(Texts, EveryTextIsRepresentableInWindows1250) {
  std::ifstream file(WOJNA_SOURCE_DIR "/model/texts.h");
  ASSERT_TRUE(file) << "cannot read model/texts.h";
  std::stringstream source;
  source << file.rdbuf();
  const std::vector<std::string> literals = StringLiterals(source.str());
  // With no literals the loop below would pass without checking anything.
  ASSERT_GT(literals.size(), 40u) << "the texts were not found";
  for (const std::string& text : literals) {
    std::u32string decoded;
    ASSERT_TRUE(Decode(text, decoded)) << "not UTF-8: " << text;
    for (char32_t cp : decoded)
      EXPECT_TRUE((cp >= 0x20 && cp < 0x7F) || Cp1250Upper.count(cp))
          << "U+" << std::hex << static_cast<unsigned>(cp) << " in \"" << text << "\"";
  }
}

// Guards the table itself: a code point wrongly listed there would let the test above pass. The
// three decode to U+20BD, U+00E5 and U+011F.
TEST(Texts, TheCheckRejectsWhatWindows1250Lacks) {
  for (const char* text : {"\xE2\x82\xBD" /* ruble sign */, "\xC3\xA5" /* a with ring */, "\xC4\x9F" /* g breve */}) {
    std::u32string decoded;
    ASSERT_TRUE(Decode(text, decoded));
    EXPECT_FALSE(Cp1250Upper.count(decoded.at(0))) << text;
  }
}
