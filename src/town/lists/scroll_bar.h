// The thin bar that shows where a list stands. It lives in the scrolled content and keeps itself at the right
// or the bottom edge of what is in sight. It shrinks away a second after it is made, and comes back for good
// with the first scroll.
#pragma once

#include "core/engine.h"

namespace tavin {

class KScrollBar : public NineSliceSprite {
 public:
  enum class Type { kVertical, kHorizontal };

  // Adds a bar to the view's content and has it follow the view.
  static KScrollBar* create(ScrollView& view, Type type);
  KScrollBar(const ScrollView& view, Type type);

  // Tells a tap on the list from a drag.
  void RememberPosition() { m_lastPosition = Position(); }
  bool HasMoved() const { return Position() != m_lastPosition; }

 private:
  bool IsVertical() const { return m_nType == Type::kVertical; }
  float Along(Size size) const { return IsVertical() ? size.height : size.width; }
  float ViewLength() const { return Along(m_view.ContentSize()); }
  float ContentLength() const { return Along(m_view.Content().ContentSize()); }

  void Refresh();
  void RefreshScale();
  void RefreshPosition();
  void FadeOut();
  void FadeIn();

  const ScrollView& m_view;
  Type m_nType;
  Vec2 m_followedOffset;
  Vec2 m_lastPosition;
  bool m_faded = false;
};

}  // namespace tavin
