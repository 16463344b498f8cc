// A line of white text on a dark plate that grows with it, for what must be read over any picture.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

class Plaque : public Node {
 public:
  // From either end of the plate to the text. Slim, so that a lock's label clears the lock beside it and
  // the counter below it.
  static constexpr float kPadding = 8;
  static constexpr float kHeight = 36;

  Plaque(std::string_view text, float size);

  void SetText(std::string_view text);

 private:
  Node* m_pPlate;
  Label* m_pLabel;
};

}  // namespace tavin
