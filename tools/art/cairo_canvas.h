// A Cairo image surface with its drawing context.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace tavin::bake {

class CairoCanvas {
 public:
  CairoCanvas(int width, int height)
      : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
        m_context(cairo_create(m_surface.get()), cairo_destroy) {}

  cairo_surface_t* Surface() const { return m_surface.get(); }
  cairo_t* Context() const { return m_context.get(); }

  // Premultiplied 0xAARRGGBB, row after row with no gaps.
  std::uint32_t* Pixels() const {
    cairo_surface_flush(Surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface()));
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_context;
};

}  // namespace tavin::bake
