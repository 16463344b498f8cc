// Where nodes, actions and the lists that a frame reads beside them live: small blocks in large chunks of
// their own.
//
// A frame walks hundreds of nodes and their actions, one after another. From the general heap they lie
// wherever room was, among strings, lists and pictures, and every one is a trip to memory; kept together,
// they are neighbours, and the processor brings in several at once. A freed block goes back to its size's
// list and is handed out again; chunks are kept for the life of the game.
//
// Chunks lie on huge pages of the processor's where the system gives them: after a draw, the processor's
// table of pages holds the driver's, and every small page that a frame reaches is one more to look up.
#pragma once

#include <cstddef>
#include <vector>

namespace engine::pool {

void* Allocate(std::size_t bytes);
// `bytes` as allocated.
void Free(void* block, std::size_t bytes) noexcept;

// For a kind that begins on a line of the processor's, whose size is a whole number of lines, such as a
// battle's units: in the pool, such a block begins on one.
inline constexpr std::size_t kLineBytes = 64;
void* AllocateLines(std::size_t bytes);
void FreeLines(void* block, std::size_t bytes) noexcept;

// The blocks handed out and not yet freed, for counting what a scene leaves behind. Larger ones, from the
// general heap, are not among them.
struct Use {
  std::size_t blocks = 0;
  std::size_t bytes = 0;
};
Use InUse();

// For the lists that a frame reads beside its nodes, such as their visible children and a label's quads.
template <typename T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <typename U>
  Allocator(const Allocator<U>& /*other*/) {}  // NOLINT: converts as the standard's allocators do.

  T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }

  friend bool operator==(const Allocator&, const Allocator&) = default;
};

template <typename T>
using Vector = std::vector<T, Allocator<T>>;

}  // namespace engine::pool
