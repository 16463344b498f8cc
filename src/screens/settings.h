// The settings: the two volumes, and the way to the prologue and, once it is earned, the ending.
#pragma once

#include "core/engine.h"

namespace tavin {

// The step, 0 to 4, that a volume is shown at. Any sound at all rounds up to step 1.
int VolumeStep(float volume);

class KSetting : public Layer {
 public:
  KSetting();

 private:
  void InitButtons();
  // Five step buttons that set and save `volume`, and a marker on the current one.
  void InitVolumeRow(float y, float& volume);

  void HomeClick();
  void PrologueClick();
  void EndingClick();
};

}  // namespace tavin
