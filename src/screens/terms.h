// The terms of use, which a first run must agree to. Opening the screen also records when the game began.
#pragma once

#include <cstdint>
#include <optional>

#include "core/engine.h"

namespace tavin {

class StipulationLayer : public Layer {
 public:
  StipulationLayer();

 private:
  void InitProvision();
  void OKClick();
  void Update() override;

  Sprite* m_pCheckEnabled = nullptr;  // Over the empty box, once agreed.
  Sprite* m_pCheckDisabled = nullptr;
  std::optional<std::int32_t> m_agreedAt;
};

}  // namespace tavin
