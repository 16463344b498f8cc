// A director with no game, no sound and square letters, over scratch folders: for tests of the lower layers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/director.h"

namespace engine {

class BareEngine : private FontPort, private AudioPort {
 public:
  // Every letter is this many ems wide.
  static constexpr float kAdvance = 0.5f;

  // Without a folder of assets, the scratch folder serves as that too.
  explicit BareEngine(const std::filesystem::path& assets = {})
      : m_folder(MakeFolder()), m_director({*this, *this, assets.empty() ? m_folder : assets, m_folder}) {
    m_director.SetFrameSize({1920, 1080});
    m_director.SetDesignWidth(1920);
  }
  ~BareEngine() override { std::filesystem::remove_all(m_folder); }

  const std::filesystem::path& Folder() const { return m_folder; }
  void Put(std::string_view name, std::string_view bytes) const {
    std::ofstream(m_folder / name, std::ios::binary) << bytes;
  }

 private:
  static std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tavin-XXXXXX";
    return mkdtemp(pattern.data());
  }

  float Advance(const std::filesystem::path&, char32_t) override { return kAdvance; }
  GlyphBitmap Rasterize(const std::filesystem::path&, char32_t, int) override { return {1, 1, 0, 1, {255}}; }

  SoundId PlayEffect(const std::filesystem::path&, bool) override { return 0; }
  void StopEffect(SoundId) override {}
  void StopAllEffects() override {}
  void SetEffectsVolume(float) override {}
  void PlayMusic(const std::filesystem::path&, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}

  std::filesystem::path m_folder;
  Director m_director;
};

}  // namespace engine
