/*
 * Sizes a stretchable plate to its label: each SetText measures the new text first, then fits node
 * and plate and centres the label.
 */
#include "town/plaque.h"

namespace tavin {
namespace {

constexpr Rect kPlate{{0, 0}, {40, 40}};
constexpr Rect kStretch{{16, 16}, {8, 8}};

}  // namespace

Plaque::Plaque(std::string_view text, float size)
    : m_pPlate(
          Add<NineSliceSprite>({.anchor = kAnchorCorner}, GetFrame("caption_plate.png"), kPlate, kStretch)),
      m_pLabel(Add<Label>({}, "", TextStyle{.size = size})) {
  SetAnchor(kAnchorCenter);
  SetText(text);
}

// A text 100 wide gets a plate of 8 + 100 + 8 = 116.
void Plaque::SetText(std::string_view text) {
  m_pLabel->SetText(text);
  const Size size{m_pLabel->Width() + 2 * kPadding, kHeight};
  SetContentSize(size);
  m_pPlate->SetContentSize(size);
  m_pLabel->SetPosition(size.Center());
}

}  // namespace tavin
