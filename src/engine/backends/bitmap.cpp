#include "engine/backends/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

// The two source pixels that one pixel of a halved row or column blends, and the weight of the second in
// 256ths. It is a smooth look-up at the smaller pixel's centre, in whole 256ths as GL's filtering does: an
// even size halves into pairs, and an odd one leans each smaller pixel towards the source pixel nearer its
// centre, so that the picture does not shift as it shrinks.
struct Taps {
  int first = 0, second = 0;
  int weight = 0;
};

std::vector<Taps> Halving(int from, int to) {
  std::vector<Taps> taps(to);
  for (int i = 0; i < to; ++i) {
    const long centre = std::max(0L, std::lround((i + 0.5) * from / to * 256) - 128);
    const int first = std::min(static_cast<int>(centre / 256), from - 1);
    taps[i] = {first, std::min(first + 1, from - 1), static_cast<int>(centre % 256)};
  }
  return taps;
}

// From a towards b by weight 256ths, rounded.
int Blend(int a, int b, int weight) { return a + (((b - a) * weight + 128) >> 8); }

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

Bitmap Bitmap::Halved() const {
  Bitmap half(std::max(1, Width() / 2), std::max(1, Height() / 2));
  const std::vector<Taps> across = Halving(Width(), half.Width()), down = Halving(Height(), half.Height());
  const std::span<const std::uint8_t> source = Bytes();
  const std::size_t pitch = m_surface->pitch;
  for (int y = 0; y < half.Height(); ++y) {
    const Taps& rows = down[y];
    const std::uint8_t* top = source.data() + rows.first * pitch;
    const std::uint8_t* bottom = source.data() + rows.second * pitch;
    std::uint8_t* out = half.Bytes().data() + y * half.m_surface->pitch;
    for (const Taps& columns : across) {
      const std::size_t left = columns.first * kBytesPerPixel, right = columns.second * kBytesPerPixel;
      for (int channel = 0; channel < kBytesPerPixel; ++channel) {
        const int upper = Blend(top[left + channel], top[right + channel], columns.weight);
        const int lower = Blend(bottom[left + channel], bottom[right + channel], columns.weight);
        *out++ = static_cast<std::uint8_t>(Blend(upper, lower, rows.weight));
      }
    }
  }
  half.m_hasAlpha = m_hasAlpha;
  return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  StartDecoders();
  if (IMG_SavePNG(m_surface.get(), file.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace engine
