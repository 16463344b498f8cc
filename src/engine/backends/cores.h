// Which cores the game's threads run on.
//
// A frame reads what the frame before it left in the processor's caches. The thread that draws sleeps while
// the driver finishes each picture, and wakes wherever the system likes, which may be another core; on a
// machine whose cores don't all share their last cache it may then find none of it there, and read it all
// from memory. So that thread keeps to one core while its window is open. The threads that the sound library
// starts run where it could run before, and those that it starts to decode pictures and sounds run there too
// but for its core, which they would otherwise share with it while the frames wait.
#pragma once

namespace engine {

// Keeps the calling thread on the core that it is on, until the last keeper on it goes. Where the system
// won't, it changes nothing.
class KeptToItsCore {
 public:
  KeptToItsCore();
  KeptToItsCore(const KeptToItsCore&) = delete;
  KeptToItsCore& operator=(const KeptToItsCore&) = delete;
  ~KeptToItsCore();

 private:
  bool m_kept = false;
};

// While it lives, a kept thread may run where it could before it was kept, and then keeps to its core again:
// for opening what starts threads of its own, as the sound device does, that would share its core.
class LooseWhile {
 public:
  LooseWhile();
  LooseWhile(const LooseWhile&) = delete;
  LooseWhile& operator=(const LooseWhile&) = delete;
  ~LooseWhile();

 private:
  int m_core = -1;
};

// For a thread started by a kept one, which would otherwise share its one core: lets the calling thread run
// wherever the kept thread could before it was kept, except on the kept core, unless that is the only one.
void RunOffTheGamesCore();

}  // namespace engine
