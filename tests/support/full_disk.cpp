#include "support/full_disk.h"

#include <cerrno>
#include <cstdlib>

namespace tavin {
namespace {

std::optional<int> g_draftsBeforeFull;
bool g_refusedAWrite = false;

// Counts one draft against the disk: true once it is full.
bool TakeRoom() {
  if (!g_draftsBeforeFull) return false;
  if (*g_draftsBeforeFull > 0) {
    --*g_draftsBeforeFull;
    return false;
  }
  g_refusedAWrite = true;
  return true;
}

}  // namespace

void FillDiskAfter(std::optional<int> drafts) {
  g_draftsBeforeFull = drafts;
  g_refusedAWrite = false;
}

bool DiskRefusedAWrite() { return g_refusedAWrite; }

}  // namespace tavin

// The programs that use this disk are linked with --wrap=mkostemp, so that the game's call to mkostemp, which
// begins each draft, comes here, and __real_mkostemp is the C library's.
extern "C" int __real_mkostemp(char* pattern, int flags);
extern "C" int __wrap_mkostemp(char* pattern, int flags) {
  if (tavin::TakeRoom()) {
    errno = ENOSPC;
    return -1;
  }
  return __real_mkostemp(pattern, flags);
}
