/*
 * Draws a picture's scene into the letterboxed part of the surface and fades its veil over it.
 * Draw makes the context's objects when there are none, gets the needed textures ready, paints a
 * visible veil into a texture of its own, draws the scene on the screen and then blends that
 * texture on top as one quad. Both lists go through DrawQuads, which uploads the quads and issues
 * the batches in order. The program, the one vertex buffer and the one index buffer stay bound
 * throughout, and the steps rely on GL state that earlier ones leave, such as the viewport.
 */
#include "engine/backends/gl_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/format.h"

namespace engine {
namespace {

// Positions are in the picture's own units from the bottom left; u_toClip is 2 / size, so 0 goes
// to -1 and the full width to 1. Tint and outline colours are multiplied by the tint's alpha here,
// as the blend function expects premultiplied colours.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texel;
attribute vec4 a_tint;
attribute vec3 a_outline;
uniform vec2 u_toClip;
uniform vec2 u_texelSize;
varying vec2 v_uv;
varying vec4 v_tint;
varying vec3 v_outline;
void main() {
  gl_Position = vec4(a_position * u_toClip - 1.0, 0.0, 1.0);
  v_uv = a_texel * u_texelSize;
  v_tint = vec4(a_tint.rgb * a_tint.a, a_tint.a);
  v_outline = a_outline * a_tint.a;
})";

// A page of glyphs holds the letter's coverage as luminance and its outline's as alpha; the letter lies
// over the outline.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_ink;
varying vec2 v_uv;
varying vec4 v_tint;
varying vec3 v_outline;
void main() {
  vec4 texel = texture2D(u_texture, v_uv);
  float letter = texel.r;
  float outline = (1.0 - letter) * texel.a;
  vec4 ink = vec4(v_tint.rgb * letter + v_outline * outline, v_tint.a * (letter + outline));
  gl_FragColor = mix(texel * v_tint, ink, u_ink);
})";

// These values are the attribute locations that LinkProgram binds and DrawUploadedQuads points
// into the vertex buffer.
enum Attribute : GLuint { kPosition, kTexel, kTint, kOutline };

// Two triangles share the diagonal from corner 0 to corner 2, so a quad's corners must run round
// its edge.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t kQuadsPerCall = 65536 / 4;  // As many as 16-bit indices reach.

// DrawUploadedQuads reads four bytes from the tint on, and the shader takes the fourth as alpha.
static_assert(offsetof(Vertex, alpha) == offsetof(Vertex, tint) + 3, "tint and alpha are one attribute");

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and lives as long as the program holds it.
  glDeleteShader(shader);
}

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect only at the next link, so they are bound before it.
  glBindAttribLocation(program, kPosition, "a_position");
  glBindAttribLocation(program, kTexel, "a_texel");
  glBindAttribLocation(program, kTint, "a_tint");
  glBindAttribLocation(program, kOutline, "a_outline");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile also makes the link fail, so this one check covers both
  // stages.
  if (!linked) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(Format("the shaders don't compile: %s", std::string_view(reason.data())));
  }
  return program;
}

// One buffer of each kind stays bound for the life of the context.
void BindBuffers() {
  // Later uploads, attribute pointers and draw calls name no buffer and reach these two through
  // the binding; binding another would redirect them all.
  std::array<GLuint, 2> buffers{};
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
    // Quad 2 gets 8, 9, 10, 8, 10, 11. The last quad, 16383, ends at 65535, the largest 16-bit
    // value.
    for (const GLushort corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  for (const Attribute attribute : {kPosition, kTexel, kTint, kOutline}) glEnableVertexAttribArray(attribute);
}

void UploadQuads(std::span<const Quad> quads) {
  glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
}

// A kept list's storage holds room to grow among its quads, and quads of nodes no longer drawn, more than the
// batches draw in a battle: only the stretches that batches draw are copied, each to its place.
void UploadDrawn(const DrawList& list) {
  const std::span<const Quad> storage = list.Storage();
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  for (const Batch& batch : list.Batches())
    stretches.emplace_back(batch.firstQuad, batch.firstQuad + batch.quadCount);
  std::ranges::sort(stretches);
  // This sets aside the full size without contents, so each stretch can keep its offset and the
  // batches' firstQuad stays valid in the buffer.
  glBufferData(GL_ARRAY_BUFFER, storage.size_bytes(), nullptr, GL_STREAM_DRAW);
  for (std::size_t i = 0; i < stretches.size();) {
    const std::size_t begin = stretches[i].first;
    std::size_t end = stretches[i].second;
    // Sorted stretches that touch or overlap become one copy: 0-4, 4-9 and 12-15 are sent as 0-9
    // and 12-15. The maximum matters when one lies inside another: 2-5 must not shorten 0-10.
    for (++i; i < stretches.size() && stretches[i].first <= end; ++i)
      end = std::max(end, stretches[i].second);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(begin * sizeof(Quad)),
                    static_cast<GLsizeiptr>((end - begin) * sizeof(Quad)), storage.data() + begin);
  }
}

