/*
 * Prints a line by its length, since a view need not end in a null character.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

void LogLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
