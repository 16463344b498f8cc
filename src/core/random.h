// The game's dice: the C library's 48-bit generator, on a state that nothing else shares.
#pragma once

#include <cstdint>

namespace tavin {

void SeedRandom(std::int64_t seed);
// With the clock's whole seconds.
void SeedRandomWithTime();
// One draw modulo `limit`, which must be above 0.
int RandomBelow(int limit);

}  // namespace tavin
