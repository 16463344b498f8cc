// Sound through SDL2_mixer, and silence for where there is nothing to play it on.
#pragma once

#include <memory>

#include "engine/ports.h"

namespace engine {

class SilentAudio : public AudioPort {
 public:
  SoundId PlayEffect(const std::filesystem::path& /*file*/, bool /*loop*/) override { return 0; }
  void StopEffect(SoundId /*id*/) override {}
  void StopAllEffects() override {}
  void SetEffectsVolume(float /*volume*/) override {}
  void PlayMusic(const std::filesystem::path& /*file*/, bool /*loop*/) override {}
  void StopMusic() override {}
  void SetMusicVolume(float /*volume*/) override {}
};

// The default sound device or, with one line in the log, silence. A file's format is told from its content,
// whatever its name ends in.
std::unique_ptr<AudioPort> OpenAudio();

}  // namespace engine
