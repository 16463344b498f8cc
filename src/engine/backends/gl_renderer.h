// Draws pictures through OpenGL ES 2, one call a batch, into the context that is current.
//
// Its objects belong to that context and are freed with it.
#pragma once

#include <optional>
#include <span>

#include "engine/backends/bitmap.h"
#include "engine/backends/gl_textures.h"
#include "engine/ports.h"

namespace engine {

// The largest centred rectangle of whole pixels on `surface` that has the shape of `winSize`.
Rect Letterbox(Size surface, Size winSize);

class GlRenderer : public Renderer {
 public:
  void SetSurfaceSize(Size pixels) { m_surface = pixels; }

  // Throws std::runtime_error when the context can't run the shaders.
  void Draw(const Picture& picture) override;
  void Reload() override { m_objects.reset(); }

  // What was last drawn on the whole surface.
  Bitmap ReadPixels() const;

 private:
  // Everything that lives in the context. Made by the first Draw.
  struct Objects {
    Objects();

    GlTextures textures;
    int toClipUniform, texelSizeUniform, inkUniform;
    unsigned veilFramebuffer = 0;
    GlTexture veil;
  };

  void DrawQuads(const DrawList& list, Size winSize, const Rect& viewport);
  void PaintVeil(const Picture& picture, Size pixels);
  void BlendVeil(const Picture& picture);
  void Use(const GlTexture& texture) const;

  Size m_surface;
  std::optional<Objects> m_objects;
};

}  // namespace engine
