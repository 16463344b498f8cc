#include "battle/hud/battle_sound.h"

#include "core/sounds.h"

namespace tavin::battle {
namespace {

constexpr int kSpacing = 150;
constexpr int kSoundsBetweenStops = 50;

}  // namespace

void BattleSound::Play(std::string_view file, bool forced) {
  if (g_fSoundVolume <= 0 || (!forced && Common::Since(m_nLastSoundTime) < kSpacing)) return;
  m_nLastSoundTime = Common::GetCurrentTime();
  // Bounds the number of effects that the sound device holds on to.
  if (m_nSoundCount > kSoundsBetweenStops) {
    m_nSoundCount = 0;
    StopSound();
  }
  PlayEffectSound(file);
  ++m_nSoundCount;
}

}  // namespace tavin::battle
