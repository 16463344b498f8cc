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

  Sprite* m_pCheckMark = nullptr;
  std::optional<std::int32_t> m_agreedAt;
};

}  // namespace tavin
