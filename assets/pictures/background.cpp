/*
 * Paints the scene back to front into one image, then builds a mask from the outline polygon. The
 * rim uses that mask, and so does the final keying, which picks pixels where the mask holds 0.
 */
#include "background.h"

#include "band.h"
#include "ground.h"
#include "hills.h"
#include "key_colour.h"
#include "outline.h"
#include "region.h"
#include "rim.h"
#include "scene.h"
#include "sky.h"

QImage MakeBackground() {
  QImage image(scene::Width, scene::Height, QImage::Format_RGB32);
  PaintSky(image);
  PaintHills(image);
  PaintGround(image);

  const QPolygon outline = RegionPolygon(OutlineRegion);
  const QImage inside = InsideMask(outline, image.size());
  PaintRim(image, outline, inside);
  PaintBand(image, outline, RegionPolygon(BandRegion));
  KeyOutside(image, [&inside](int x, int y) { return inside.constScanLine(y)[x] == 0; });
  return image;
}
