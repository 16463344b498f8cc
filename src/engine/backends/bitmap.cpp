#include "engine/backends/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/log.h"

namespace engine {
namespace {

constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

// SDL_image would otherwise start its decoders on first use, which two threads must not do at once.
void StartDecoders() {
  static std::once_flag started;
  std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface, bool hasAlpha)
    : m_surface(surface, SDL_FreeSurface), m_hasAlpha(hasAlpha) {
  if (!surface) throw std::bad_alloc();
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 8 * kBytesPerPixel, kFormat), true) {}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  StartDecoders();
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log("Could not load %s: %s", file.string(), std::string_view(IMG_GetError()));
    return std::nullopt;
  }
  Bitmap decoded(surface, surface->format->format != SDL_PIXELFORMAT_RGB24 || SDL_HasColorKey(surface));
  if (surface->format->format == kFormat) return decoded;
  return Bitmap(SDL_ConvertSurfaceFormat(surface, kFormat, 0), decoded.m_hasAlpha);
}

int Bitmap::Width() const { return m_surface->w; }

int Bitmap::Height() const { return m_surface->h; }

std::span<std::uint8_t> Bitmap::Bytes() const {
  return {static_cast<std::uint8_t*>(m_surface->pixels),
          static_cast<std::size_t>(m_surface->pitch) * m_surface->h};
}

void Bitmap::Premultiply() {
  if (!m_hasAlpha) return;
  const std::span bytes = Bytes();
  for (std::size_t pixel = 0; pixel < bytes.size(); pixel += kBytesPerPixel) {
    const unsigned alpha = bytes[pixel + 3];
    if (alpha == 255) continue;
    for (std::uint8_t& channel : bytes.subspan(pixel, 3)) channel = (channel * alpha + 127) / 255;
  }
}

void Bitmap::FlipRows() {
  const std::size_t pitch = m_surface->pitch;
  const auto row = [&](int y) { return Bytes().subspan(y * pitch, pitch); };
  for (int y = 0; y < Height() / 2; ++y) std::ranges::swap_ranges(row(y), row(Height() - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  StartDecoders();
  if (IMG_SavePNG(m_surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace engine
