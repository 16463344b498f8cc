// The skills of the ranged heroes.
#include "battle/field.h"
#include "battle/skills/skill.h"
#include "core/random.h"

namespace tavin::battle {
namespace {

// Familia. Her golem rises with a missile and fires it twice, and each blast hits the whole field.
class CombatGolem : public Skill {
 public:
  CombatGolem(BattleField& field, Hero& hero) : Skill(field, hero, {.reach = Reach::kWholeField}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    Load({}, HeroPosition(), kQuickFrameSeconds, [this] { StartSkillOBJEffect(); });
  }

  void StartSkillOBJEffect() {
    Sound("teleport.ogg");
    const Vec2 hero = HeroPosition();
    const float width = m_hero.Width();
    const float height = m_hero.Height();
    const Vec2 start = hero + Vec2{0, height};

    EffectSprite& golem = *m_pSkillOBJEffect;
    golem.Run(Sequence(Delay(0.5f), MoveTo(0.2f, hero + Vec2{2 * width, 3 * height}),
                       Call([this] { StartSkillFireEffect(); })));
    PlayAndStay(golem, start, 0.5f, [this] { StartSkillFireEffect(); });

    m_carriedFrom = start;
    FirstFire().SetRotation(Heading(Vec2{ImpactX(), hero.y - height} - start));
    FirstFire().ShowAt(start + Vec2{width, -(height + 40)});
  }

  // The golem carries the missile up with it.
  void Step() override {
    if (!m_carriedFrom) return;
    const Vec2 golem = m_pSkillOBJEffect->Position();
    FirstFire().SetPosition(FirstFire().Position() + golem - *m_carriedFrom);
    m_carriedFrom = golem;
  }

  void StartSkillFireEffect() {
    Sound("arrowimpact.ogg");
    Fire(FirstFire(), m_pSkillOBJEffect->Position(), {ImpactX(), HeroPosition().y}, 0.35f, [this] {
      m_carriedFrom.reset();
      m_pSkillOBJEffect->Hide();
      m_bSkillActive = true;
      FirstExplosion().SetScale(1 + 0.2f * static_cast<float>(m_hero.m_nLevel));
      ExplodeAndEnd(FindTargetPos(FirstFire().Position()).value_or(Vec2{}), kQuickFrameSeconds);
      Sound("Fire.ogg");
    });
  }

  static double ImpactX() { return WinSize().width / 1.3; }

  std::optional<Vec2> m_carriedFrom;
};

// Exceed. Arrows gather in the sky behind him and come down together, each with its own explosion.
class ThousandOfArrows : public Skill {
 public:
  ThousandOfArrows(BattleField& field, Hero& hero) : Skill(field, hero, {}) {}

  // A shot that was still in the air lands as part of the volley.
  bool TakeOverShot(const EffectSprite& missile) override {
    if (m_bSkillLoading) Land(missile);
    return m_bSkillLoading;
  }

 private:
  static Vec2 Fall() { return {WinSize().width / 3, -WinSize().height / 4}; }

  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    if (!StartSkillLoadEffect("laser6.ogg")) return;
    m_bSkillLoading = true;
    m_nSkillFireCount = m_nSkillShotCount = m_nSkillExploreCount = 0;

    for (int i = 0; EffectSprite * arrow : m_pSkillLoadEffect) {
      const int spread = RandomBelow(20);
      arrow->SetRotation(Heading(Fall()));
      arrow->ShowAt(HeroPosition() +
                    Vec2{(i % 2 == 0 ? -35 : 35) * spread, m_hero.Height() + 3.5 * i * spread});
      const float wait = static_cast<float>(RandomBelow(i + 1)) * 0.15f + 0.05f;
      arrow->Run(Sequence(Delay(wait), arrow->Frames(kQuickFrameSeconds), Call([this] { Nock(); })));
      ++i;
    }
  }

  void Nock() {
    if (++m_nSkillFireCount < m_pSkillLoadEffect.size()) return;
    for (EffectSprite* arrow : m_pSkillLoadEffect) {
      Fire(*arrow, arrow->Position(), arrow->Position() + Fall(), 0.1f, [this, arrow] { Land(*arrow); });
    }
  }

  void Land(const EffectSprite& arrow) {
    if (m_nSkillShotCount == m_pSkillExploreEffect.size()) return;
    m_bSkillActive = true;
    EffectSprite& explosion = *m_pSkillExploreEffect[m_nSkillShotCount++];
    StartSkillExploreEffect(explosion, arrow.Position(), kQuickFrameSeconds, [this] {
      if (++m_nSkillExploreCount == m_pSkillExploreEffect.size()) EndSkill();
    });
    Sound("pistol.ogg");
  }

