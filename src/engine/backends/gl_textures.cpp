#include "engine/backends/gl_textures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

// Each decoded picture waits in memory until it is uploaded, so only a few are under way at a time.
constexpr std::size_t kParallelDecodes = 3;

std::string_view GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Plain ES 2 has mipmaps only for sizes that are powers of two, which atlases are not.
bool CanMipmapAnySize() {
  return !GlString(GL_VERSION).starts_with("OpenGL ES 2") ||
         GlString(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos;
}

// Takes its own copy of the name, so that a decode still under way when the game ends reads nothing freed.
std::optional<Bitmap> Decode(std::filesystem::path file) {
  std::optional<Bitmap> bitmap = Bitmap::Load(file);
  if (bitmap) bitmap->Premultiply();
  return bitmap;
}

void SetFilters(GLint shrinking, GLint enlarging) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
}

// The letter's coverage goes to luminance and its outline's to alpha.
void UploadGlyphs(const Texture& page, GlTexture& uploaded) {
  static_assert(Texture::kGlyphChannels == 2);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (uploaded.name == 0) {
    uploaded = {.name = CreateGlTexture(), .size = {page.pageSize, page.pageSize}, .inkOnly = true};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, page.pageSize, page.pageSize, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, page.coverage.data());
  } else {
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.pageSize, page.usedRows, GL_LUMINANCE_ALPHA,
                    GL_UNSIGNED_BYTE, page.coverage.data());
  }
  uploaded.revision = page.revision;
}

}  // namespace

unsigned CreateGlTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SetFilters(GL_LINEAR, GL_LINEAR);
  return name;
}

GlTextures::GlTextures() : m_canMipmap(CanMipmapAnySize()) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_largestSide);
}

void GlTextures::Load(std::span<const Texture* const> pictures) {
  for (const Texture* picture : pictures) {
    if (!m_textures.contains(picture) && m_onTheirWay.insert(picture).second) m_waiting.push_back(picture);
  }
  StartDecodes(kParallelDecodes);
  // One upload a frame ahead of need: a large atlas takes software GL a good part of a frame.
  if (!m_decoding.empty() &&
      m_decoding.front().bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    FinishDecode(m_decoding.begin());
  }
}

// Those about to be drawn start at once, side by side, and are uploaded as they are ready; the others
// that are under way are left to finish in the frames after.
void GlTextures::Prepare(std::span<const Texture* const> needed) {
  const auto isNeeded = [&](const Texture* picture) { return std::ranges::count(needed, picture) > 0; };
  const auto waitingAndNeeded =
      std::ranges::stable_partition(m_waiting, isNeeded).begin() - m_waiting.begin();
  StartDecodes(m_decoding.size() + waitingAndNeeded);
  for (auto next = m_decoding.begin(); next != m_decoding.end();) {
    next = isNeeded(next->picture) ? FinishDecode(next) : std::next(next);
  }
}

void GlTextures::StartDecodes(std::size_t atMost) {
  while (!m_waiting.empty() && m_decoding.size() < atMost) {
    const Texture* picture = m_waiting.front();
    m_waiting.pop_front();
    m_decoding.push_back({picture, std::async(std::launch::async, Decode, picture->file)});
  }
}

std::deque<GlTextures::Decoding>::iterator GlTextures::FinishDecode(std::deque<Decoding>::iterator decoding) {
  m_textures[decoding->picture] = Upload(*decoding->picture, decoding->bitmap.get());
  m_onTheirWay.erase(decoding->picture);
  return m_decoding.erase(decoding);
}

const GlTexture& GlTextures::Get(const Texture& texture) {
  GlTexture& uploaded = m_textures[&texture];
  if (uploaded.revision != texture.revision) UploadGlyphs(texture, uploaded);
  return uploaded;
}

GlTexture GlTextures::Upload(const Texture& picture, const std::optional<Bitmap>& bitmap) const {
  if (!bitmap) return {};
  if (bitmap->Width() > m_largestSide || bitmap->Height() > m_largestSide) {
    Log("%s is larger than this device's limit of %d pixels", picture.file.string(), m_largestSide);
    return {};
  }
  const GLuint name = CreateGlTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap->Width(), bitmap->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap->Bytes().data());
  if (picture.nearest) {
    SetFilters(GL_NEAREST, GL_NEAREST);
  } else if (picture.mipmaps && m_canMipmap) {
    glGenerateMipmap(GL_TEXTURE_2D);
    SetFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  }
  return {.name = name, .size = {bitmap->Width(), bitmap->Height()}, .opaque = !bitmap->HasAlpha()};
}

}  // namespace engine
