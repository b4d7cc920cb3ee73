// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outline and caption band as polygon texts: the letter "L"
// (even-odd filled polygon) followed by x,y pairs in window coordinates.
#pragma once

#include <string_view>
#include <vector>

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Outline of the planet: outside it nothing of the main window exists.
inline constexpr std::string_view OutlineRegion =
    "L144,53,157,50,170,48,180,46,235,46,278,47,300,47,308,49,315,55,325,61,337,65,354,65,373,65,394,61,411,58,435,55,478,54,530,52,572,52,611,53,646,54,664,55,681,59,690,64,697,73,700,83,705,109,706,129,707,145,706,173,704,191,703,204,701,219,698,236,695,251,692,265,688,277,685,286,682,295,678,310,675,320,677,338,680,360,685,380,690,395,689,411,689,435,686,448,681,461,673,472,659,480,638,487,619,491,586,491,553,491,531,493,517,496,492,499,461,500,437,500,408,498,383,495,362,491,338,490,313,489,290,489,268,490,244,492,223,494,193,494,174,494,157,491,136,485,125,481,119,471,117,456,119,427,117,401,114,376,114,351,113,330,112,309,110,297,113,277,114,257,118,243,122,228,125,220,122,200,123,174,123,160,125,146,122,133,121,116,122,102,122,81,125,67,133,58";

// The blue band along the planet's top edge that answers as the title bar.
inline constexpr std::string_view BandRegion =
    "L177,45,211,46,240,45,259,46,282,49,295,47,306,50,316,55,326,63,342,65,366,66,382,63,400,61,421,57,442,55,471,55,502,53,538,53,580,52,606,53,645,54,675,57,684,61,691,66,696,74,692,77,131,77,121,77,125,69,131,60,139,55,148,51,162,48";

// Reads a polygon text. A malformed text (no leading "L", a field that is
// not a non-negative decimal number, an odd count of numbers, fewer than
// three points) throws std::invalid_argument: the texts are compiled in, so
// this is a programming error that a test must catch.
std::vector<TPoint> ParseRegion(std::string_view text);
