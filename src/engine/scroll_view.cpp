/*
 * Moves a content node up and down inside a clipping view, and builds a table with reusable row
 * cells on top. Drags, wheel turns and glides all go through SetContentOffset, which clamps, calls
 * Scrolled and then the callback. Grab starts a touch and Release ends it; Update measures speed
 * in between and glides afterwards.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;  // A finger that wobbles less is still tapping.
constexpr float kFriction = 0.95f;    // Of the speed, each frame.
constexpr float kRestingSpeed = 1;

}  // namespace

ScrollView::ScrollView(Size viewSize) : m_content(Add<Node>({})) {
  SetContentSize(viewSize);
  ScheduleUpdate();
}

void ScrollView::SetContentOffset(Vec2 offset) {
  // Content shorter than the view hangs from its top.
  const float top = TopOffset();
  // A view 100 high allows -200 to 0 for content 300 high, but only 40 for content 60 high.
  m_content->SetPosition({0, std::clamp(offset.y, top, std::max(top, 0.0f))});
  Scrolled();
  if (m_didScroll) m_didScroll();
}

bool ScrollView::IsDrag(Vec2 from, Vec2 to) const {
  return Distance(FromScreen(from), FromScreen(to)) > kDragThreshold;
}

void ScrollView::Grab(Vec2 point) {
  m_finger = point;
  m_held = true;
  m_dragged = false;
  m_speed = m_draggedThisFrame = 0;
}

void ScrollView::Drag(Vec2 point) {
  // Until the threshold is passed, m_finger stays where Grab put it, so the first movement
  // includes the distance held back, and a tap is reported where the finger landed.
  m_dragged = m_dragged || Distance(point, m_finger) > kDragThreshold;
  if (!m_dragged) return;
  const float distance = point.y - std::exchange(m_finger, point).y;
  m_draggedThisFrame += distance;
  SetContentOffset(ContentOffset() + Vec2{0, distance});
}

void ScrollView::Release(bool lifted) {
  m_held = false;
  if (lifted && !m_dragged && IsOnShow()) Tapped(m_finger - ContentOffset());
}

void ScrollView::Scroll(float distance) {
  m_speed = 0;
  SetContentOffset(ContentOffset() + Vec2{0, distance});
}

void ScrollView::Update() {
  if (m_held) {
    // Averaged, because touches don't arrive in step with frames.
    m_speed = (m_speed + std::exchange(m_draggedThisFrame, 0)) / 2;
    return;
  }
  if (m_speed == 0) return;

  const Vec2 before = ContentOffset();
  if (std::abs(m_speed) >= kRestingSpeed && IsOnShow()) SetContentOffset(before + Vec2{0, m_speed});
  // An offset that didn't change means an end was reached, or the glide was too slow or hidden, so
  // it stops.
  m_speed = ContentOffset() == before ? 0 : m_speed * kFriction;
}

TableView::TableView(Size viewSize, TableSource source) : ScrollView(viewSize), m_source(std::move(source)) {}

void TableView::ReloadData() {
  Recount();
  SetContentOffset({0, TopOffset()});
}

void TableView::ReloadInPlace() {
  if (m_rowCount == 0) return ReloadData();
  // Moving the offset with the top keeps the same length hidden above: in a view 100 high, going
  // from 5 to 7 rows of 40 takes the top from -100 to -180, and an offset of -60 to -140.
  const float oldTop = TopOffset();
  Recount();
  // With as many rows as before this adds exactly nothing; a rounding error would pass for a scroll.
  SetContentOffset(ContentOffset() + Vec2{0, TopOffset() - oldTop});
}

void TableView::Recount() {
  for (const auto& [row, cell] : std::exchange(m_cells, {})) Recycle(*cell);
  m_rowCount = m_source.cellCount();
  Content().SetContentSize({Width(), m_source.cellSize.height * static_cast<float>(m_rowCount)});
}

void TableView::Recycle(Node& cell) {
  cell.RemoveAllChildren();
  m_spareCells.push_back(&cell);
}

void TableView::Scrolled() {
  const float cellHeight = m_source.cellSize.height;
  const float hiddenAbove = ContentOffset().y - TopOffset();
  // With 50 hidden above, rows of 40 and a view 100 high, this gives rows 1 to 3.
  const int first = static_cast<int>(hiddenAbove / cellHeight);
  const int end = std::min(m_rowCount, static_cast<int>(std::ceil((hiddenAbove + Height()) / cellHeight)));

  // Rows out of sight go first, so that their cells can serve the rows coming in.
  std::erase_if(m_cells, [&](const auto& entry) {
    const bool outOfSight = entry.first < first || entry.first >= end;
    if (outOfSight) Recycle(*entry.second);
    return outOfSight;
  });

  for (int row = first; row < end; ++row) {
    if (m_cells.contains(row)) continue;
    if (m_spareCells.empty()) m_spareCells.push_back(Content().Add<Node>({}));
    Node& cell = *m_spareCells.back();
    m_spareCells.pop_back();
    m_cells[row] = &cell;
    cell.SetContentSize(m_source.cellSize);
    cell.SetPosition({0, Content().Height() - cellHeight * static_cast<float>(row + 1)});
    m_source.fillCell(cell, row);
  }
}

void TableView::Tapped(Vec2 contentPoint) {
  const auto row = static_cast<int>((Content().Height() - contentPoint.y) / m_source.cellSize.height);
  if (row >= 0 && row < m_rowCount && m_source.cellTouched) m_source.cellTouched(row);
}

}  // namespace engine
