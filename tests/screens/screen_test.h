// The fixture of the side screens' tests: a player who has been to the town and can read the save files.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include "support/player.h"

namespace tavin {

class ScreenTest : public testing::Test, public Player {
 protected:
  // `setUp` runs in the town, with all its files read, and saves what it changes.
  void Visit(SceneId scene, const std::function<void()>& setUp = {}) {
    PrepareReturningPlayer();
    LaunchToTown();
    if (setUp) setUp();
    Open(scene);
    TakeSounds();
  }

  // A save file as a run of numbers.
  template <typename Number = std::int32_t>
  std::vector<Number> Saved(std::string_view file) const {
    const std::string bytes = ReadSave(file).value();
    std::vector<Number> numbers(bytes.size() / sizeof(Number));
    std::memcpy(numbers.data(), bytes.data(), numbers.size() * sizeof(Number));
    return numbers;
  }
};

}  // namespace tavin
