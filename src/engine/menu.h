// A button: a menu of one picture item, whose position is the item's centre.
//
//   Add<Menu>({.at = corner, .z = 7}, "home.png", "home_pressed.png", [this] { HomeClick(); });
//
// A hidden or disabled menu, one under a hidden parent and one scrolled out of its table take no touch. Of
// several under a finger the one drawn last takes it, keeps it from everything else, and fires on the lift;
// but a finger that drags a menu within a scroll view leaves the menu and scrolls the view.
#pragma once

#include <functional>
#include <string_view>

#include "engine/sprite.h"

namespace engine {

class Menu : public Sprite {
 public:
  using Callback = std::function<void()>;

  Menu(std::string_view normalFrame, std::string_view pressedFrame, Callback callback);
  // Without a pressed picture the item is drawn darker while it is held.
  Menu(std::string_view frame, Callback callback) : Menu(frame, frame, std::move(callback)) {}

  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  // Shows and enables, or hides and disables.
  void SetActive(bool active);

 protected:
  void Draw(DrawList& list, const Transform& toScreen) const override;
  std::optional<Sighting> Describe() const override;

 private:
  friend class Scene;

  bool Accepts(Vec2 screenPoint) const;
  void SetPressed(bool pressed);

  const Frame* m_normalFrame;
  const Frame* m_pressedFrame;
  Callback m_callback;
  bool m_enabled = true;
  bool m_pressed = false;
};

}  // namespace engine
