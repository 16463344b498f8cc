// The skills of the melee heroes.
#include <algorithm>
#include <array>

#include "battle/field.h"
#include "battle/skills/skill.h"
#include "core/clock.h"
#include "core/random.h"

namespace tavin::battle {
namespace {

// VornKaizer. A dome that follows him, burns the enemies it opens on, and shields everyone inside.
class KaizerShield : public Skill {
 public:
  KaizerShield(BattleField& field, Hero& hero) : Skill(field, hero, {.touch = {kBurn}, .aura = true}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    if (!StartSkillLoadEffect("teleport.ogg")) return;
    m_bSkillActive = true;
    m_hero.m_nProtectedBy = m_hero.Slot();
    FirstLoad().SetScale(ScaleByLevel(FirstLoad(), 0.15f));
    PlayAndStay(FirstLoad(), HeroPosition(), kQuickFrameSeconds, [this] {
      m_bAuraOn = true;
      EndSkill();
    });
  }

  void Step() override { FirstLoad().SetPosition(HeroPosition()); }
};

// KoKa Rozedov. He vanishes into a whirlwind that hops five times in a blink, bursting as it goes.
class Tempest : public Skill {
 public:
  Tempest(BattleField& field, Hero& hero) : Skill(field, hero, {.touch = {kHit | kBurn, kBurn}}) {}

 private:
  static constexpr std::array<Vec2, 5> kHopDirections{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
  static constexpr int kHopMilliseconds = 10;
  // Each is hidden by the next hop long before this, and drifts on unseen.
  static constexpr float kDriftSeconds = 5;

  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    m_nHopCount = 0;
    Hop(HeroPosition(), {});
  }

  void Hop(Vec2 from, Vec2 lastPlace) {
    if (!StartSkillLoadEffect("bullet2.ogg")) return;
    const Vec2 to = from + kHopDirections[m_nHopCount] * static_cast<float>(100 * RandomBelow(5));
    EffectSprite& wind = *m_pSkillLoadEffect[m_nHopCount++];
    wind.SetRotation(-Heading(to - lastPlace));
    wind.ShowAt(from);
    wind.Run(Spawn(wind.Frames(kDriftSeconds), MoveTo(kDriftSeconds, to)));
    m_hero.Body().Hide();
    m_bSkillActive = true;
    m_nSkillStepTime.reset();
  }

  void Step() override {
    if (!m_bSkillActive) return;
    EffectSprite& wind = *m_pSkillLoadEffect[m_nHopCount - 1];
    if (m_nHopCount == std::min(std::ssize(kHopDirections), std::ssize(m_pSkillLoadEffect))) {
      wind.Hide();
      m_hero.Body().Show();
      m_nSkillStartTime.reset();
      EndSkill();
    } else if (!m_nSkillStepTime) {
      m_nSkillStepTime = Common::GetCurrentTime();
    } else if (Common::Since(*m_nSkillStepTime) > kHopMilliseconds) {
      wind.Hide();
      Hop(wind.Position(), wind.Position());
      FirstExplosion().SetRotation(wind.Rotation() + 45);
      StartSkillExploreEffect(FirstExplosion(), wind.Position(), kQuickFrameSeconds, {});
    }
  }

  int m_nHopCount = 0;
  std::optional<std::int32_t> m_nSkillStepTime;
};

// Miliena. She dashes across the whole field, and a sphere of plasma flares up behind her.
class PlasmaSphere : public Skill {
 public:
  PlasmaSphere(BattleField& field, Hero& hero) : Skill(field, hero, {}) {}

  // Whichever of her walks ends first while she is loading sets the sphere off: the dash, or, when a hold
  // stopped her on the way, the next walk she makes once free.
  bool TakeOverArrival() override {
    if (!m_bSkillLoading || m_hero.m_nSkillPower != m_nRefilledPool) return false;
    Flare();
    return true;
  }

 private:
  static constexpr float kDashSeconds = 0.15f;

