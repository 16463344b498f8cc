/*
 * Plays effects and music through the director's audio port. A play first asks Audible for a path,
 * then gives the port the player's current volume and starts the sound, so a changed volume is
 * passed on at the next play.
 */
#include "core/sounds.h"

#include <string>
#include <vector>

#include "engine/director.h"

namespace tavin {
namespace {

constexpr std::string_view kMainMusic = "MAINBGM.ogg";

engine::AudioPort& Audio() { return engine::Director::Get().GetAudio(); }

std::optional<std::filesystem::path> Audible(std::string_view file, float volume) {
  if (volume <= 0) return std::nullopt;
  return engine::Director::Get().GetAssets().FindSound(file);
}

}  // namespace

// Returns 0 when Audible gives no path, be it for the volume or for a file that wasn't found.
engine::SoundId PlayEffectSound(std::string_view file, bool loop) {
  const auto path = Audible(file, g_fSoundVolume);
  if (!path) return 0;
  Audio().SetEffectsVolume(g_fSoundVolume);
  return Audio().PlayEffect(*path, loop);
}

void StopEffectSound(engine::SoundId id) { Audio().StopEffect(id); }

void CallSmallBtn() { PlayEffectSound("button1.ogg"); }

void CallBigBtn() { PlayEffectSound("button2.ogg"); }

void LoadEffectsAhead() {
  engine::Assets& assets = engine::Director::Get().GetAssets();
  std::vector<std::filesystem::path> effects;
  for (const std::string& name : assets.SoundNames()) {
    // The theme is played as music, so it isn't decoded among the effects.
    if (name == kMainMusic) continue;
    if (auto path = assets.FindSound(name)) effects.push_back(std::move(*path));
  }
  Audio().LoadEffectsAhead(std::move(effects));
}

void PlayMainMusic() {
  const auto path = Audible(kMainMusic, g_fBGMVolume);
  if (!path) return;
  Audio().SetMusicVolume(g_fBGMVolume);
  Audio().PlayMusic(*path, true);
}

void StopSound() {
  Audio().StopAllEffects();
  Audio().StopMusic();
}

}  // namespace tavin
