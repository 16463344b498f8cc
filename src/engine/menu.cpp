/*
 * Swaps a sprite between two frames as it is pressed and released, and tells whether a touch may
 * land on it.
 */
#include "engine/menu.h"

#include "engine/draw_list.h"

namespace engine {
namespace {

constexpr Color kPressedTint{190, 190, 190};

}  // namespace

// The sprite is made first, so its current frame is the normal one.
Menu::Menu(std::string_view normalFrame, std::string_view pressedFrame, Callback callback)
    : Sprite(normalFrame),
      m_normalFrame(&CurrentFrame()),
      m_pressedFrame(&GetFrame(pressedFrame)),
      m_callback(std::move(callback)) {}

void Menu::SetActive(bool active) {
  SetVisible(active);
  SetEnabled(active);
}

bool Menu::Accepts(Vec2 screenPoint) const {
  // Measured by the normal frame, so a pressed picture of another size leaves the touch area as it
  // was.
  return m_enabled && IsOnShow() && ToScreen().Apply(Rect{{}, m_normalFrame->size}).Contains(screenPoint);
}

void Menu::SetPressed(bool pressed) {
  m_pressed = pressed;
  SetFrame(pressed ? *m_pressedFrame : *m_normalFrame);
}

void Menu::Draw(DrawList& list, const Transform& toScreen) const {
  // With one frame for both states the picture can't show the press, so the tint does.
  const bool darkened = m_pressed && m_pressedFrame == m_normalFrame;
  list.Add(CurrentFrame(), toScreen, darkened ? kPressedTint : Color{});
}

std::optional<Sighting> Menu::Describe() const {
  std::optional<Sighting> sighting = Sprite::Describe();
  // A disabled menu is still sighted, but not as a button.
  if (sighting) sighting->isButton = m_enabled;
  return sighting;
}

}  // namespace engine
