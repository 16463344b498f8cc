#include "town/planet/camera.h"

#include <algorithm>

namespace tavin {
namespace {

constexpr float kMaxZoom = 3.7f;
constexpr float kRecentreZoom = 1.2f;
constexpr float kZoomPerUnit = 0.0035f;
constexpr float kPanRangePerZoom = 800;

float PanRange(float zoom) { return (zoom - 1) * kPanRangePerZoom; }

}  // namespace

void Camera::Pan(Vec2 finger) {
  if (m_bPinching || m_layer.Scale() <= 1) return;
  if (!m_ptPanTouch) {
    m_ptPanTouch = finger;
    m_ptPanStartPos = m_layer.Position();
    return;
  }
  const Vec2 wanted = m_ptPanStartPos + (finger - *m_ptPanTouch);
  // A pinch may have left the layer out of range, and the way back must stay open.
  if (wanted.Length() < std::max(PanRange(m_layer.Scale()), m_layer.Position().Length()))
    m_layer.SetPosition(wanted);
}

void Camera::Pinch(Touches fingers) {
  m_bPinching = true;
  for (const Touch& other : fingers.subspan(1)) Zoom(fingers.front().location, other.location);
}

void Camera::Zoom(Vec2 first, Vec2 second) {
  const float distance = Distance(first, second);
  if (!m_fPinchDistance) {
    m_fPinchDistance = distance;
    AnchorAt((first + second) * 0.5f);
  }
  const float before = m_layer.Scale();
  const float zoom = std::clamp(before + (distance - *m_fPinchDistance) * kZoomPerUnit, 1.0f, kMaxZoom);
  m_fPinchDistance = distance;
  m_layer.SetScale(zoom);
  if (zoom >= before) return;

  // The shrinking range draws the layer in, so that the last step home is a short one.
  if (zoom <= kRecentreZoom) {
    m_layer.SetPosition({});
  } else if (m_layer.Position().Length() > PanRange(zoom)) {
    m_layer.SetPosition(m_layer.Position() * (PanRange(zoom) / PanRange(before)));
  }
}

// A magnified layer would jump with its anchor, so the position makes up for the move.
void Camera::AnchorAt(Vec2 point) {
  const Vec2 anchor = m_layer.FromScreen(point);
  m_layer.SetAnchor({anchor.x / m_layer.Width(), anchor.y / m_layer.Height()});
  if (m_layer.Scale() > 1) m_layer.SetPosition(point - anchor);
}

void Camera::EndGesture() {
  m_ptPanTouch.reset();
  m_fPinchDistance.reset();
  m_bPinching = false;
}

void Camera::SetOriginScale() {
  m_layer.SetPosition({});
  m_layer.SetScale(1);
}

}  // namespace tavin
