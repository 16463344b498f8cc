/*
 * Turns the flattened SVG text into an image of straight-alpha pixels. The size is settled first,
 * then librsvg draws onto a Cairo canvas scaled to fit it, and the canvas's premultiplied pixels
 * are converted last.
 */
#include "art/rasterize.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "art/cairo_canvas.h"
#include "support.h"

namespace tavin::bake {
namespace {

int PixelsFor(double units, double density) {
  const double pixels = std::max(1.0, std::round(units * density));
  // Checked while still a double, because a huge value would not fit the int it is cast to.
  if (pixels > kMaxTextureSide) Fail("a side of {} pixels is over the limit of {}", pixels, kMaxTextureSide);
  return static_cast<int>(pixels);
}

Pixel Unpremultiply(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to the nearest value: 64 stored at alpha 128 gives (16320 + 64)
    // / 128 = 128. The cap holds a colour that exceeds its alpha within a byte.
    return static_cast<std::uint8_t>(std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image Rasterize(const FlatDrawing& drawing) {
  Image image{PixelsFor(drawing.width, drawing.density), PixelsFor(drawing.height, drawing.density)};
  const CairoCanvas canvas(image.width, image.height);
  // Scales by the rounded size instead of the density: 10.4 units at density 1.5 round to 16
  // pixels, so the factor is 16 / 10.4.
  cairo_scale(canvas.Context(), image.width / drawing.width, image.height / drawing.height);

  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(),
                                &error),
      g_object_unref);
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.Context(), &viewport, &error)) {
    Fail("{}", error ? error->message : "cannot be rendered");
  }
  std::transform(canvas.Pixels(), canvas.Pixels() + image.pixels.size(), image.pixels.begin(), Unpremultiply);
  return image;
}

}  // namespace tavin::bake
