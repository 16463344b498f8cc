// One fighter of either side: its record, its running state, and the sprites that show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/effects.h"
#include "core/engine.h"
#include "core/human.h"
#include "engine/pool.h"

namespace tavin::battle {

class BattleField;
enum class Plane;

enum UNIT_STATE : int {
  UNIT_STATE_STANDBY = 1,  // A creature that hasn't set out yet.
  UNIT_STATE_READY = 2,
  UNIT_STATE_ATTACK = 3,  // In contact with its target, or shooting or healing.
  UNIT_STATE_IDLE = 4,
  UNIT_STATE_FIRED = 5,
  UNIT_STATE_DEAD = 8,
  UNIT_STATE_MOVE = 9,
  UNIT_STATE_STRIKE = 10,  // The lunge at its target.
  UNIT_STATE_RETURN = 11,  // The way back from it.
};

inline constexpr float kSwayDegrees = 2.5f;
inline constexpr float kFreshBarPercent = 99.9f;

// The outline of dark text.
inline constexpr Color kPaper{255, 255, 255};

// The arc on which the dead leave the field; the points are offsets from where they fell.
struct DeathFlight {
  float seconds;
  Vec2 control1, control2, end;
};

// Each unit begins on a line of the processor's, so that what a frame reads of it, its table and type at the
// start and its hit points, state, nodes and timing from some 450 bytes on, lies on as few lines as it fills.
class alignas(engine::pool::kLineBytes) Unit : public Human {
 public:
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;
  virtual ~Unit() = default;
  // Beside the others of their size, in the engine's pool.
  static void* operator new(std::size_t bytes) { return engine::pool::AllocateLines(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept {
    engine::pool::FreeLines(block, bytes);
  }

  // Its group (soldier or Nigrum kind, boss row, creature row) and its place in it (a hero's slot).
  int Kind() const { return m_nKind; }
  int Index() const { return m_nIndex; }

  bool IsDead() const { return m_nState == UNIT_STATE_DEAD; }
  bool CanBeTargeted() const { return !IsDead() && m_nState != UNIT_STATE_STANDBY && m_llHP > 0; }
  bool CanAct() const { return !IsDead() && !m_bStunned; }

  Sprite& Body() const { return *m_pBody; }
  Vec2 Position() const { return m_pBody->Position(); }
  // Of its picture, whatever its scale.
  float Width() const { return m_size.width; }
  float Height() const { return m_size.height; }
  float ScaledWidth() const { return Width() * m_pBody->Scale(); }
  Vec2 Above(float distance) const { return Position() + Vec2{0, distance}; }

  // Asks the processor for what a frame's first pass reads of this unit, before the pass comes to it: its
  // table and type, its hit points, and its state, nodes and timing; then for its body, once the record has
  // come. After a picture is drawn none of them is cached. A request changes nothing.
  void FetchRecord() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&m_llHP);
    __builtin_prefetch(&m_nState);
    __builtin_prefetch(&m_shownHP);
  }
  void FetchBody() const { m_pBody->Fetch(sizeof(Node)); }

  // Starts its first attack interval.
  virtual void StartGame() = 0;
  // Lets go of its target and stands, swaying.
  virtual void SetEndAttack() = 0;

  void SetTarget(const Unit& target);
  // Milliseconds since m_nLastActionTime.
  int Rested() const;
  void RestartInterval(int delay = 0);

  // A resting body rocks for ever, first to `-degrees`.
  void Sway(float degrees = kSwayDegrees);
  // Stops whatever the body is doing.
  virtual void Halt() { m_pBody->StopAllActions(); }
  // Rushes to `aim`, remembering where it came from.
  void Lunge(float seconds, Vec2 aim, EffectSprite::Callback arrived);
  void ReturnHome(EffectSprite::Callback arrived);

  UNIT_STATE m_nState = UNIT_STATE_READY;
  bool m_bTargeted = false;  // Claimed by an attacker; the others look for someone else first.
  bool m_bStunned = false;   // Held by a skill.

 protected:
  Unit(BattleField& field, const Human& record, int kind, int index);

  // Setting up, the body first.
  void AddBody(std::string_view frame, Vec2 at, float scale);
  void AddShadow(float drop, float scale);
  void AddGauge(std::string_view barFrame, Color labelColor, Color outline, Plane labelPlane);
  void GrowToLevel(int level, int steps);

  // Takes damage and healing, and shows the result on the bar.
  void ChangeHP(std::int64_t damage, int heal);
  void ClearTarget() { m_nTargetKind = m_nTargetIndex = -1; }
  // Turns the body, and goes on when it has.
  void WindUp(float seconds, float degrees, EffectSprite::Callback done);
  void Jolt(float degrees);
  void FlyOff(const DeathFlight& flight);

  // Every frame.
  void PlaceShadow(float drop) { m_pShadow->SetPosition(Above(-drop)); }
  // Lower on the screen is nearer, and so drawn later.
  void SortBody();
  // Writes level, name and hit points by `caption` when they have changed.
  void PlaceGauge(float labelRise, float barRise, std::string_view caption = "LV%d%s[%llu]");
  void ShowGauge(bool visible);
  // Puts another text in the label, until the next PlaceGauge.
  void Relabel(std::string_view text, float rise);

  // What a frame reads of every unit comes first, on as few of the processor's lines as it fits (below).
  bool m_bShotInFlight = false;  // An attack is under way, and no other may start.
  Sprite* m_pBody = nullptr;
  Sprite* m_pShadow = nullptr;
  Label* m_pHPTTF = nullptr;  // Soldiers have no gauge.
  ProgressTimer* m_pHPProgress = nullptr;
  BattleField& m_field;

  HUMAN_TYPE m_nTargetType = HUMAN_TYPE_NONE;
  int m_nTargetKind = -1;
  int m_nTargetIndex = -1;
  Vec2 m_home;

 private:
  int m_nKind;
  int m_nIndex;
  Size m_size;
  std::int32_t m_nLastActionTime = 0;
  std::optional<std::int64_t> m_shownHP;
  float m_labelWidth = 0;
};

// Goes through `units` in order, as a frame's first pass over them: each unit's record is asked for some
// units ahead, and its body half as far, so that they come while the units before them are seen to.
template <typename Units, typename Visit>
void VisitFetchingAhead(const Units& units, Visit visit) {
  constexpr std::size_t kRecordsAhead = 4;
  constexpr std::size_t kBodiesAhead = 2;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i + kRecordsAhead < units.size()) units[i + kRecordsAhead]->FetchRecord();
    if (i + kBodiesAhead < units.size()) units[i + kBodiesAhead]->FetchBody();
    visit(*units[i]);
  }
}

// The units of one kind, by index.
template <typename T>
using Group = std::vector<std::unique_ptr<T>>;

// How near two units must be to touch, as most of them measure it.
inline float ContactDistance(const Unit& a, const Unit& b) { return 0.25f * (a.Width() + b.Width()); }

// Hundreds of walkers test each other every frame, so the pairs far apart are spared the square root.
inline bool IsCloserThan(const Unit& a, const Unit& b, float reach) {
  const Vec2 way = a.Position() - b.Position();
  return std::abs(way.x) < reach && way.Length() < reach;
}
inline bool IsWithin(const Unit& a, const Unit& b, float reach) {
  const Vec2 way = a.Position() - b.Position();
  return std::abs(way.x) <= reach && way.Length() <= reach;
}

}  // namespace tavin::battle
