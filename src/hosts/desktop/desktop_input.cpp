/*
 * Translates SDL's events into touches and key presses for the director. Handle passes on presses
 * and lifts at once, but only notes the motion of real fingers, which Step later reports as one
 * event. The mouse takes id 0, the wheel's pinch 1 and 2, and real fingers count up from 3, so
 * their touches are never confused. Positions are scaled by the sizes that SetWindowSize stores,
 * so it has to be called before Handle.
 */
#include "hosts/desktop/desktop_input.h"

#include <utility>

#include "core/engine.h"

namespace tavin {
namespace {

constexpr int kMouseId = 0;
constexpr int kFirstPinchId = 1;
constexpr int kFirstFingerId = 3;
constexpr float kScrollPerNotch = 120;  // Design units: two thirds of a catalogue row.

}  // namespace

DesktopInput::DesktopInput(Application& application)
    : m_application(application),
      m_director(application.GetDirector()),
      m_mouse{kMouseId, WinSize().Center()},
      m_pinch(m_director, kFirstPinchId),
      m_nextFingerId(kFirstFingerId) {}

void DesktopInput::SetWindowSize(Size window, Size surface) {
  m_surface = surface;
  // On a high-density display a window 1280 points wide may have 2560 pixels; the factor is then
  // 2, and a click at x = 100 lands on pixel 200.
  m_pixelsPerPoint = surface.width / window.width;
  m_application.ResizeSurface(surface);
}

void DesktopInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
    case SDL_MOUSEMOTION:
      // The place is kept even with the button up, because the wheel acts where the pointer is;
      // moves are reported only while the mouse counts as a finger on the screen.
      m_mouse.location = FromWindow(event.motion.x, event.motion.y);
      if (m_mouseDown) m_director.TouchesMoved({&m_mouse, 1});
      break;
    case SDL_MOUSEWHEEL: HandleWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) m_director.BackKeyPressed();
      break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_QUIT:
      m_director.GetNotifications().Post(kWindowClosing);
      m_director.End();
      break;
  }
}

void DesktopInput::Step() {
  m_pinch.Step();
  ReportMovedFingers();
}

void DesktopInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL repeats a touch screen's first finger as a mouse.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  // The wheel's two fingers must be up before the mouse acts, or the click would join their pinch.
  // Just after they land Lift refuses, and the event is dropped.
  if (!m_pinch.Lift()) return;
  m_mouse.location = FromWindow(event.x, event.y);
  m_mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
  if (m_mouseDown) {
    m_director.TouchesBegan({&m_mouse, 1});
  } else {
    m_director.TouchesEnded({&m_mouse, 1});
  }
}

// Over a list the wheel scrolls it, down to the later rows as a finger dragging up would; elsewhere it
// pinches.
void DesktopInput::HandleWheel(float notches) {
  if (m_mouseDown || notches == 0) return;
  if (!m_director.ScrollAt(m_mouse.location, -notches * kScrollPerNotch))
    m_pinch.Turn(m_mouse.location, notches);
}

void DesktopInput::HandleFinger(const SDL_TouchFingerEvent& event) {
  // SDL gives a finger's place as a share of the window, from 0 to 1, hence the surface's size and
  // not m_pixelsPerPoint.
  const Vec2 location = m_application.FromSurface({event.x * m_surface.width, event.y * m_surface.height});
  if (event.type == SDL_FINGERDOWN) {
    // Every landing gets a fresh id, even if SDL uses the same fingerId again.
    const Touch& touch = m_fingers[event.fingerId] = {m_nextFingerId++, location};
    m_director.TouchesBegan({&touch, 1});
    return;
  }
  const auto finger = m_fingers.find(event.fingerId);
  // Motion or a lift without a known landing is ignored.
  if (finger == m_fingers.end()) return;
  finger->second.location = location;
  if (event.type == SDL_FINGERMOTION) {
    m_fingersMoved = true;
  } else {
    // Moves still waiting go out first, while the lifting finger is in the map, so the director
    // has every finger's latest place before this one ends.
    ReportMovedFingers();
    m_director.TouchesEnded({&finger->second, 1});
    m_fingers.erase(finger);
  }
}

void DesktopInput::HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) m_application.EnterBackground();
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
    m_application.EnterForeground();
  }
}

// SDL reports fingers one by one, but a pinch is only recognised when they move in one event.
void DesktopInput::ReportMovedFingers() {
  // Clearing the flag here means that several motions between two steps make one report, which
  // holds the fingers that kept still as well.
  if (!std::exchange(m_fingersMoved, false)) return;
  std::vector<Touch> touches;
  for (const auto& [id, touch] : m_fingers) touches.push_back(touch);
  m_director.TouchesMoved(touches);
}

Vec2 DesktopInput::FromWindow(int x, int y) const {
  return m_application.FromSurface(Vec2{x, y} * m_pixelsPerPoint);
}

}  // namespace tavin
