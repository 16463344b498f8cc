#include "town/lists/scroll_bar.h"

namespace tavin {
namespace {

constexpr std::string_view VERTICAL_TEXTURE_PATH = "scroll.png";
constexpr float kThickness = 17;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

KScrollBar* KScrollBar::create(ScrollView& view) {
  auto* bar = view.Content().Add<KScrollBar>({.z = 80}, view);
  view.OnScroll([bar] { bar->Refresh(); });
  bar->Refresh();
  bar->ScheduleOnce(kFadeDelay, [bar] { bar->FadeOut(); });
  return bar;
}

KScrollBar::KScrollBar(const ScrollView& view)
    : NineSliceSprite(LoadPicture(VERTICAL_TEXTURE_PATH), {{0, 0}, {kThickness, 88}}, {{2, 5}, {6, 10}}),
      m_view(view) {}

void KScrollBar::Refresh() {
  if (m_faded) FadeIn();
  Unschedule();
  SetVisible(m_view.Height() <= m_view.Content().Height());
  if (!IsVisible()) return;
  RefreshScale();
  RefreshPosition();
}

void KScrollBar::RefreshScale() {
  SetContentSize({kThickness, m_view.Height() / m_view.Content().Height() * m_view.Height()});
}

void KScrollBar::RefreshPosition() {
  const float scrolled = -m_view.ContentOffset().y;
  const float range = m_view.Content().Height() - m_view.Height();
  const float towardsTop = range > 0 ? scrolled / range : 1;
  SetPosition(
      {m_view.Width() - kThickness, scrolled + m_view.Height() * towardsTop + (0.5 - towardsTop) * Height()});
}

void KScrollBar::FadeOut() {
  m_faded = true;
  Run(ScaleTo(kFadeSeconds, 0, 1));
}

void KScrollBar::FadeIn() {
  m_faded = false;
  Run(ScaleTo(kFadeSeconds, 1, 1));
}

}  // namespace tavin