void DrawUploadedQuads(std::size_t first, std::size_t count) {
  // The indices start at 0 in each call, so the attribute pointers move to the call's first quad
  // instead. 20000 quads take two calls, of 16384 and 3616.
  for (const std::size_t end = first + count; first < end; first += kQuadsPerCall) {
    const auto at = [=](std::size_t field) { return reinterpret_cast<void*>(first * sizeof(Quad) + field); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texel)));
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, tint)));
    glVertexAttribPointer(kOutline, 3, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(offsetof(Vertex, outline)));
    const std::size_t quads = std::min(end - first, kQuadsPerCall);
    glDrawElements(GL_TRIANGLES, quads * kQuadIndices.size(), GL_UNSIGNED_SHORT, nullptr);
  }
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void SetClip(const std::optional<Rect>& clip, Size winSize, const Rect& viewport) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // The viewport has the picture's shape, so the width's scale serves for both directions. With a
  // viewport 1440 wide at 240 and a picture 960 wide, a clip from 100 to 200 runs from pixel 390
  // to 540. Edges are rounded rather than sizes, so clips that share an edge meet without a gap.
  const float scale = viewport.size.width / winSize.width;
  const auto x = [&](float units) { return std::lround(viewport.Left() + units * scale); };
  const auto y = [&](float units) { return std::lround(viewport.Bottom() + units * scale); };
  // GL rejects a negative size and would keep the previous scissor box, so an inside-out clip
  // becomes an empty one.
  glScissor(x(clip->Left()), y(clip->Bottom()), std::max(0L, x(clip->Right()) - x(clip->Left())),
            std::max(0L, y(clip->Top()) - y(clip->Bottom())));
}

bool IsSolid(const Quad& quad) {
  // Alpha is interpolated between the corners, so four full ones make the whole quad's tint solid.
  // The texture's own alpha is judged separately.
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.alpha == 255; });
}

}  // namespace

Rect Letterbox(Size surface, Size winSize) {
  // The tighter direction sets the scale: 960 by 640 on 1920 by 1080 gives 1.6875, so 1620 by 1080
  // at left 150. An odd spare pixel falls to the right or the top.
  const float scale = std::min(surface.width / winSize.width, surface.height / winSize.height);
  const Size size{std::max(1L, std::lround(winSize.width * scale)),
                  std::max(1L, std::lround(winSize.height * scale))};
  return {{std::floor((surface.width - size.width) / 2), std::floor((surface.height - size.height) / 2)},
          size};
}

GlRenderer::Objects::Objects() {
  const GLuint program = LinkProgram();
  glUseProgram(program);
  toClipUniform = glGetUniformLocation(program, "u_toClip");
  texelSizeUniform = glGetUniformLocation(program, "u_texelSize");
  inkUniform = glGetUniformLocation(program, "u_ink");
  BindBuffers();
  // For premultiplied colours: half-opaque red is (0.5, 0, 0, 0.5), added as it is to half of what
  // lies beneath.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
}

void GlRenderer::Draw(const Picture& picture) {
  // After Reload, or when making them threw, there are none, and the next Draw makes them afresh.
  if (!m_objects) m_objects.emplace();
  m_objects->textures.Load(picture.textures);
  std::vector<const Texture*> needed;
  for (const DrawList* list : {&picture.scene, &picture.veil}) {
    for (const Batch& batch : list->Batches()) {
      if (std::ranges::count(needed, batch.texture) == 0) needed.push_back(batch.texture);
    }
  }
  // Prepare finishes only pictures that are already queued or under way, so Load has to run before
  // it. The veil's textures count as needed even while its opacity is zero.
  m_objects->textures.Prepare(needed);
  glUniform2f(m_objects->toClipUniform, 2 / picture.winSize.width, 2 / picture.winSize.height);

  const Rect viewport = Letterbox(m_surface, picture.winSize);
  // The veil is painted before the scene because it changes the viewport and the buffer's
  // contents; BlendVeil needs the viewport that the scene leaves.
  if (picture.veilOpacity > 0) PaintVeil(picture, viewport.size);
  DrawQuads(picture.scene, picture.winSize, viewport);
  if (picture.veilOpacity > 0) BlendVeil(picture);
}

