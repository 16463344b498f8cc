// Turns a drawing into a plain SVG document that stands alone: parts inlined, colours spelled out.
#pragma once

#include <string>

#include "art/colours.h"
#include "art/svg_source.h"

namespace tavin::bake {

struct FlatDrawing {
  double width = 0;  // In design units.
  double height = 0;
  double density = 1;  // Pixels to a unit.
  std::string svg;
};

FlatDrawing Flatten(const SvgSource& drawing, const PartLibrary& parts, const ColourScope& palette);

}  // namespace tavin::bake
