// The thin bar that shows where a list stands. It lives in the scrolled content and keeps itself at the right
// edge of what is in sight. It shrinks away a second after it is made, and comes back for good with the first
// scroll.
#pragma once

#include "core/engine.h"

namespace tavin {

class KScrollBar : public NineSliceSprite {
 public:
  // Adds a bar to the view's content and has it follow the view.
  static KScrollBar* create(ScrollView& view);
  explicit KScrollBar(const ScrollView& view);

  // Tells a tap on the list from a drag.
  void RememberPosition() { m_fLastY = Position().y; }
  bool HasMoved() const { return Position().y != m_fLastY; }

 private:
  void Refresh();
  void RefreshScale();
  void RefreshPosition();
  void FadeOut();
  void FadeIn();

  const ScrollView& m_view;
  float m_fLastY = 0;
  bool m_faded = false;
};

}  // namespace tavin
