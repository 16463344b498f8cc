// Counts of the blocks that operator new has handed out and that are still live.
#pragma once

namespace tavin {

struct LiveBlocks {
  long blocks = 0;
  long bytes = 0;
};

// Of those allocated through operator new in this program, and of those that the engine pools.
LiveBlocks CountLiveBlocks();

}  // namespace tavin
