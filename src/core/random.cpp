/*
 * Keeps the generator's 48-bit state and draws from it with nrand48, so equal seeds give equal
 * sequences; only the low 32 bits of a seed count.
 */
#include "core/random.h"

#include <array>
#include <cstdlib>

#include "core/host.h"

namespace tavin {
namespace {

std::array<unsigned short, 3> g_state;

}  // namespace

void SeedRandom(std::int64_t seed) {
  // The state that srand48 would set.
  g_state = {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void SeedRandomWithTime() { SeedRandom(CurrentHost().unixMilliseconds() / 1000); }

int RandomBelow(int limit) { return static_cast<int>(nrand48(g_state.data()) % limit); }

}  // namespace tavin
