#include "town/planet/camera.h"

#include <algorithm>

namespace tavin {
namespace {

constexpr float kMaxZoom = 3.7f;
constexpr float kRecentreZoom = 1.2f;
constexpr float kZoomPerUnit = 0.0035f;
constexpr float kPanRangePerZoom = 800;

}  // namespace

void Camera::Pan(Vec2 finger) {
  if (m_bPinching || m_layer.Scale() <= 1) return;
  if (!m_ptPanTouch) {
    m_ptPanTouch = finger;
    m_ptPanStartPos = m_layer.Position();
    return;
  }
  const Vec2 wanted = m_ptPanStartPos + (finger - *m_ptPanTouch);
  if (wanted.Length() < (m_layer.Scale() - 1) * kPanRangePerZoom) m_ptLastPanPos = wanted;
  m_layer.SetPosition(m_ptLastPanPos);
}

void Camera::Pinch(Touches fingers) {
  m_bPinching = true;
  for (const Touch& other : fingers.subspan(1)) Zoom(fingers.front().location, other.location);
}

void Camera::Zoom(Vec2 first, Vec2 second) {
  const float distance = Distance(first, second);
  if (!m_fPinchDistance) {
    m_fPinchDistance = distance;
    const Vec2 middle = m_layer.FromScreen((first + second) * 0.5f);
    m_layer.SetAnchor({middle.x / m_layer.Width(), middle.y / m_layer.Height()});
  }
  m_layer.SetScale(
      std::clamp(m_layer.Scale() + (distance - *m_fPinchDistance) * kZoomPerUnit, 1.0f, kMaxZoom));
  if (m_layer.Scale() <= kRecentreZoom) m_layer.SetPosition(m_ptLastPanPos = {});
  m_fPinchDistance = distance;
}

void Camera::EndGesture() {
  m_ptPanTouch.reset();
  m_fPinchDistance.reset();
  m_bPinching = false;
}

void Camera::SetOriginScale() {
  m_layer.SetPosition(m_ptLastPanPos = {});
  m_layer.SetScale(1);
}

}  // namespace tavin
