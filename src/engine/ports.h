// What the engine needs from the machine it runs on. The real ones are in backends/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/draw_list.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(const Picture& picture) = 0;
  // The graphics context is a new one: forget every old object and make shaders and textures again.
  virtual void Reload() = 0;
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        // From the pen to the left edge.
  int top = 0;                         // From the baseline up to the top edge.
  std::vector<std::uint8_t> coverage;  // Top row first.
  // The letter grown by its outline, over the same pixels; empty for a letter without one.
  std::vector<std::uint8_t> outline;
};

// Fonts are named by their files. One that can't be read gives empty glyphs.
class FontPort {
 public:
  virtual ~FontPort() = default;
  // Unhinted, as a fraction of the em.
  virtual float Advance(const std::filesystem::path& font, char32_t character) = 0;
  // With an outline `outlinePixels` wide round the letter when that is above 0; the pixels then take in
  // the outline too.
  virtual GlyphBitmap Rasterize(const std::filesystem::path& font, char32_t character, int emPixels,
                                float outlinePixels) = 0;
};

// Names one playing effect; 0 is none.
using SoundId = unsigned;

// Volumes run from 0 to 1.
class AudioPort {
 public:
  virtual ~AudioPort() = default;
  virtual SoundId PlayEffect(const std::filesystem::path& file, bool loop) = 0;
  // Decodes these effects while the game goes on, so that no frame waits for an effect's first play.
  virtual void LoadEffectsAhead(std::vector<std::filesystem::path> /*files*/) {}
  virtual void StopEffect(SoundId id) = 0;
  virtual void StopAllEffects() = 0;
  virtual void SetEffectsVolume(float volume) = 0;
  virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace engine