  void StartSkillEFFinish(std::optional<Vec2> target) override {
    m_bSkillLoading = true;
    m_nRefilledPool = m_hero.m_nSkillPower;
    m_hero.m_nState = UNIT_STATE_MOVE;
    m_hero.Halt();
    m_hero.Body().SetPosition({m_hero.Width(), HeroPosition().y});
    m_hero.Body().Run(Sequence(
        MoveTo(kDashSeconds, {WinSize().width - m_hero.Width(), target.value_or(Vec2{}).y}), Call([this] {
          if (!TakeOverArrival()) m_hero.SetEndAttack();
        })));
  }

  void Flare() {
    if (!StartSkillLoadEffect("bullet5.ogg")) return;
    m_bSkillActive = true;
    m_bSkillLoading = false;
    FirstLoad().SetScale(ScaleByLevel(FirstLoad(), 0.15f));
    // She goes back to the fight when it is over: left as the dash left her, walking, she would stand at the
    // far side for good unless an enemy happened to walk into her.
    FirstLoad().Play({WinSize().width / 2, HeroPosition().y}, kQuickFrameSeconds, [this] {
      m_bSkillActive = false;
      RefillPool();
      m_nSkillStartTime.reset();
      m_hero.SetEndAttack();
    });
  }

  void Step() override {
    if (m_bSkillActive) FirstLoad().SetPosition(HeroPosition() - Vec2{FirstLoad().Width(), 0});
  }

  // A hit would have spent some of it; a growth that changes her base meanwhile doesn't count.
  int m_nRefilledPool = 0;
};

// Zeca. A forest springs up where he stood, and its poison lingers for the skill's duration.
class ForestWalk : public Skill {
 public:
  ForestWalk(BattleField& field, Hero& hero)
      : Skill(field, hero, {.startsOnGround = true, .touch = {kHit | kBurn, kBurn}}) {}

 private:
  // The lasting part is left running when the forest is gone: its duration, counted from the forest's start,
  // is what ends the poison.
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    if (!StartSkillLoadEffect("laser7.ogg")) return;
    m_bSkillActive = true;
    m_hero.Body().Hide();
    FirstLoad().Play(HeroPosition(), kQuickFrameSeconds, [this] {
      m_hero.Body().Show();
      EndSkill();
    });
  }
};

// Soi. A hammer rises over him and comes down, and the quake stuns.
class DozerizHammering : public Skill {
 public:
  DozerizHammering(BattleField& field, Hero& hero) : Skill(field, hero, {.explosion = {kHit | kHold}}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    Load("bullet5.ogg", HeroPosition() + Vec2{m_hero.Width() / 2, m_hero.Height()}, 0.14f, [this] {
      Sound("teleport.ogg");
      RefillPool();
      m_bSkillActive = true;
      ExplodeAndEnd(FirstLoad().Position() - Vec2{0, m_hero.Height()}, kEffectFrameSeconds);
    });
  }
};

// LyLy. She vanishes, and her blades cut several enemies at once.
class SonicBlade : public Skill {
 public:
  SonicBlade(BattleField& field, Hero& hero) : Skill(field, hero, {}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    if (!StartSkillLoadEffect("bullet2.ogg")) return;
    m_bSkillActive = true;
    m_hero.Body().Hide();
    // The blades are over before their burst, and the burst strikes as long as it shows.
    for (EffectSprite* blade : m_pSkillLoadEffect) {
      blade->Play(FindTargetPos().value_or(Vec2{}), 0.2f, [this, blade] {
        m_hero.Body().Show();
        RefillPool();
        m_bSkillActive = true;
        ExplodeAndEnd(blade->Position(), kQuickFrameSeconds);
      });
    }
  }
};

}  // namespace

std::unique_ptr<Skill> MeleeSkill(BattleField& field, Hero& hero) {
  switch (hero.m_nClassNo) {
    case 1: return std::make_unique<KaizerShield>(field, hero);
    case 2: return std::make_unique<Tempest>(field, hero);
    case 3: return std::make_unique<PlasmaSphere>(field, hero);
    case 4: return std::make_unique<ForestWalk>(field, hero);
    case 5: return std::make_unique<DozerizHammering>(field, hero);
    case 6: return std::make_unique<SonicBlade>(field, hero);
    default: return nullptr;
  }
}

}  // namespace tavin::battle
