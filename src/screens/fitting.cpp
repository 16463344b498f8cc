/*
 * Fits pages to the window by shrinking a layer about its vertical middle line, or by filling bare
 * space with a picture.
 */
#include "screens/fitting.h"

#include <algorithm>
#include <cmath>

namespace tavin {

Size LayoutSize() { return {WinSize().width, std::max(WinSize().height, kDesignSize.height)}; }

void AddStarsBehind(Node& layer, float pageHeight) {
  // Rounded, so that a page a fraction short, such as 1079.6 on a height of 1080, counts as full.
  if (std::round(pageHeight) >= WinSize().height) return;
  layer.Add<Sprite>({.at = WinSize().Center(), .z = -1}, LoadPicture("bg5.jpg"));
}

Transform FittedLayer::ToParent() const {
  const float scale = FitScale();
  // Centres the shrunk layer: at 0.75 on a width of 1920, tx is 240.
  return {.a = scale, .d = scale, .tx = (1 - scale) * WinSize().width / 2};
}

namespace {

float Covering(const Frame& picture) {
  return std::max(WinSize().width / picture.size.width, WinSize().height / picture.size.height);
}

}  // namespace

void FittedLayer::AddBackdrop(const Frame& picture, float scale, int z) {
  if (!picture.texture) return;
  // Divided by the fit because ToParent will shrink the backdrop again.
  const float covering = Covering(picture) / FitScale();
  Add<Sprite>({.at = LayoutSize().Center(), .z = z, .scale = std::max(scale, covering)}, picture);
}

}  // namespace tavin
