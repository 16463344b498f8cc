#include "engine/pool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Block {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

// Blocks of every size, small and large, handed out and freed in a random order as a battle's nodes come
// and go: none may share a byte with another, and each keeps what was written into it.
TEST(Pool, BlocksNeverOverlapWhileTheyComeAndGo) {
  std::mt19937 random(7);
  std::vector<Block> live;
  const auto check = [&](const Block& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
      if (block.bytes[i] != block.mark) return false;
    }
    return true;
  };
  for (int round = 0; round < 20000; ++round) {
    if (live.empty() || random() % 3 != 0) {
      const std::size_t size = 1 + random() % 1100;
      auto* bytes = static_cast<unsigned char*>(pool::Allocate(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u);
      const auto mark = static_cast<unsigned char>(round);
      std::memset(bytes, mark, size);
      live.push_back({bytes, size, mark});
    } else {
      const std::size_t which = random() % live.size();
      ASSERT_TRUE(check(live[which])) << "a block of " << live[which].size << " bytes was written over";
      pool::Free(live[which].bytes, live[which].size);
      live[which] = live.back();
      live.pop_back();
    }
  }
  for (const Block& block : live) {
    EXPECT_TRUE(check(block)) << "a block of " << block.size << " bytes was written over";
    pool::Free(block.bytes, block.size);
  }
}

// A kind that is declared to begin on a line of the processor's, as a unit is, must be given a block that
// does, whatever was handed out and freed before it, and for a size too large for the pool as well.
TEST(Pool, BlocksOfWholeLinesBeginOnOne) {
  std::vector<std::pair<void*, std::size_t>> blocks;
  for (const std::size_t lines : {1, 3, 12, 13, 14, 16, 17, 40}) {
    const std::size_t bytes = lines * pool::kLineBytes;
    pool::Free(pool::Allocate(bytes - 8), bytes - 8);  // Of the same size, once the sizes are rounded.
    for (int i = 0; i < 5; ++i) {
      void* block = pool::AllocateLines(bytes);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % pool::kLineBytes, 0u) << bytes << " bytes";
      std::memset(block, 1, bytes);
      blocks.emplace_back(block, bytes);
    }
  }
  for (const auto& [block, bytes] : blocks) pool::FreeLines(block, bytes);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(Pool, AFreedBlockIsTheNextOfItsSize) {
  void* first = pool::Allocate(200);
  pool::Free(first, 200);
  EXPECT_EQ(pool::Allocate(193), first);  // Sizes are kept in steps of 16 bytes.
  void* other = pool::Allocate(300);
  EXPECT_NE(other, first);
  pool::Free(other, 300);
  pool::Free(first, 193);
}
#endif

}  // namespace
}  // namespace engine
