// Every block allocated through operator new, counted while it lives, with the engine's pooled blocks.
#include "live_blocks.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/pool.h"

namespace tavin {
namespace {

std::atomic<long> g_blocks;
std::atomic<long> g_bytes;

void* TryAllocate(std::size_t size) noexcept {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (!block) return nullptr;
  g_blocks.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
  return block;
}

void* Allocate(std::size_t size) {
  void* block = TryAllocate(size);
  if (!block) throw std::bad_alloc();
  return block;
}

void Free(void* block) {
  if (!block) return;
  g_blocks.fetch_sub(1, std::memory_order_relaxed);
  g_bytes.fetch_sub(static_cast<long>(malloc_usable_size(block)), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

LiveBlocks CountLiveBlocks() {
  const engine::pool::Use pooled = engine::pool::InUse();
  return {g_blocks.load() + static_cast<long>(pooled.blocks),
          g_bytes.load() + static_cast<long>(pooled.bytes)};
}

}  // namespace tavin

// Blocks aligned beyond what malloc gives are left out: their forms stay the library's. The forms that
// don't throw are counted too, as the library's temporary buffers come from them and go back through the
// sized delete.
void* operator new(std::size_t size) { return tavin::Allocate(size); }
void* operator new[](std::size_t size) { return tavin::Allocate(size); }
void operator delete(void* block) noexcept { tavin::Free(block); }
void operator delete[](void* block) noexcept { tavin::Free(block); }
void operator delete(void* block, std::size_t) noexcept { tavin::Free(block); }
void operator delete[](void* block, std::size_t) noexcept { tavin::Free(block); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tavin::TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return tavin::TryAllocate(size); }
void operator delete(void* block, const std::nothrow_t&) noexcept { tavin::Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { tavin::Free(block); }
