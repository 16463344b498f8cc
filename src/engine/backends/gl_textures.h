// The engine's textures as OpenGL textures, with premultiplied alpha.
#pragma once

#include <deque>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>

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

  // Starts decoding the pictures that are new, a few at a time, and uploads one that is ready. A scene
  // loads its pictures as it is built, and a transition shows them only later, so they are spread over the
  // frames in between instead of stalling the first.
  void Load(std::span<const Texture* const> pictures);
  // Waits for those of these pictures that are still on their way, for a picture about to be drawn.
  void Prepare(std::span<const Texture* const> needed);
  // Brings a glyph page up to date.
  const GlTexture& Get(const Texture& texture);

 private:
  struct Decoding {
    const Texture* picture;
    std::future<std::optional<Bitmap>> bitmap;
  };

  void StartDecodes(std::size_t atMost);
  // Uploads the picture, and returns the decode after it.
  std::deque<Decoding>::iterator FinishDecode(std::deque<Decoding>::iterator decoding);
  GlTexture Upload(const Texture& picture, const std::optional<Bitmap>& bitmap) const;

  bool m_canMipmap;
  int m_largestSide = 0;
  std::unordered_map<const Texture*, GlTexture> m_textures;
  std::unordered_set<const Texture*> m_onTheirWay;  // Waiting or decoding.
  std::deque<const Texture*> m_waiting;
  std::deque<Decoding> m_decoding;
};

}  // namespace engine
