/*
 * Runs the part that skills share: it builds their sprites, passes control from one effect to the
 * next through callbacks, and turns overlaps with enemies into blows. StartHeroSkill plays the
 * start effect, whose end calls the virtual StartSkillEFFinish; the usual way on is a load step,
 * an explosion and EndSkill. Beside that chain, SetSkillAction watches the duration and
 * CheckSkillAttack deals blows while m_bSkillActive is set. Ending has two halves: EndSkill stops
 * the blows, and EndSkillContinue undoes what lasted, at once or when the duration has run out.
 */
#include "battle/skills/skill.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "core/clock.h"

namespace tavin::battle {
namespace {

// Caps the sprite lists in AddSprites and sizes the array in HitBoxes, which is filled without a
// bounds check; the two must stay tied.
constexpr int kMaxSkillSprites = 20;
constexpr int kNigrumShare = 50;

// The hit boxes of some sprites, worked out once for all the enemies.
class HitBoxes {
 public:
  explicit HitBoxes(std::span<EffectSprite* const> sprites) {
    for (const EffectSprite* sprite : sprites) {
      if (sprite->Exists()) m_boxes[m_count++] = sprite->BoundingBox();
    }
  }

  // Overlapping sprites count separately, so an enemy under three of them is struck three times in
  // that frame.
  int CountTouching(const Rect& body) const {
    return static_cast<int>(std::count_if(m_boxes.begin(), m_boxes.begin() + m_count,
                                          [&](const Rect& box) { return box.Intersects(body); }));
  }

