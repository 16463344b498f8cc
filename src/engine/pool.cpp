#include "engine/pool.h"

#include <array>
#include <cassert>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::pool {
namespace {

// Under the address sanitizer every block comes from the general heap, so that a use after freeing is found.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;  // Larger blocks come from the general heap.
// Chunks are cut from regions of 2 MB, each of which the system is asked to hold in one huge page. A frame of
// a battle reads nodes, actions and units from all over the pool, and on pages of 4 KB each page that it
// reaches is one more for the processor to look up. A chunk begins on a line of the processor's, so that a
// block whose size is a multiple of a line lies on as few lines as it can: a battle's effect sprite, 192
// bytes, on three, not four.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;
constexpr std::size_t kChunkBytes = 256 * 1024;
static_assert(kRegionBytes % kChunkBytes == 0);

bool IsPooled(std::size_t bytes) { return kPooled && bytes > 0 && bytes <= kLargest; }

// Each size of block has chunks of its own, so that blocks of a kind, such as the sprites or the labels of an
// army, lie side by side, in the order in which they were made. A freed block waits in its size's list for
// the next block of that size.
class Pool {
 public:
  void* Allocate(std::size_t bytes) {
    const std::lock_guard lock(m_mutex);
    const std::size_t index = Index(bytes);
    m_inUse.blocks += 1;
    m_inUse.bytes += Rounded(index);
    Size& size = m_sizes[index];
    if (FreeBlock* block = size.free) {
      size.free = block->next;
      return block;
    }
    if (size.next + Rounded(index) > size.end) {
      size.next = NewChunk();
      size.end = size.next + kChunkBytes;
    }
    return std::exchange(size.next, size.next + Rounded(index));
  }

  void Free(void* block, std::size_t bytes) {
    const std::lock_guard lock(m_mutex);
    const std::size_t index = Index(bytes);
    m_inUse.blocks -= 1;
    m_inUse.bytes -= Rounded(index);
    m_sizes[index].free = new (block) FreeBlock{m_sizes[index].free};
  }

  Use InUse() {
    const std::lock_guard lock(m_mutex);
    return m_inUse;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct Size {
    FreeBlock* free = nullptr;
    char* next = nullptr;  // In its newest chunk.
    char* end = nullptr;
  };

  // Never given back: blocks may still be freed as the program ends.
  char* NewChunk() {
    if (m_regionNext == m_regionEnd) {
      m_regionNext = static_cast<char*>(std::aligned_alloc(kRegionBytes, kRegionBytes));
      if (!m_regionNext) throw std::bad_alloc();
      m_regionEnd = m_regionNext + kRegionBytes;
#if defined(__linux__)
      // Only a request: without huge pages the region is as good, on small ones.
      madvise(m_regionNext, kRegionBytes, MADV_HUGEPAGE);
#endif
    }
    return std::exchange(m_regionNext, m_regionNext + kChunkBytes);
  }

  static std::size_t Index(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }
  static std::size_t Rounded(std::size_t index) { return (index + 1) * kGrain; }

  std::mutex m_mutex;
  std::array<Size, kLargest / kGrain> m_sizes;
  char* m_regionNext = nullptr;  // The next chunk of the newest region.
  char* m_regionEnd = nullptr;
  Use m_inUse;
};

Pool& ThePool() {
  static Pool* pool = new Pool;  // Never destroyed, for the same reason.
  return *pool;
}

}  // namespace

void* Allocate(std::size_t bytes) {
  return IsPooled(bytes) ? ThePool().Allocate(bytes) : ::operator new(bytes);
}

void Free(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (IsPooled(bytes)) return ThePool().Free(block, bytes);
  ::operator delete(block);
}

void* AllocateLines(std::size_t bytes) {
  assert(bytes % kLineBytes == 0);
  return IsPooled(bytes) ? ThePool().Allocate(bytes) : ::operator new (bytes, std::align_val_t{kLineBytes});
}

void FreeLines(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (IsPooled(bytes)) return ThePool().Free(block, bytes);
  ::operator delete (block, std::align_val_t{kLineBytes});
}

Use InUse() { return kPooled ? ThePool().InUse() : Use{}; }

}  // namespace engine::pool
