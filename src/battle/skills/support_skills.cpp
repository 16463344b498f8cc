// The skills of the support heroes. None of them touches an enemy.
#include "battle/field.h"
#include "battle/skills/skill.h"
#include "core/random.h"

namespace tavin::battle {
namespace {

constexpr Skill::Traits kSupportTraits{.startsOnGround = true};

// Barock. A creature steps out of a gate in front of him; the higher his level, the better it may be.
class Summoning : public Skill {
 public:
  Summoning(BattleField& field, Hero& hero) : Skill(field, hero, kSupportTraits) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    const int row = m_field.Allies().SetSummonCreature(m_hero.m_nLevel);
    if (row < 0) return;
    const Vec2 gate = HeroPosition() + Vec2{200, 0};
    Load("glass.ogg", gate, kEffectFrameSeconds, [this, row, gate] {
      m_field.Allies().Summon(row, gate);
      EndSkill();
    });
  }
};

// Eigar. As many of the fallen as he has levels stand up beside him, heroes first. His skill ends with its
// duration, counted from the circle's start.
class Revive : public Skill {
 public:
  Revive(BattleField& field, Hero& hero) : Skill(field, hero, kSupportTraits) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    const Vec2 place = HeroPosition() + Vec2{m_hero.Width(), 0};
    Load({}, place, kEffectFrameSeconds, [this, place] {
      StartSkillExploreEffect(FirstExplosion(), place, kQuickFrameSeconds,
                              [this, place] { RaiseTheFallen(place); });
    });
  }

  void RaiseTheFallen(Vec2 place) const {
    int left = m_hero.m_nLevel;
    // They stand on a diagonal through the place, one in `oddsOfAbove` on its upper half.
    const auto raise = [&](const auto& group, int oddsOfAbove) {
      for (const auto& unit : group) {
        if (left < 1 || !unit->IsDead()) continue;
        const int distance = RandomBelow(left--);
        const Vec2 offset{distance, distance};
        unit->Ressurrection(RandomBelow(oddsOfAbove) == 0 ? place + offset : place - offset);
      }
    };
    raise(m_field.Allies().Heroes(), 2);
    for (const Group<Soldier>& soldiers : m_field.Allies().Soldiers()) raise(soldiers, 4);
  }
};

// Ramu. The soldiers and the other heroes grow larger and stronger for the skill's duration, counted from
// the circle's start.
class LovelyResizing : public Skill {
 public:
  LovelyResizing(BattleField& field, Hero& hero) : Skill(field, hero, kSupportTraits) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    Load("Magic.ogg", WinSize().Center(), kEffectFrameSeconds, [this] {
      for (Ally* ally : m_field.Allies().Everyone()) {
        const bool grows = ally != &m_hero && (ally->IsSoldier() || ally->IsHero());
        if (grows && !ally->IsDead()) ally->Enlarge(m_hero.m_nLevel);
      }
    });
  }

  void OnLapse() override {
    for (Ally* ally : m_field.Allies().Everyone()) {
      if (ally != &m_hero) ally->ResetScale();
    }
  }
};

}  // namespace

std::unique_ptr<Skill> SupportSkill(BattleField& field, Hero& hero) {
  switch (hero.m_nClassNo) {
    case 1: return std::make_unique<Summoning>(field, hero);
    case 4: return std::make_unique<Revive>(field, hero);
    case 5: return std::make_unique<LovelyResizing>(field, hero);
    default: return nullptr;
  }
}

}  // namespace tavin::battle
