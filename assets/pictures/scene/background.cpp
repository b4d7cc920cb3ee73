// SPDX-License-Identifier: GPL-3.0-or-later
#include "background.h"

#include "band.h"
#include "assets/pictures/canvas.h"
#include "ground.h"
#include "hills.h"
#include "assets/pictures/key_colour.h"
#include "outline.h"
#include "base/region.h"
#include "rim.h"
#include "scene.h"
#include "sky.h"

QImage MakeBackground(int scale) {
  QImage image = Canvas(scene::Width, scene::Height, scale);
  // Back to front: the hills blend their crests into the sky already painted, and the ground then
  // overwrites everything from the horizon row down.
  PaintSky(image);
  PaintHills(image);
  PaintGround(image);

  const QPolygon outline = RegionPolygon(OutlineRegion);
  const QImage inside = InsideMask(outline, QSize(scene::Width, scene::Height), scale);
  PaintRim(image, outline, inside);
  PaintBand(image, outline, RegionPolygon(BandRegion));
  // Keyed last, so no later painting can cover the key. The mask is made at the picture's scale,
  // so x and y index it directly.
  KeyOutside(image, [&inside](int x, int y) { return inside.constScanLine(y)[x] == 0; });
  return image;
}
