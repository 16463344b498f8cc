// The engine's textures as OpenGL textures, with premultiplied alpha.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/backends/bitmap.h"
#include "engine/texture.h"

namespace engine {

struct GlTexture {
  unsigned name = 0;  // 0 when the picture could not be loaded.
  Size size;
  bool opaque = false;
  bool inkOnly = false;   // A page of glyphs, drawn in the colours of its quads.
  unsigned revision = 0;  // Of a glyph page.
};

// Makes an empty texture, clamped and smoothly filtered, and leaves it bound.
unsigned CreateGlTexture();

class GlTextures {
 public:
  // Needs a current context.
  GlTextures();

  // Decodes and uploads the pictures that are new.
  void Load(std::span<const Texture* const> pictures);
  // Brings a glyph page up to date.
  const GlTexture& Get(const Texture& texture);

 private:
  GlTexture Upload(const Texture& picture, const std::optional<Bitmap>& bitmap) const;

  bool m_canMipmap;
  int m_largestSide = 0;
  std::unordered_map<const Texture*, GlTexture> m_textures;
};

}  // namespace engine
