// A screen-sized node at the top of a scene that hears the touches no menu took, and the back key.
#pragma once

#include <span>
#include <string_view>

#include "engine/node.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 location;  // Design units on the screen.
};

using Touches = std::span<const Touch>;

// Its position is its corner, yet it scales about its anchor, which starts at the centre.
class Layer : public Node {
 public:
  // `name` must outlive the layer; tools know the scene by it.
  explicit Layer(std::string_view name);

  std::string_view Name() const { return m_name; }
  Transform ToParent() const override;

  virtual void TouchesBegan(Touches /*touches*/) {}
  virtual void TouchesMoved(Touches /*touches*/) {}
  virtual void TouchesEnded(Touches /*touches*/) {}
  virtual void BackKeyPressed() {}

 private:
  std::string_view m_name;
};

}  // namespace engine
