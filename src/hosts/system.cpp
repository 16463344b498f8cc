/*
 * Reads the wall clock, and finds the assets through Linux's /proc/self/exe link, whatever the
 * working directory.
 */
#include "hosts/system.h"

#include <chrono>

namespace tavin {

std::int64_t UnixMillisecondsNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path DefaultAssetDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace tavin
