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

  // Starts decoding the pictures that are new, a few at a time, and uploads a bounded part of those that
  // are ready. A scene loads its pictures as it is built, and a transition shows them only later, so they
  // are spread over the frames in between instead of stalling the first.
  void Load(std::span<const Texture* const> pictures);
  // Waits for those of these pictures that are still on their way, for a picture about to be drawn.
  void Prepare(std::span<const Texture* const> needed);
  // Brings a glyph page up to date.
  const GlTexture& Get(const Texture& texture);

 private:
  // A picture's levels, the whole size first and then its mipmaps; none when it could not be loaded.
  using Levels = std::deque<Bitmap>;
  struct Decoding {
    const Texture* picture;
    std::future<Levels> levels;
  };
  // A decoded picture on its way into its texture, a strip of rows at a time. Each level's bitmap goes
  // once it is all sent.
  struct Uploading {
    const Texture* picture;
    Levels levels;
    std::ptrdiff_t bytes = 0;  // Of all its levels.
    bool started = false;      // Its texture made, and the memory of every level set aside.
    GlTexture texture{};
    int level = 0;
    int row = 0;
  };

  // Starts decodes from the front of the queue until `atMost` pictures are decoding or uploading.
  void StartDecodes(std::size_t atMost);
  // Waits for this decode, uploads it whole, and returns the decode after it.
  std::deque<Decoding>::iterator FinishDecode(std::deque<Decoding>::iterator decoding);
  Uploading TakeDecode(Decoding& decoding);
  // Makes the texture, or leaves it empty for a picture that can't be one.
  void StartUpload(Uploading& upload) const;
  // Sends the next rows, about `bytes` of them but at least one, and says how many bytes went.
  static std::ptrdiff_t SendRows(Uploading& upload, std::ptrdiff_t bytes);
  void CompleteUpload(Uploading& upload);
  void FinishUpload(const Uploading& upload);

  bool m_canMipmap;
  int m_largestSide = 0;
  std::unordered_map<const Texture*, GlTexture> m_textures;
  std::unordered_set<const Texture*> m_onTheirWay;  // Waiting or decoding.
  std::deque<const Texture*> m_waiting;
  std::deque<Decoding> m_decoding;
  std::optional<Uploading> m_uploading;  // Taken from the front of m_decoding, sent over several frames.
};

}  // namespace engine
