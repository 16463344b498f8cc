// Nothing is ever unloaded, so every baked texture must fit a modest phone at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/backends/bitmap.h"
#include "support/bare_engine.h"

namespace engine {
namespace {

constexpr std::int64_t kBudgetBytes = 256'000'000;
constexpr int kLargestSide = 4096;
constexpr int kGlyphPageSide = 2048;

// With mipmaps, adds each smaller level down to 1 by 1, halving both sides but never below 1: a 4
// by 2 texture counts 8 + 2 + 1 = 11 pixels. The width is widened first so that the product is
// computed in 64 bits.
std::int64_t BytesOf(int width, int height, bool mipmaps) {
  const std::int64_t bytes = std::int64_t{width} * height * Bitmap::kBytesPerPixel;
  if (!mipmaps || (width == 1 && height == 1)) return bytes;
  return bytes + BytesOf(std::max(width / 2, 1), std::max(height / 2, 1), true);
}

TEST(Textures, AllTogetherFitTheBudgetAndNoneIsTooLargeForADevice) {
  const BareEngine machine(TAVIN_ASSET_DIR);
  // Loading the atlases registers their textures, which the list below is then read from.
  for (const auto& file : std::filesystem::directory_iterator(TAVIN_ASSET_DIR)) {
    if (file.path().extension() == ".plist") LoadAtlas(file.path().filename().string());
  }
  const auto& textures = Director::Get().GetAssets().Textures();
  // An empty list would pass every check below.
  ASSERT_FALSE(textures.empty()) << "nothing is baked";

  // Text needs memory too, so the sum starts with one glyph page.
  std::int64_t total = BytesOf(kGlyphPageSide, kGlyphPageSide, false);
  for (const Texture* texture : textures) {
    const auto bitmap = Bitmap::Load(texture->file);
    ASSERT_TRUE(bitmap) << texture->file;
    EXPECT_LE(std::max(bitmap->Width(), bitmap->Height()), kLargestSide) << texture->file;
    total += BytesOf(bitmap->Width(), bitmap->Height(), texture->mipmaps);
  }
  RecordProperty("bytes", std::to_string(total));
  EXPECT_LT(total, kBudgetBytes);
}

}  // namespace
}  // namespace engine
