// The screen that the game is drawn for. Its width is fixed; a display of another shape changes the height.
#pragma once

#include <algorithm>

#include "engine/director.h"

namespace tavin {

inline constexpr engine::Size kDesignSize{1920, 1080};

// The factor that brings a layout of the full height down to a flatter window's.
inline float FitScale() { return std::min(1.0f, engine::WinSize().height / kDesignSize.height); }

}  // namespace tavin