 private:
  std::array<Rect, kMaxSkillSprites> m_boxes;
  int m_count = 0;
};

}  // namespace

std::unique_ptr<Skill> Skill::Of(BattleField& field, Hero& hero) {
  std::unique_ptr<Skill> skill;
  switch (hero.m_nType) {
    case HUMAN_TYPE_MELEE_HERO: skill = MeleeSkill(field, hero); break;
    case HUMAN_TYPE_RANGED_HERO: skill = RangedSkill(field, hero); break;
    case HUMAN_TYPE_MAGIC_HERO: skill = MagicSkill(field, hero); break;
    default: skill = SupportSkill(field, hero); break;
  }
  // The move is needed because a conditional expression would otherwise copy the pointer, which
  // unique_ptr forbids. A plain Skill stands in for null, so callers get an object either way.
  return skill ? std::move(skill) : std::make_unique<Skill>(field, hero, Traits{});
}

// AddSprites reads m_field and m_hero, so those two must stay declared ahead of the sprite lists
// in the class.
Skill::Skill(BattleField& field, Hero& hero, const Traits& traits)
    : m_field(field),
      m_hero(hero),
      m_pStartEffect(field.AddEffect(Plane::kSkills, hero.m_nStartEffect)),
      m_pSkillOBJEffect(field.AddEffect(Plane::kSkills, hero.m_nSkillObjEffect, hero.Position())),
      m_pSkillLoadEffect(AddSprites(hero.m_nSkillLoadEffect, {})),
      m_pSkillExploreEffect(AddSprites(hero.m_nSkillExploreEffect, hero.Position())),
      m_pSkillFireEffect(AddSprites(hero.m_nSkillFireEffect, hero.Position())),
      m_traits(traits) {}

// A count of 0 still gives one sprite, which FirstLoad, FirstFire and FirstExplosion rely on; a
// count of 35 gives 20.
Skill::Sprites Skill::AddSprites(int effect, Vec2 at) const {
  Sprites sprites(std::clamp(m_hero.m_nSkillSpriteCount, 1, kMaxSkillSprites));
  for (EffectSprite*& sprite : sprites) sprite = m_field.AddEffect(Plane::kSkills, effect, at);
  return sprites;
}

// The chain

void Skill::StartHeroSkill() {
  // A time left from an earlier use would let SetSkillAction end the lasting part while the new
  // start effect is still playing.
  m_nSkillStartTime.reset();
  if (m_hero.m_nStartEffect < 1) {
    Log(" StartHeroSkill nEF : %d return!!! ", m_hero.m_nStartEffect);
    return;
  }
  // The target is looked for when the start effect ends, not when it begins, and may be empty.
  m_pStartEffect->Play(m_traits.startsOnGround ? m_hero.ShadowPosition() : HeroPosition(),
                       kEffectFrameSeconds, [this] { StartSkillEFFinish(FindTargetPos()); });
}

void Skill::StartSkillEFFinish(std::optional<Vec2> /*target*/) {
  const bool whiteMagic = m_hero.Is(HUMAN_TYPE_SUPPORT_HERO, 8);
  Load(whiteMagic ? "Magic.ogg" : "", HeroPosition(), kQuickFrameSeconds,
       [this] { ExplodeAndEnd(FirstLoad().Position(), kQuickFrameSeconds); });
}

bool Skill::StartSkillLoadEffect(std::string_view sound) {
  if (m_hero.m_nSkillLoadEffect < 1) {
    Log(" StartSkillLoadEffect nEF : %d return!!! ", m_hero.m_nSkillLoadEffect);
    return false;
  }
  RefillPool();
  if (!sound.empty()) Sound(sound);
  StartLasting();
  return true;
}

// Without a load effect `finished` is dropped uncalled, and the chain stops here.
void Skill::Load(std::string_view sound, Vec2 at, float secondsPerFrame, Callback finished) {
  if (StartSkillLoadEffect(sound)) FirstLoad().Play(at, secondsPerFrame, std::move(finished));
}

void Skill::PlayAndStay(EffectSprite& sprite, Vec2 at, float secondsPerFrame, Callback finished) {
  sprite.ShowAt(at);
  sprite.Run(Sequence(sprite.Frames(secondsPerFrame), Call(std::move(finished))));
}

void Skill::Fire(EffectSprite& sprite, Vec2 from, Vec2 to, float seconds, Callback finished) {
  sprite.Fly(from, MoveTo(seconds, to), std::move(finished));
}

void Skill::StartSkillExploreEffect(EffectSprite& sprite, Vec2 at, float secondsPerFrame, Callback finished) {
  // The chain goes on without it, or the hero would wait for ever.
  if (m_hero.m_nSkillExploreEffect < 1) {
    Log(" StartSkillExploreEffect nEF : %d return!!! ", m_hero.m_nSkillExploreEffect);
  }
  sprite.Play(at, secondsPerFrame, std::move(finished));
}

// Strikes nobody by itself: the caller must have set m_bSkillActive for the explosion to deal
// blows.
void Skill::ExplodeAndEnd(Vec2 at, float secondsPerFrame) {
  StartSkillExploreEffect(FirstExplosion(), at, secondsPerFrame, [this] { EndSkill(); });
}

void Skill::SetSkillAction() {
  // Runs whether or not the skill is under way, so an override has to check its own state.
  Step();
  if (m_nSkillStartTime && m_hero.m_nSkillDuration > 0 &&
      Common::Since(*m_nSkillStartTime) > m_hero.m_nSkillDuration) {
    EndSkillContinue();
  }
}

void Skill::EndSkill() {
  m_bSkillActive = m_bSkillLoading = false;
  RefillPool();
  for (EffectSprite* sprite : m_pSkillFireEffect) sprite->Hide();
  for (EffectSprite* sprite : m_pSkillExploreEffect) sprite->Hide();
  // With no duration SetSkillAction would never end the lasting part, so it ends here. Otherwise
  // the load and object sprites stay as they are until then.
  if (m_hero.m_nSkillDuration < 1) EndSkillContinue();
}

void Skill::EndSkillContinue() {
  // Leaves m_nSkillStartTime set outside a fight, so a skill with a duration comes back here from
  // a later SetSkillAction.
  if (!m_field.Hud().IsFighting()) return;
  m_nSkillStartTime.reset();
  m_bAuraOn = false;
  OnLapse();

  for (Enemy* enemy : m_field.Enemies().Everyone()) enemy->EndSkillOf(m_hero);
  for (Ally* ally : m_field.Allies().Everyone()) {
    // Allies shielded by another hero's slot keep their shield.
    if (ally->m_nProtectedBy == m_hero.Slot()) ally->m_nProtectedBy = -1;
  }
  for (EffectSprite* sprite : m_pSkillLoadEffect) sprite->Hide();
  m_pSkillOBJEffect->Hide();
}

// Stopping the sprites breaks the chain, so none of its steps has to ask whether the hero still lives.
void Skill::Abort() {
  m_pStartEffect->Clear();
  m_pSkillOBJEffect->Clear();
  for (const Sprites* sprites : {&m_pSkillLoadEffect, &m_pSkillFireEffect, &m_pSkillExploreEffect}) {
    for (EffectSprite* sprite : *sprites) sprite->Clear();
  }
  m_bSkillActive = m_bSkillLoading = false;
  RefillPool();
  // Some chains hide the hero and show him again in a later step, which has just been cut off.
  m_hero.Body().Show();
  EndSkillContinue();
}

// Blows

void Skill::CheckSkillAttack() {
  if (!m_bSkillActive) return;
  const bool onBoss = m_field.CurrentStage().IsBossField();
  const unsigned explosionBlows = onBoss ? m_traits.explosion.onBoss : m_traits.explosion.onNigrum;
  const unsigned touchBlows = onBoss ? m_traits.touch.onBoss : m_traits.touch.onNigrum;
  const HitBoxes explosions(m_pSkillExploreEffect);
  // For kWholeField these boxes go unused: below, each living enemy counts as touched once,
  // wherever it stands.
  const HitBoxes sprites(m_traits.reach == Reach::kFireSprites ? m_pSkillFireEffect : m_pSkillLoadEffect);

  for (Enemy* enemy : m_field.Enemies().Everyone()) {
    if (enemy->IsDead()) continue;
    const Rect body = enemy->Body().BoundingBox();
    for (int left = explosions.CountTouching(body); left > 0; --left) Deal(explosionBlows, *enemy);
    const int touches = m_traits.reach == Reach::kWholeField ? 1 : sprites.CountTouching(body);
    for (int left = touches; left > 0; --left) Deal(touchBlows, *enemy);
  }
}

// The blows are bit flags: kHit | kBurn is 5, which hits and burns but doesn't hold.
void Skill::Deal(unsigned blows, Enemy& enemy) {
  if (blows & kHit) SetSkillAttack(enemy);
  if (blows & kHold) enemy.SetStunAttack(m_hero);
  if (blows & kBurn) enemy.SetDotAttack(m_hero);
}

// Each hit is a share of what is left, so they weaken, and a crowd takes little more than one enemy would.
void Skill::SetSkillAttack(Enemy& enemy) {
  // A reference, so the loss stays with the hero and carries over to the next enemy and the next
  // frame until RefillPool.
  int& pool = m_hero.m_nSkillPower;
  if (pool < 1 || enemy.IsDead()) return;
  // Off a boss field a pool of 1000 gives 20, then 980 gives 19, as the division rounds down.
  // Below the divisor the share is 0 and the pool stops shrinking.
  const int share = pool / (m_field.CurrentStage().IsBossField() ? m_traits.bossShare : kNigrumShare);
  pool -= share;
  enemy.SetHP(share, 0, m_hero.m_nDamageEffect);
}

// Helpers for the chains

float Skill::AuraReach() const { return FirstLoad().Width() * FirstLoad().Scale() / 2.3f; }

Vec2 Skill::HeroPosition() const { return m_hero.Position(); }

std::optional<Vec2> Skill::FindTargetPos() const { return FindTargetPos(HeroPosition()); }

std::optional<Vec2> Skill::FindTargetPos(Vec2 from) const {
  const Enemy* enemy = m_hero.ClaimTarget({.from = from});
  return enemy ? std::optional(enemy->Position()) : std::nullopt;
}

// With a row scale of 1 and 0.15 per level, a hero of level 4 gets 1.6.
float Skill::ScaleByLevel(const EffectSprite& sprite, float perLevel) const {
  return sprite.RowScale() + perLevel * static_cast<float>(m_hero.m_nLevel);
}

void Skill::Sound(std::string_view file) const { m_field.Hud().PlayEffectSound(file, true); }

void Skill::RefillPool() { m_hero.m_nSkillPower = m_hero.m_nSkillPowerBase; }

// Calling it again restarts the count, so a chain that does so later in its course lasts from that
// later step.
void Skill::StartLasting() { m_nSkillStartTime = Common::GetCurrentTime(); }

}  // namespace tavin::battle
