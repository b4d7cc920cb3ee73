// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seeds of the fuzz targets: the game's own outline texts and a
// few broken ones, and small card faces in every bitmap layout.
#include <filesystem>
#include <fstream>
#include <string>

#include "bmp_variants.h"
#include "base/region.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path seeds = argv[1];
  fs::create_directories(seeds / "region");
  fs::create_directories(seeds / "card_picture");
  Write(seeds / "region" / "outline", std::string(OutlineRegion));
  Write(seeds / "region" / "band", std::string(BandRegion));
  Write(seeds / "region" / "triangle", "L0,0,10,0,0,10");
  Write(seeds / "region" / "odd", "L1,2,3,4,5");
  Write(seeds / "region" / "letters", "L1,2,x,4,5,6");
  const struct {
    const char* Name;
    TBmpLayout Layout;
  } layouts[] = {{"bits1", TBmpLayout::Bits1},   {"bits8", TBmpLayout::Bits8}, {"bits24", TBmpLayout::Bits24},
                 {"bits32", TBmpLayout::Bits32}, {"rle8", TBmpLayout::Rle8}};
  for (const auto& layout : layouts)
    Write(seeds / "card_picture" / layout.Name, BmpBytes(layout.Layout, 11, 7));
  Write(seeds / "card_picture" / "huge", BmpBytes(TBmpLayout::Bits24, 2, 2, 40000, 40000));
  // Sides whose product in bytes passes 64 bits: once an overflow in the size check.
  Write(seeds / "card_picture" / "vast", BmpBytes(TBmpLayout::Rle8, 2, 2, 0x7FFFFFFF, 0x7FFFFFFF));
  return 0;
}
