// A desktop's events as a phone's: the mouse is a finger, the wheel a drag over a list and a pinch elsewhere,
// Esc the back key and minimising the background. Real touches pass through.
#pragma once

#include <SDL_events.h>

#include <map>
#include <vector>

#include "app/application.h"
#include "hosts/desktop/wheel_pinch.h"

namespace tavin {

class DesktopInput {
 public:
  explicit DesktopInput(Application& application);

  // The window in the units of its mouse events, and in pixels.
  void SetWindowSize(engine::Size window, engine::Size surface);
  void Handle(const SDL_Event& event);
  // Before each step of the game.
  void Step();

 private:
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleWheel(float notches);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void ReportMovedFingers();
  engine::Vec2 FromWindow(int x, int y) const;

  Application& m_application;
  engine::Director& m_director;
  engine::Size m_surface;
  float m_pixelsPerPoint = 1;

  engine::Touch m_mouse;
  bool m_mouseDown = false;
  WheelPinch m_pinch;
  std::map<SDL_FingerID, engine::Touch> m_fingers;
  int m_nextFingerId;
  bool m_fingersMoved = false;
};

}  // namespace tavin
