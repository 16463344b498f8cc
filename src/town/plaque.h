// A line of white text on a dark plate that grows with it, for what must be read over any picture.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

class Plaque : public Node {
 public:
  // From either end of the plate to the text.
  static constexpr float kPadding = 12;

  Plaque(std::string_view text, float size);

  void SetText(std::string_view text);

 private:
  Node* m_pPlate;
  Label* m_pLabel;
};

}  // namespace tavin
