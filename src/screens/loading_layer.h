// The first screen of every launch: the logo for three seconds, then the prologue for a player who has not
// agreed to the terms, and the planet for everybody else.
#pragma once

#include <cstdint>
#include <memory>

#include "core/engine.h"

namespace tavin {

class LoadingLayer : public Layer {
 public:
  static std::unique_ptr<Scene> scene();

  LoadingLayer();

  void BackKeyPressed() override;

 protected:
  void Update() override;

 private:
  std::int32_t m_nStartTime;
};

}  // namespace tavin
