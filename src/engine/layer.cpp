/*
 * Fills the screen and places itself by its corner.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer(std::string_view name) : m_name(name) {
  SetContentSize(WinSize());
  SetAnchor(kAnchorCenter);
  PlacesItself();
}

Transform Layer::ToParent() const {
  // Unscaled and unturned, the shift cancels the anchor's offset, which leaves the corner at the
  // position.
  return Transform{.tx = Anchor().x * Width(), .ty = Anchor().y * Height()} * PlainToParent();
}

}  // namespace engine
