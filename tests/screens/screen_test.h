// The fixture of the side screens' tests: a player who has been to the town and can read the save files.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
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

  // What is painted of the frame last drawn by that name, without its clear margins.
  Rect Painted(std::string_view name) {
    const Rect drawn = Find(name);
    const float scale = drawn.size.width / FrameSize(name).width;
    const Transform onScreen{.a = scale, .d = scale, .tx = drawn.Left(), .ty = drawn.Bottom()};
    float left = drawn.Right(), bottom = drawn.Top(), right = drawn.Left(), top = drawn.Bottom();
    for (const Piece& piece : GetFrame(name).pieces) {
      const Rect painted = onScreen.Apply(piece.area);
      left = std::min(left, painted.Left());
      bottom = std::min(bottom, painted.Bottom());
      right = std::max(right, painted.Right());
      top = std::max(top, painted.Top());
    }
    return {{left, bottom}, {right - left, top - bottom}};
  }
};

}  // namespace tavin