  std::size_t m_nSkillFireCount = 0, m_nSkillShotCount = 0, m_nSkillExploreCount = 0;
};

// A fan of missiles, each for an enemy of its own, that strike whatever they pass.
class Fan : public Skill {
 public:
  struct Pattern {
    std::string_view sound;
    float secondsApart;
    bool endsWithFirst;  // To arrive; otherwise with the last.
  };

  Fan(BattleField& field, Hero& hero, const Traits& traits, const Pattern& pattern)
      : Skill(field, hero, traits), m_pattern(pattern) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> /*target*/) override {
    m_bSkillActive = true;
    m_nSkillFireCount = 0;
    StartLasting();
    Sound(m_pattern.sound);

    const Vec2 bow = HeroPosition() + Vec2{m_hero.Width() - 20, 0};
    for (float wait = 0; EffectSprite * missile : m_pSkillFireEffect) {
      const Vec2 target = FindTargetPos().value_or(Vec2{});
      missile->SetRotation(Heading(target - HeroPosition()));
      missile->Fly(bow, Sequence(Delay(wait), MoveTo(0.2f, target)), [this] {
        if (++m_nSkillFireCount == m_pSkillFireEffect.size() || m_pattern.endsWithFirst) EndSkill();
      });
      wait += m_pattern.secondsApart;
    }
  }

  Pattern m_pattern;
  std::size_t m_nSkillFireCount = 0;
};

// Temian. Chemical arrows that stun and poison.
std::unique_ptr<Skill> ExceedArrow(BattleField& field, Hero& hero) {
  const Skill::Traits traits{.reach = Skill::Reach::kFireSprites,
                             .touch = {Skill::kHit | Skill::kHold | Skill::kBurn}};
  return std::make_unique<Fan>(field, hero, traits, Fan::Pattern{"laser8.ogg", 0.1f, true});
}

// Kama. A hail of poisoned daggers.
std::unique_ptr<Skill> ExceedSword(BattleField& field, Hero& hero) {
  const Skill::Traits traits{.reach = Skill::Reach::kFireSprites,
                             .touch = {Skill::kHit | Skill::kBurn},
                             .explosion = {Skill::kHit, Skill::kHit | Skill::kBurn}};
  return std::make_unique<Fan>(field, hero, traits, Fan::Pattern{"bullet2.ogg", 0.01f, false});
}

// Equire. Her arrow binds whatever it passes, and roots burst out where it lands.
class EntangleRoots : public Skill {
 public:
  EntangleRoots(BattleField& field, Hero& hero)
      : Skill(field, hero,
              {.reach = Reach::kFireSprites, .touch = {kHit | kHold}, .explosion = {kHit | kHold}}) {}

 private:
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    Sound("bullet2.ogg");
    m_bSkillActive = true;
    FirstFire().SetRotation(90);
    Fire(FirstFire(), HeroPosition(), target.value_or(Vec2{}), 0.5f, [this] {
      StartLasting();
      FirstExplosion().SetScale(ScaleByLevel(FirstExplosion(), 0.2f));
      ExplodeAndEnd(FirstFire().Position(), kQuickFrameSeconds);
      Sound("laser6.ogg");
    });
  }
};

// Andre. He takes aim through a scope, and the bullet burns everything on its way. Bosses feel it most.
class AimingShot : public Skill {
 public:
  AimingShot(BattleField& field, Hero& hero)
      : Skill(field, hero,
              {.reach = Reach::kFireSprites,
               .touch = {kHit | kBurn},
               .explosion = {kHit, kHit | kBurn},
               .bossShare = 10}) {}

 private:
  // The scope shows even when nobody is in sight; only the shot needs a target.
  void StartSkillEFFinish(std::optional<Vec2> target) override {
    m_pSkillOBJEffect->ShowAt(WinSize().Center());
    if (!target) return;
    Load("laser6.ogg", *target, kEffectFrameSeconds, [this, aim = *target] {
      m_pSkillOBJEffect->Hide();
      m_bSkillActive = true;
      FirstFire().SetRotation(90);
      Fire(FirstFire(), HeroPosition(), aim, 0.5f, [this, aim] { ExplodeAndEnd(aim, kEffectFrameSeconds); });
    });
  }
};

}  // namespace

std::unique_ptr<Skill> RangedSkill(BattleField& field, Hero& hero) {
  switch (hero.m_nClassNo) {
    case 1: return std::make_unique<CombatGolem>(field, hero);
    case 2: return std::make_unique<ThousandOfArrows>(field, hero);
    case 3: return ExceedArrow(field, hero);
    case 4: return std::make_unique<EntangleRoots>(field, hero);
    case 5: return std::make_unique<AimingShot>(field, hero);
    case 6: return ExceedSword(field, hero);
    default: return nullptr;
  }
}

}  // namespace tavin::battle
