// What the program around the game provides, and the start of a launch.
#pragma once

#include <cstdint>
#include <functional>

#include "core/java_part.h"

namespace tavin {

// The same start time and the same input give the same game.
struct Host {
  std::function<std::int64_t()> unixMilliseconds;
  JavaPart* java = nullptr;
};

// Installs the host and gives all global state the values that a launch starts with, so that one process can
// launch the game again and again.
void BeginLaunch(Host host);

const Host& CurrentHost();

// Gives the catalogue, the planet and the player's people their blank records; part of BeginLaunch.
void INITCONTAINER();

}  // namespace tavin
