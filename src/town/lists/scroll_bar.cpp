/*
 * Sizes and places a bar from the view's length, the content's length and the scroll offset. Each
 * change of offset leads to Refresh, which notes the new offset, hides the bar if the content is
 * shorter than the view, and otherwise sets its length before its position, since the position
 * depends on the length.
 */
#include "town/lists/scroll_bar.h"

namespace tavin {
namespace {

constexpr std::string_view VERTICAL_TEXTURE_PATH = "scroll.png";
constexpr std::string_view HORIZONTAL_TEXTURE_PATH = "scroll.png";
constexpr float kThickness = 17;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.1f;

struct Look {
  std::string_view picture;
  Rect source, stretch;
};

const Look& LookOf(KScrollBar::Type type) {
  static constexpr Look kVertical{VERTICAL_TEXTURE_PATH, {{0, 0}, {kThickness, 88}}, {{2, 5}, {6, 10}}};
  static constexpr Look kHorizontal{HORIZONTAL_TEXTURE_PATH, {{0, 0}, {88, kThickness}}, {{5, 2}, {10, 6}}};
  return type == KScrollBar::Type::kVertical ? kVertical : kHorizontal;
}

}  // namespace

KScrollBar* KScrollBar::create(ScrollView& view, Type type) {
  auto* bar = view.Content().Add<KScrollBar>({.z = 80}, view, type);
  // A list that is only filled anew hasn't been scrolled.
  view.OnScroll([bar] {
    if (bar->m_view.ContentOffset() != bar->m_followedOffset) bar->Refresh();
  });
  // Refresh must come before the timer is set, because it unschedules whatever is pending. For the
  // same reason a scroll within the first second cancels the fade.
  bar->Refresh();
  bar->ScheduleOnce(kFadeDelay, [bar] { bar->FadeOut(); });
  return bar;
}

KScrollBar::KScrollBar(const ScrollView& view, Type type)
    : NineSliceSprite(LoadPicture(LookOf(type).picture), LookOf(type).source, LookOf(type).stretch),
      m_view(view),
      m_nType(type) {
  if (!IsVertical()) Log("KScrollBar HORIZONTAL_OUT call : %s ", HORIZONTAL_TEXTURE_PATH);
}

void KScrollBar::Refresh() {
  if (m_faded) FadeIn();
  Unschedule();
  m_followedOffset = m_view.ContentOffset();
  SetVisible(ViewLength() <= ContentLength());
  if (!IsVisible()) return;
  RefreshScale();
  RefreshPosition();
}

void KScrollBar::RefreshScale() {
  // A view of 400 over content of 1000 gives a bar of 160.
  const float length = ViewLength() / ContentLength() * ViewLength();
  SetContentSize(IsVertical() ? Size{kThickness, length} : Size{length, kThickness});
}

void KScrollBar::RefreshPosition() {
  const float scrolled = -(IsVertical() ? m_followedOffset.y : m_followedOffset.x);
  const float range = ContentLength() - ViewLength();
  // With that bar, an offset of -300 gives a share of 0.5 and a centre at 500; the ends give 80
  // and 920, so the bar stays inside the content. Content as long as the view would divide by
  // zero, hence the 1.
  const float share = range > 0 ? scrolled / range : 1;
  const double along = scrolled + ViewLength() * share + (0.5 - share) * Along(ContentSize());
  SetPosition(IsVertical() ? Vec2{m_view.Width() - kThickness, along} : Vec2{along, kThickness / 2});
}

void KScrollBar::FadeOut() {
  m_faded = true;
  // Only the thickness shrinks; the length stays.
  Run(IsVertical() ? ScaleTo(kFadeSeconds, 0, 1) : ScaleTo(kFadeSeconds, 1, 0));
}

void KScrollBar::FadeIn() {
  m_faded = false;
  Run(ScaleTo(kFadeSeconds, 1, 1));
}

}  // namespace tavin
