// Keeps the din of a battle bearable: hundreds of units ask for sounds, and most are dropped.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/clock.h"

namespace tavin::battle {

class BattleSound {
 public:
  // A forced sound is played however recent the last one was.
  void Play(std::string_view file, bool forced);

 private:
  int m_nSoundCount = 0;
  std::int32_t m_nLastSoundTime = Common::GetCurrentTime();
};

}  // namespace tavin::battle
