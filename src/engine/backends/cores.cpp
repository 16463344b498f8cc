#include "engine/backends/cores.h"

#include <sched.h>
#include <unistd.h>

#include <mutex>

namespace engine {
namespace {

// The thread that is kept, its core, and the cores that it could run on before.
struct Keeping {
  std::mutex lock;
  pid_t thread = 0;
  int core = -1;
  int keepers = 0;
  cpu_set_t before;
};

Keeping& TheKeeping() {
  static Keeping keeping;
  return keeping;
}

// Lets the calling thread run on these cores only.
bool RunOn(const cpu_set_t& cores) { return sched_setaffinity(0, sizeof cores, &cores) == 0; }

bool KeepTo(int core) {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(core, &one);
  return RunOn(one);
}

}  // namespace

KeptToItsCore::KeptToItsCore() {
  Keeping& keeping = TheKeeping();
  const std::scoped_lock lock(keeping.lock);
  if (keeping.keepers > 0) {
    // Only one thread draws; another that opens a window of its own runs where it likes.
    m_kept = keeping.thread == gettid();
    keeping.keepers += m_kept ? 1 : 0;
    return;
  }
  const int core = sched_getcpu();
  if (core < 0 || sched_getaffinity(0, sizeof keeping.before, &keeping.before) != 0) return;
  if (!KeepTo(core)) return;
  m_kept = true;
  keeping.thread = gettid();
  keeping.core = core;
  keeping.keepers = 1;
}

KeptToItsCore::~KeptToItsCore() {
  if (!m_kept) return;
  Keeping& keeping = TheKeeping();
  const std::scoped_lock lock(keeping.lock);
  if (--keeping.keepers == 0) RunOn(keeping.before);
}

LooseWhile::LooseWhile() {
  Keeping& keeping = TheKeeping();
  const std::scoped_lock lock(keeping.lock);
  if (keeping.keepers == 0 || keeping.thread != gettid()) return;
  m_core = sched_getcpu();
  RunOn(keeping.before);
}

LooseWhile::~LooseWhile() {
  if (m_core >= 0) KeepTo(m_core);
}

void RunOffTheGamesCore() {
  Keeping& keeping = TheKeeping();
  const std::scoped_lock lock(keeping.lock);
  if (keeping.keepers == 0) return;
  // A decode is work for a whole core while it lasts; on the kept one the game's frames would wait for it.
  cpu_set_t others = keeping.before;
  if (CPU_COUNT(&others) > 1) CPU_CLR(keeping.core, &others);
  RunOn(others);
}

}  // namespace engine
