// A director with no game, no sound and square letters, over scratch folders: for tests of the lower layers.
// A letter is one inked pixel, and an outlined one has a ring of outline round it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/audio.h"
#include "engine/director.h"
#include "support/temp_folder.h"

namespace engine {

class BareEngine : private FontPort, private SilentAudio {
 public:
  // Every letter is this many ems wide.
  static constexpr float kAdvance = 0.5f;

  // Without a folder of assets, the scratch folder serves as that too.
  explicit BareEngine(const std::filesystem::path& assets = {})
      : m_director({*this, *this, assets.empty() ? Folder() : assets, Folder()}) {
    m_director.SetFrameSize({1920, 1080});
    m_director.SetDesignWidth(1920);
  }

  const std::filesystem::path& Folder() const { return m_folder.Path(); }
  void Put(std::string_view name, std::string_view bytes) const {
    std::ofstream(Folder() / name, std::ios::binary) << bytes;
  }

 private:
  float Advance(const std::filesystem::path&, char32_t) override { return kAdvance; }
  GlyphBitmap Rasterize(const std::filesystem::path&, char32_t, int, float outlinePixels) override {
    if (outlinePixels <= 0) return {1, 1, 0, 1, {255}, {}};
    return {3, 3, -1, 2, {0, 0, 0, 0, 255, 0, 0, 0, 0}, std::vector<std::uint8_t>(9, 255)};
  }

  tavin::TempFolder m_folder;
  Director m_director;
};

}  // namespace engine
