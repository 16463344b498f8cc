// Everything a screen needs from the engine, under the game's own namespace.
#pragma once

#include <initializer_list>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace tavin {

using namespace engine;

// Labels use the main font unless their style names the other.
inline constexpr std::string_view kMainFont = "Arial Rounded MT Bold";
inline constexpr std::string_view kPlainFont = "AppleGothic";

// The colour of the art's outlines, for those of text.
inline constexpr Color kInk{43, 29, 63};

// Shows or hides the parts of a window together, whatever kinds of node they are.
inline void SetAllVisible(std::initializer_list<Node*> parts, bool visible) {
  for (Node* part : parts) part->SetVisible(visible);
}
inline void HideAll(std::initializer_list<Node*> parts) { SetAllVisible(parts, false); }

}  // namespace tavin
