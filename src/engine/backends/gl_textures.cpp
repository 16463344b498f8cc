#include "engine/backends/gl_textures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/backends/cores.h"
#include "engine/log.h"

namespace engine {
namespace {

// Each decoded picture waits in memory until it is uploaded, so only a few are under way at a time.
constexpr std::size_t kParallelDecodes = 3;

// How much uploading a frame does ahead of need, in bytes sent: software GL sends 1 to 5 MB a millisecond,
// as busy as the machine is, so this is a few milliseconds.
constexpr std::ptrdiff_t kUploadBytesPerFrame = 8 << 20;
// Setting aside a texture's memory costs software GL about as much as sending four times its bytes: the
// memory is new to the process, and the system clears every page of it on first touch.
constexpr std::ptrdiff_t kAllocationWeight = 4;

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
// The mipmaps are made here, off the render thread, from the premultiplied pixels as GL would make them.
// Each decode has a thread of its own, started by the render thread.
std::deque<Bitmap> Decode(std::filesystem::path file, bool mipmaps) {
  RunOffTheGamesCore();
  std::deque<Bitmap> levels;
  std::optional<Bitmap> bitmap = Bitmap::Load(file);
  if (!bitmap) return levels;
  bitmap->Premultiply();
  levels.push_back(std::move(*bitmap));
  while (mipmaps && (levels.back().Width() > 1 || levels.back().Height() > 1)) {
    levels.push_back(levels.back().Halved());
  }
  return levels;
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
  // A bounded share of the uploading a frame, as a large atlas takes software GL a good part of one. The
  // first piece goes ahead whatever its size, so that every frame gets on; setting aside a texture's
  // memory can't be split.
  for (std::ptrdiff_t budget = kUploadBytesPerFrame; budget > 0;) {
    if (!m_uploading) {
      if (m_decoding.empty() ||
          m_decoding.front().levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        break;
      }
      m_uploading = TakeDecode(m_decoding.front());
      m_decoding.pop_front();
    }
    if (!m_uploading->started) {
      const std::ptrdiff_t cost = kAllocationWeight * m_uploading->bytes;
      if (cost > budget && budget < kUploadBytesPerFrame) break;
      StartUpload(*m_uploading);
      budget -= cost;
    }
    budget -= SendRows(*m_uploading, std::max<std::ptrdiff_t>(budget, 0));
    if (m_uploading->levels.empty()) {
      FinishUpload(*m_uploading);
      m_uploading.reset();
    }
  }
}

// Those about to be drawn start at once, side by side, and are uploaded as they are ready; the others
// that are under way are left to finish in the frames after.
void GlTextures::Prepare(std::span<const Texture* const> needed) {
  const auto isNeeded = [&](const Texture* picture) { return std::ranges::count(needed, picture) > 0; };
  const auto waitingAndNeeded =
      std::ranges::stable_partition(m_waiting, isNeeded).begin() - m_waiting.begin();
  if (m_uploading && isNeeded(m_uploading->picture)) {
    CompleteUpload(*m_uploading);
    m_uploading.reset();
  }
  StartDecodes(m_decoding.size() + (m_uploading ? 1 : 0) + waitingAndNeeded);
  for (auto next = m_decoding.begin(); next != m_decoding.end();) {
    next = isNeeded(next->picture) ? FinishDecode(next) : std::next(next);
  }
}

void GlTextures::StartDecodes(std::size_t atMost) {
  while (!m_waiting.empty() && m_decoding.size() + (m_uploading ? 1 : 0) < atMost) {
    const Texture* picture = m_waiting.front();
    m_waiting.pop_front();
    const bool mipmaps = picture->mipmaps && !picture->nearest && m_canMipmap;
    m_decoding.push_back({picture, std::async(std::launch::async, Decode, picture->file, mipmaps)});
  }
}

std::deque<GlTextures::Decoding>::iterator GlTextures::FinishDecode(std::deque<Decoding>::iterator decoding) {
  Uploading upload = TakeDecode(*decoding);
  CompleteUpload(upload);
  return m_decoding.erase(decoding);
}

GlTextures::Uploading GlTextures::TakeDecode(Decoding& decoding) {
  Uploading upload{.picture = decoding.picture, .levels = decoding.levels.get()};
  for (const Bitmap& level : upload.levels) upload.bytes += std::ssize(level.Bytes());
  return upload;
}

void GlTextures::CompleteUpload(Uploading& upload) {
  if (!upload.started) StartUpload(upload);
  SendRows(upload, std::numeric_limits<std::ptrdiff_t>::max());
  FinishUpload(upload);
}

void GlTextures::FinishUpload(const Uploading& upload) {
  m_textures[upload.picture] = upload.texture;
  m_onTheirWay.erase(upload.picture);
}

const GlTexture& GlTextures::Get(const Texture& texture) {
  GlTexture& uploaded = m_textures[&texture];
  if (uploaded.revision != texture.revision) UploadGlyphs(texture, uploaded);
  return uploaded;
}

void GlTextures::StartUpload(Uploading& upload) const {
  upload.started = true;
  if (upload.levels.empty()) return;
  const Bitmap& full = upload.levels.front();
  if (full.Width() > m_largestSide || full.Height() > m_largestSide) {
    Log("%s is larger than this device's limit of %d pixels", upload.picture->file.string(), m_largestSide);
    upload.levels.clear();
    return;
  }
  upload.texture = {
      .name = CreateGlTexture(), .size = {full.Width(), full.Height()}, .opaque = !full.HasAlpha()};
  // The filter comes first, so that the driver sets aside every level's memory at once rather than
  // moving the picture when its second level comes. The texture is drawn only once it is complete.
  if (upload.picture->nearest) {
    SetFilters(GL_NEAREST, GL_NEAREST);
  } else if (upload.levels.size() > 1) {
    SetFilters(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
  }
  for (int level = 0; const Bitmap& bitmap : upload.levels) {
    glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
}

std::ptrdiff_t GlTextures::SendRows(Uploading& upload, std::ptrdiff_t bytes) {
  if (upload.levels.empty()) return 0;
  glBindTexture(GL_TEXTURE_2D, upload.texture.name);
  std::ptrdiff_t sent = 0;
  while (!upload.levels.empty() && sent < bytes) {
    const Bitmap& level = upload.levels.front();
    const std::ptrdiff_t rowBytes = std::ssize(level.Bytes()) / level.Height();
    const int rows = static_cast<int>(
        std::clamp<std::ptrdiff_t>((bytes - sent) / rowBytes, 1, level.Height() - upload.row));
    glTexSubImage2D(GL_TEXTURE_2D, upload.level, 0, upload.row, level.Width(), rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, level.Bytes().subspan(upload.row * rowBytes).data());
    sent += rows * rowBytes;
    upload.row += rows;
    if (upload.row == level.Height()) {
      upload.levels.pop_front();  // Its memory goes as soon as the driver has its copy.
      ++upload.level;
      upload.row = 0;
    }
  }
  return sent;
}

}  // namespace engine
