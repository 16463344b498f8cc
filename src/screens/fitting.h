// How the side screens, which are drawn for 16:9, cope with displays of other shapes.
#pragma once

#include "core/design_size.h"
#include "core/engine.h"

namespace tavin {

// The window's size, but never flatter than 16:9. Whatever goes on a FittedLayer is placed by this.
Size LayoutSize();

// For a page that is too full to be cropped: on a screen taller than the page, stars fill the rest.
void AddStarsBehind(Node& layer, float pageHeight);

// A screen that needs the full height of 16:9. On a flatter display it is laid out at that height all the
// same and shrunk to fit.
class FittedLayer : public Layer {
 public:
  using Layer::Layer;

  Transform ToParent() const override;

 protected:
  // In the middle, at `scale` or as much larger as it takes to leave no edge bare.
  void AddBackdrop(const Frame& picture, float scale = 1, int z = 0);
};

}  // namespace tavin