Bitmap GlRenderer::ReadPixels() const {
  Bitmap bitmap(static_cast<int>(m_surface.width), static_cast<int>(m_surface.height));
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
  // GL returns the bottom row first, while a Bitmap starts with the top one.
  bitmap.FlipRows();
  return bitmap;
}

void GlRenderer::DrawQuads(const DrawList& list, Size winSize, const Rect& viewport) {
  glViewport(viewport.Left(), viewport.Bottom(), viewport.size.width, viewport.size.height);
  // Clearing ignores the viewport, so the bars beside the picture turn black too.
  glClear(GL_COLOR_BUFFER_BIT);
  const std::span quads = list.Storage();
  UploadDrawn(list);
  for (const Batch& batch : list.Batches()) {
    const GlTexture& texture = m_objects->textures.Get(*batch.texture);
    // A picture that couldn't be decoded or exceeds the device's size limit has no GL name, and
    // its batches are skipped.
    if (texture.name == 0) continue;
    Use(texture);
    SetClip(batch.clip, winSize, viewport);
    // Backdrops fill the screen, and software GL draws them much faster without blending.
    SetEnabled(GL_BLEND, !texture.opaque ||
                             !std::ranges::all_of(quads.subspan(batch.firstQuad, batch.quadCount), IsSolid));
    DrawUploadedQuads(batch.firstQuad, batch.quadCount);
  }
  // The scissor test also limits glClear, so a clip left on would keep the next list's clear from
  // covering its whole target.
  glDisable(GL_SCISSOR_TEST);
}

// The veil is drawn aside first: faded quad by quad, its lower pictures would show through the upper ones.
void GlRenderer::PaintVeil(const Picture& picture, Size pixels) {
  GlTexture& veil = m_objects->veil;
  if (veil.name == 0) {
    veil.name = CreateGlTexture();
    glGenFramebuffers(1, &m_objects->veilFramebuffer);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_objects->veilFramebuffer);
  // The storage is remade only when the letterboxed size changes. It starts undefined, but
  // DrawQuads clears it to opaque black, so places that no veil quad covers fade in as black.
  if (veil.size != pixels) {
    veil.size = pixels;
    glBindTexture(GL_TEXTURE_2D, veil.name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, veil.name, 0);
  }
  DrawQuads(picture.veil, picture.winSize, {{}, pixels});
  // Framebuffer 0 is the window's, where the scene is drawn next and which ReadPixels reads.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::BlendVeil(const Picture& picture) {
  // An opacity of 0.5 becomes 128; it must not exceed 1, as the byte would wrap.
  const auto alpha = static_cast<std::uint8_t>(std::lround(picture.veilOpacity * 255));
  const Size pixels = m_objects->veil.size;
  // Takes fractions of the picture. The texture holds just the letterboxed area, bottom row first
  // like the screen, so its texels fall one to one on the viewport's pixels without a flip.
  const auto corner = [&](float x, float y) {
    return Vertex{{x * picture.winSize.width, y * picture.winSize.height},
                  {x * pixels.width, y * pixels.height},
                  {},
                  alpha};
  };
  const Quad quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  // This replaces the scene's quads in the shared buffer, which is fine once their draw calls are
  // issued.
  UploadQuads({&quad, 1});
  Use(m_objects->veil);
  // The scene's last batch may have turned blending off.
  glEnable(GL_BLEND);
  DrawUploadedQuads(0, 1);
}

void GlRenderer::Use(const GlTexture& texture) const {
  glBindTexture(GL_TEXTURE_2D, texture.name);
  // Vertices hold texture coordinates in texels: 32 on a texture 64 wide becomes 0.5. The factor
  // and the ink switch depend on the texture, so they are set at each bind.
  glUniform2f(m_objects->texelSizeUniform, 1 / texture.size.width, 1 / texture.size.height);
  glUniform1f(m_objects->inkUniform, texture.inkOnly ? 1 : 0);
}

}  // namespace engine
