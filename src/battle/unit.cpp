/*
 * Gives a fighter its body, shadow and gauge, and moves them through an attack, the way back and
 * death. The body must be added before the shadow, which is placed from it. Movement runs as
 * engine actions that end in a callback, while m_nState holds the stage under way. The shadow,
 * drawing depth and gauge are then set anew from wherever those actions have put the body.
 */
#include "battle/unit.h"

#include <algorithm>

#include "battle/field.h"
#include "core/arithmetic.h"
#include "core/clock.h"

namespace tavin::battle {
namespace {

constexpr float kSwaySeconds = 0.5f;
constexpr float kJoltSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr int kFarthestDepth = 3;
constexpr float kLabelSize = 25;

// The rear ranks stand at the screen's edges, some of them half beyond, where half of each label would be cut
// off. A living unit on the screen has its label brought in just far enough to be read whole. Every other
// label goes with its unit, off the screen with the dead.
bool IsOnScreen(const Rect& box) {
  const Size screen = WinSize();
  return box.Right() > 0 && box.Left() < screen.width && box.Top() > 0 && box.Bottom() < screen.height;
}

// Whether a label at `place` is cut by the screen's edges, though some of it shows.
bool IsCut(Vec2 place, float width) {
  const float half = width / 2;
  const float right = WinSize().width;
  return (place.x < half || place.x > right - half) && IsOnScreen({{place.x - half, place.y}, {width, 1}});
}

// The left edge is applied last, so a label wider than the screen keeps its beginning in view. On
// a screen 1920 wide, a label 200 wide centred at 40 moves to 100, and one at 1900 to 1820.
Vec2 OnScreen(Vec2 place, float width) {
  const float half = width / 2;
  place.x = std::max(std::min(place.x, WinSize().width - half), half);
  return place;
}

}  // namespace

Unit::Unit(BattleField& field, const Human& record, int kind, int index)
    : Human(record), m_field(field), m_nKind(kind), m_nIndex(index) {}

void Unit::AddBody(std::string_view frame, Vec2 at, float scale) {
  m_pBody = m_field.On(Plane::kBodies).Add<Sprite>({.at = at, .scale = scale}, frame);
  m_size = m_pBody->ContentSize();
}

void Unit::AddShadow(float drop, float scale) {
  m_pShadow = m_field.On(Plane::kShadows).Add<Sprite>({.at = Above(-drop), .scale = scale}, "shadow.png");
  SortBody();
}

void Unit::AddGauge(std::string_view barFrame, Color labelColor, Color outline, Plane labelPlane) {
  m_pHPTTF = m_field.On(labelPlane)
                 .Add<Label>({}, "0", TextStyle{.size = kLabelSize, .color = labelColor, .outline = outline});
  m_pHPProgress =
      m_field.On(Plane::kBars)
          .Add<ProgressTimer>({.scale = 0.5}, barFrame, ProgressTimer::Shape::kBar, kFreshBarPercent);
}

// Grows the values now held, not stored base ones, so a second call compounds the first. Hit
// points and their maximum end equal.
void Unit::GrowToLevel(int level, int steps) {
  m_nLevel = level;
  m_llHP = m_llMaxHP = Grow(m_llHP, m_nHPGrowth, steps);
  m_llAttack = Grow(m_llAttack, m_nAttackGrowth, steps);
}

void Unit::SetTarget(const Unit& target) {
  m_nTargetType = target.m_nType;
  m_nTargetKind = target.Kind();
  m_nTargetIndex = target.Index();
}

int Unit::Rested() const { return Common::Since(m_nLastActionTime); }

// A delay puts the stamp in the future, so Rested() starts below zero: with a delay of 500 it
// reads -500 and reaches 0 half a second later.
void Unit::RestartInterval(int delay) { m_nLastActionTime = Common::After(Common::GetCurrentTime(), delay); }

// A hit or a heal also frees the claim on this unit. Damage comes off before healing goes on, and
// only the top is capped: 100 of 120 with damage 30 and heal 60 comes to 130 and is held at 120.
// Hit points may fall below 0, and the unit isn't marked dead here.
void Unit::ChangeHP(std::int64_t damage, int heal) {
  m_bTargeted = false;
  m_llHP = std::min(SaturatingAdd(SaturatingSub(m_llHP, damage), heal), m_llMaxHP);
  if (m_pHPProgress)
    m_pHPProgress->SetPercent(static_cast<float>(m_llHP) / static_cast<float>(m_llMaxHP) * 100);
}

void Unit::Sway(float degrees) {
  m_pBody->Run(RepeatForever(Sequence(RotateTo(kSwaySeconds, -degrees), RotateTo(kSwaySeconds, degrees))));
}

// m_home must be taken before the move starts, as ReturnHome steers by it. The unit may die on the
// way, so the callback is dropped for the dead; otherwise a fallen unit would still land its blow.
void Unit::Lunge(float seconds, Vec2 aim, EffectSprite::Callback arrived) {
  m_nState = UNIT_STATE_STRIKE;
  m_home = Position();
  m_pBody->Run(Sequence(MoveTo(seconds, aim), Call([this, arrived = std::move(arrived)] {
                          if (!IsDead()) arrived();
                        })));
}

void Unit::ReturnHome(EffectSprite::Callback arrived) {
  m_nState = UNIT_STATE_RETURN;
  m_pBody->Run(Sequence(MoveTo(kReturnSeconds, m_home), Call([this, arrived = std::move(arrived)] {
                          if (!IsDead()) arrived();
                        })));
}

void Unit::WindUp(float seconds, float degrees, EffectSprite::Callback done) {
  m_nState = UNIT_STATE_ATTACK;
  m_pBody->Run(Sequence(RotateTo(seconds, degrees), Call([this, done = std::move(done)] {
                          if (!IsDead()) done();
                        })));
}

void Unit::Jolt(float degrees) { m_pBody->Run(RotateTo(kJoltSeconds, degrees)); }

void Unit::FlyOff(const DeathFlight& flight) {
  m_pShadow->Hide();
  // Off the screen there is nothing left to draw or to animate.
  m_pBody->Run(Sequence(BezierBy(flight.seconds, flight.control1, flight.control2, flight.end), Call([this] {
                          m_pBody->StopAllActions();
                          m_pBody->Hide();
                        })));
}

// Depth is measured at the shadow, so a shadow not yet moved this frame gives last frame's order.
// With a field height of 800, a shadow at 300 gives 500, and one at 799 gives 1, raised to 3.
void Unit::SortBody() {
  const int depth = static_cast<int>(m_field.MaxBattleHeight() - m_pShadow->Position().y);
  m_pBody->SetZOrder(std::max(depth, kFarthestDepth));
}

void Unit::PlaceGauge(float labelRise, float barRise, std::string_view caption) {
  // m_shownHP starts empty and Relabel empties it again, which forces a rewrite even when the hit
  // points haven't moved.
  if (m_shownHP != m_llHP) {
    m_shownHP = m_llHP;
    const std::size_t oldLength = m_pHPTTF->Text().size();
    m_pHPTTF->SetText(Format(caption, m_nLevel, m_strName, m_llHP));
    // Measuring lays the text out, and one digit is about as wide as another.
    if (m_pHPTTF->Text().size() != oldLength) m_labelWidth = m_pHPTTF->Width();
  }
  const Vec2 place = Above(labelRise);
  const bool bringIn =
      IsCut(place, m_labelWidth) && !IsDead() && m_pBody->IsVisible() && IsOnScreen(m_pBody->BoundingBox());
  m_pHPTTF->SetPosition(bringIn ? OnScreen(place, m_labelWidth) : place);
  m_pHPProgress->SetPosition(Above(barRise));
}

void Unit::ShowGauge(bool visible) {
  m_pHPTTF->SetVisible(visible);
  m_pHPProgress->SetVisible(visible);
}

void Unit::Relabel(std::string_view text, float rise) {
  m_shownHP.reset();
  m_pHPTTF->SetText(text);
  m_pHPTTF->ShowAt(Above(rise));
}

}  // namespace tavin::battle
