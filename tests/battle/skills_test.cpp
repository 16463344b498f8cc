// The heroes' skills, each fired by its button.
#include <limits>
#include <tuple>

#include "battle_fixture.h"

namespace tavin::battle {
namespace {

enum Outcome : unsigned {
  kDamage = 1,
  kHold = 2,
  kBurn = 4,  // Damage over time.
  kShield = 8,
  kGrowth = 16,
  kRevival = 32,
  kCreature = 64,
};

// What each hero says of its skill when it is summoned.
struct Promise {
  std::string_view hero;
  int uid;
  unsigned outcomes;
};
constexpr Promise kPromises[] = {
    {"VornKaizer", 1, kShield},
    {"KoKaRozedov", 2, kDamage | kBurn},
    {"Miliena", 3, kDamage},
    {"Zeca", 4, kDamage | kBurn},
    {"Soi", 5, kDamage | kHold},
    {"LyLy", 6, kDamage},
    {"Familia", 11, kDamage},
    {"Exceed", 12, kDamage},
    {"Temian", 13, kDamage | kHold | kBurn},
    {"Equire", 14, kDamage | kHold},
    {"Andre", 15, kDamage | kBurn},
    {"Kama", 16, kDamage | kBurn},
    {"Barock", 21, kCreature},
    {"Cube", 22, kHold},
    {"Lyneveth", 23, kDamage | kBurn},
    {"Eigar", 24, kRevival},
    {"Ramu", 25, kGrowth},
    {"Rad", 26, kDamage},
    {"Murdoch", 27, kDamage | kBurn},
};

class EverySkillTest : public BattleTest, public testing::WithParamInterface<std::tuple<Promise, FieldKind>> {
 protected:
  unsigned Observe() {
    const auto& allies = Allies().Everyone();
    const Soldier& warrior = SoldierAt(kWarrior, 1);
    unsigned seen = 0;
    if (std::ranges::any_of(Enemies(), IsHurt)) seen |= kDamage;
    if (std::ranges::any_of(Enemies(), IsHeld)) seen |= kHold;
    if (std::ranges::any_of(Enemies(), &Enemy::IsBurning)) seen |= kBurn;
    if (std::ranges::count_if(allies, &Ally::IsProtected) > 1) seen |= kShield;
    if (warrior.Body().Scale() > 1 && warrior.m_llHP > warrior.m_llMaxHP) seen |= kGrowth;
    if (!SoldierAt(kWarrior, 0).IsDead()) seen |= kRevival;
    if (allies.back()->IsCreature() && allies.back()->Body().IsVisible()) seen |= kCreature;
    return seen;
  }
};
INSTANTIATE_TEST_SUITE_P(, EverySkillTest,
                         testing::Combine(testing::ValuesIn(kPromises),
                                          testing::Values(FieldKind::kNigrum, FieldKind::kBoss)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).hero) +
                                  FieldName(std::get<1>(info.param));
                         });

TEST_P(EverySkillTest, KeepsItsPromiseAndEndsAndTheHeroFightsOn) {
  const auto& [promise, field] = GetParam();
  Enlist({.soldiers = {8, 1, 0}, .heroes = {{promise.uid, 5}}});
  Fight(field, 3);
  ToughenEnemies();
  // Nobody's ordinary attack does anything, so all that happens is the skill's doing.
  DisarmEnemies();
  for (Ally* ally : Allies().Everyone()) ally->m_llAttack = 0;
  Slay(SoldierAt(kWarrior, 0));
  Hero& hero = HeroAt();
  Wait(2500);
  ASSERT_EQ(Observe(), 0u);

  FireSkill(0);
  EXPECT_FALSE(Hud().Skills().IsReady(0));
  unsigned seen = 0;
  WaitUntil(
      [&] {
        seen |= Observe();
        return Hud().Skills().IsReady(0);
      },
      hero.m_nSkillCoolTime + 100);
  EXPECT_EQ(seen & promise.outcomes, promise.outcomes);

  EXPECT_FALSE(hero.GetSkill().IsUnderWay() || hero.GetSkill().IsLasting());
  EXPECT_TRUE(hero.Body().IsVisible());
  EXPECT_EQ(Observe() & (kHold | kShield | kGrowth | kBurn), 0u);

  if (hero.m_nType == HUMAN_TYPE_SUPPORT_HERO) {
    Ally& patient = SoldierAt(kSniper);
    patient.m_llHP = 1;
    WaitUntil([&] { return patient.m_llHP > 1; });
  } else {
    hero.m_llAttack = kTough;
    WaitUntil([&] { return std::ranges::any_of(Enemies(), &Enemy::IsDead); });
  }
}

class SkillTest : public BattleTest {
 protected:
  void FightHarmless(const Forces& forces) {
    Enlist(forces);
    Fight(FieldKind::kNigrum, 3);
    ToughenEnemies();
    DisarmEnemies();
  }
};

TEST_F(SkillTest, AButtonDoesNothingBeforeTheFightOrWhileItCools) {
  Enlist({.soldiers = {1, 0, 0}, .heroes = {{kBarock}, {kKajar}}});
  EnterGate(3, 3);
  EXPECT_FALSE(Sees("melee_7.png"));
  Tap("magic_1.png");
  WaitForFight();
  DisarmEnemies();
  EXPECT_FALSE(Allies().Everyone().back()->IsCreature());
  for (int tap = 0; tap < 3; ++tap) {
    Tap("magic_1.png");
    Wait(1500);
  }
  EXPECT_EQ(std::ranges::count_if(Allies().Everyone(), &Ally::IsCreature), 1);
}

// A caption keeps its size in the box of its timer, however long its words: one wider than the box breaks.
TEST_F(SkillTest, ACaptionIsWrittenAtItsSizeInItsBox) {
  FightHarmless({.heroes = {{kFamilia, 70}}});
  const Hero& hero = HeroAt();
  const std::string caption = Format("%s%s%d", hero.m_strSkillText, " damage", hero.m_nSkillPower);
  const Size timer = FrameSize("layer-disable.png");
  const Label expected(caption, {.size = 25, .box = {timer.width - 2, timer.height - 2}});
  ASSERT_GT(Label(Format("damage%d", hero.m_nSkillPower), {.size = 25}).Width(), expected.Width());
  const Rect shown = Find(caption);
  EXPECT_NEAR(shown.size.width, expected.TextSize().width, 0.5);
  EXPECT_NEAR(shown.size.height, expected.TextSize().height, 0.5);
  EXPECT_NEAR(shown.Center().x, Find(HeroPortrait(hero)).Center().x, 0.5);
}

// The glass under a caption lies under its words alone, a strip for each line, so that the portrait shows
// between and beside them: four lines of a long caption, one of a short one.
TEST_F(SkillTest, ACaptionsGlassLiesUnderItsLinesAlone) {
  FightHarmless({.heroes = {{kFamilia, 70}, {kBarock, 5}}});
  const std::vector<Rect> plates = FindAll("skill_caption_plate.png");
  const float line = 25 * 1.15f;
  for (int slot = 0; slot < 2; ++slot) {
    const Hero& hero = HeroAt(slot);
    const std::string caption = hero.m_nSkillPower < 1
                                    ? hero.m_strSkillText
                                    : Format("%s%s%d", hero.m_strSkillText, " damage", hero.m_nSkillPower);
    const Rect text = Find(caption);
    std::vector<Rect> under;
    std::ranges::copy_if(plates, std::back_inserter(under),
                         [&](const Rect& plate) { return text.Contains(plate.Center()); });
    EXPECT_EQ(std::ssize(under), std::lround(text.size.height / line)) << caption;
    for (const Rect& plate : under) {
      EXPECT_LT(plate.size.height, line) << caption;
      EXPECT_GE(plate.Bottom(), text.Bottom()) << caption;
      EXPECT_LE(plate.Top(), text.Top()) << caption;
    }
  }
  EXPECT_EQ(std::ssize(plates), 5);
}

TEST_F(SkillTest, HitsShareOutThePoolAndNoMore) {
  FightHarmless({.heroes = {{kFamilia, 5}}});
  HeroAt().m_llAttack = 0;
  HeroAt().m_nSkillPowerBase = 500;
  FireSkill(0);
  WaitUntil([&] { return IsHurt(Enemies().front()); });
  // The first hit takes a fiftieth, and every hit deals just what it takes from the pool.
  EXPECT_EQ(kTough - Enemies()[0]->m_llHP, 10);
  EXPECT_EQ(kTough * std::ssize(Enemies()) - Field().Enemies().TotalHP(), 500 - HeroAt().m_nSkillPower);
  WaitUntil([&] { return !HeroAt().GetSkill().IsActive(); });
  EXPECT_LT(kTough * std::ssize(Enemies()) - Field().Enemies().TotalHP(), 500);
}

// Each arrow of the volley bursts with an explosion of its own, so several burn at once, and they all hurt.
TEST_F(SkillTest, TheVolleyBurstsOnceForEachArrowAndThenEnds) {
  FightHarmless({.heroes = {{kExceed}}});
  HeroAt().m_llAttack = 0;
  const auto blasts = [&] {
    std::size_t shown = 0;
    for (const Frame* frame : Field().GetEffect(HeroAt().m_nSkillExploreEffect).frames) {
      shown += FindAll(frame->name).size();
    }
    return shown;
  };
  FireSkill(0);
  std::size_t most = 0;
  WaitUntil([&] {
    most = std::max(most, blasts());
    return most > 0 && !HeroAt().GetSkill().IsUnderWay();
  });
  EXPECT_GT(most, 1u);
  EXPECT_TRUE(std::ranges::any_of(Enemies(), IsHurt));
  EXPECT_EQ(blasts(), 0u);
}

// A burst shows for as long as it plays, and strikes while it shows: the whirlwind's through its hops, the
// blades' and the laser's after them, and each of the golem's two on its own.
TEST_F(SkillTest, EveryBurstShowsAndStrikes) {
  struct Case {
    int hero;
    int bursts;
  };
  Enlist({});
  for (const auto [uid, expected] :
       {Case{kKoKaRozedov, 1}, Case{kLyLy, 1}, Case{kMurdoch, 1}, Case{kFamilia, 2}}) {
    Equip({.heroes = {{uid}}});
    Fight(FieldKind::kNigrum, 3);
    ToughenEnemies();
    DisarmEnemies();
    Hero& hero = HeroAt();
    hero.m_llAttack = 0;
    // So that what comes before the burst, in a crowd, leaves something for it.
    hero.m_nSkillPowerBase = hero.m_nSkillPower = std::numeric_limits<int>::max();
    // Hits and the enemies' own effects show the same pictures, so only the skills stay in sight.
    for (int plane = 0; plane < static_cast<int>(Plane::kCount); ++plane) {
      if (plane != static_cast<int>(Plane::kSkills)) Field().On(static_cast<Plane>(plane)).Hide();
    }
    const FrameList& frames = Field().GetEffect(hero.m_nSkillExploreEffect).frames;
    const auto showing = [&] {
      return std::ranges::any_of(frames, [&](const Frame* frame) { return Sees(frame->name); });
    };

    FireSkill(0);
    int bursts = 0;
    int strikes = 0;
    bool shown = false;
    int pool = hero.m_nSkillPower;
    int quietFrames = 0;
    WaitUntil([&] {
      const bool spent = std::exchange(pool, hero.m_nSkillPower) > pool;
      if (showing()) {
        bursts += !std::exchange(shown, true);
        strikes += spent;
      } else {
        shown = false;
      }
      // A second missile may still be on its way.
      quietFrames = hero.GetSkill().IsUnderWay() ? 0 : quietFrames + 1;
      return bursts > 0 && quietFrames > kStepsPerSecond;
    });
    EXPECT_EQ(bursts, expected) << hero.m_strName;
    EXPECT_GT(strikes, 0) << hero.m_strName;
    EXPECT_FALSE(showing()) << hero.m_strName;
  }
}

// The forest's poison lingers for the skill's duration, counted from the forest's start, and then wears off.
TEST_F(SkillTest, TheForestsPoisonLastsItsDuration) {
  FightHarmless({.heroes = {{kZeca}}});
  Hero& hero = HeroAt();
  hero.m_llAttack = 0;
  Wait(2500);
  FireSkill(0);
  WaitUntil([&] { return std::ranges::any_of(Enemies(), &Enemy::IsBurning); });
  Wait(hero.m_nSkillDuration - 600);
  EXPECT_TRUE(std::ranges::any_of(Enemies(), &Enemy::IsBurning));
  Wait(700);
  EXPECT_TRUE(std::ranges::none_of(Enemies(), &Enemy::IsBurning));
  EXPECT_FALSE(hero.GetSkill().IsLasting());
}

TEST_F(SkillTest, TheWhirlwindHopsFiveTimesAndThenShowsTheHero) {
  FightHarmless({.heroes = {{kKoKaRozedov}}});
  Wait(500);
  TakeSounds();
  FireSkill(0);
  WaitUntil([&] { return HeroAt().GetSkill().IsUnderWay(); });
  EXPECT_FALSE(HeroAt().Body().IsVisible());
  WaitUntil([&] { return !HeroAt().GetSkill().IsUnderWay(); });
  EXPECT_TRUE(HeroAt().Body().IsVisible());
  Wait(1000);
  EXPECT_EQ(std::ranges::count(TakeSounds(), "bullet2.ogg"), 5);
}

// A hold stops her body on its dash. She keeps her sphere until she is free and her next walk ends.
TEST_F(SkillTest, AHoldOnTheDashKeepsTheSphereForHerNextArrival) {
  FightHarmless({.heroes = {{kMiliena}}});
  Hero& hero = HeroAt();
  const Enemy& holder = *Enemies().front();
  FireSkill(0);
  WaitUntil([&] { return hero.m_nState == UNIT_STATE_MOVE && hero.GetSkill().IsUnderWay(); });
  hero.HoldBy(holder);
  Wait(500);
  EXPECT_TRUE(hero.GetSkill().IsUnderWay());
  EXPECT_FALSE(hero.GetSkill().IsActive());
  hero.ReleaseFrom(holder);
  WaitUntil([&] { return hero.GetSkill().IsActive(); });
  WaitUntil([&] { return std::ranges::any_of(Enemies(), IsHurt); });
}

// The scope stands in the middle of the field even when nobody is left to aim at.
TEST_F(SkillTest, TheScopeShowsWithNobodyInSight) {
  FightHarmless({.heroes = {{kAndre}}});
  Hero& hero = HeroAt();
  const std::string_view scope = Field().GetEffect(hero.m_nSkillObjEffect).frames.front()->name;
  FireSkill(0);
  SlayEnemies();
  Wait(1500);
  EXPECT_EQ(Find(scope).Center(), WinSize().Center());
}

TEST_F(SkillTest, TheShieldStopsAllDamageUnderIt) {
  FightHarmless({.soldiers = {0, 2, 0}, .heroes = {{kVornKaizer}}});
  FireSkill(0);
  WaitUntil([&] { return HeroAt().GetSkill().IsAuraOn(); });
  Soldier& inside = SoldierAt(kSniper, 0);
  Soldier& outside = SoldierAt(kSniper, 1);
  inside.Body().SetPosition(HeroAt().Position());
  outside.Body().SetPosition({0, 0});
  Wait(20);
  SlayArmy();
  EXPECT_FALSE(IsHurt(&inside) || IsHurt(&HeroAt()));
  EXPECT_TRUE(outside.IsDead());
}

// The shield's bearer keeps the depth it had for as long as its shield is down, wherever it walks.
TEST_F(SkillTest, TheShieldsBearerIsSortedOnlyWhileItsShieldStands) {
  FightHarmless({.soldiers = {0, 2, 0}, .heroes = {{kVornKaizer}}});
  Hero& hero = HeroAt();
  const int depth = hero.Body().ZOrder();
  const auto depthAt = [&] {
    return std::max(static_cast<int>(Field().MaxBattleHeight() - hero.ShadowPosition().y), 3);
  };
  hero.Body().SetPosition(hero.Position() + Vec2{0, -200});
  Wait(20);
  ASSERT_NE(depthAt(), depth);
  EXPECT_EQ(hero.Body().ZOrder(), depth);

  FireSkill(0);
  WaitUntil([&] { return hero.GetSkill().IsAuraOn(); });
  Wait(20);
  EXPECT_EQ(hero.Body().ZOrder(), depthAt());
}

// On the boss field the shield's bearer is named just over its head while the shield stands.
TEST_F(SkillTest, TheShieldNamesItsBearerOnTheBossField) {
  Enlist({.soldiers = {0, 2, 0}, .heroes = {{kVornKaizer, 3}}});
  Fight(FieldKind::kBoss);
  ToughenEnemies();
  DisarmEnemies();
  FireSkill(0);
  WaitUntil([&] { return HeroAt().GetSkill().IsAuraOn(); });
  Wait(20);
  const Hero& hero = HeroAt();
  const Rect label = Find(Format("%s   L : %d ", hero.m_strName, hero.m_nLevel));
  EXPECT_NEAR(label.Center().x, hero.Position().x, 1);
  EXPECT_NEAR(label.Center().y, hero.Position().y + hero.Height(), 1);
}

TEST_F(SkillTest, AHeroWhoDiesMidSkillHoldsNobody) {
  FightHarmless({.soldiers = {0, 1, 0}, .heroes = {{kEquire}}});
  FireSkill(0);
  WaitUntil([&] { return std::ranges::any_of(Enemies(), IsHeld); });
  Slay(HeroAt());
  Wait(1000);
  EXPECT_TRUE(std::ranges::none_of(Enemies(), IsHeld));
  EXPECT_FALSE(Sees("range_4.png"));
}

TEST_F(SkillTest, RevivalRaisesOneForEachLevelHeroesFirst) {
  FightHarmless({.soldiers = {6, 0, 0}, .heroes = {{kEigar, 3}, {kExceed}, {kKajar}}});
  for (Ally* ally : Allies().Everyone()) {
    if (ally != &HeroAt()) Slay(*ally);
  }
  FireSkill(0);
  Wait(3000);
  EXPECT_EQ(Allies().SoldiersLeft(kWarrior), 1);
  EXPECT_TRUE(Sees("champ_kogro_r.png"));
  EXPECT_FALSE(HeroAt(1).IsDead() || HeroAt(2).IsDead());
  EXPECT_TRUE(Hud().Skills().IsReady(1) && Sees("range_2.png"));
}

TEST_F(SkillTest, GrowthIsUndoneExactlyEvenWithTwoCastersAndARevival) {
  FightHarmless({.soldiers = {4, 0, 0}, .heroes = {{kRamu, 10}, {kRamu, 30}, {kEigar}}});
  const std::int64_t attack = SoldierAt(kWarrior).m_llAttack;
  Slay(SoldierAt(kWarrior, 0));
  FireSkill(0);
  Wait(1500);
  EXPECT_EQ(SoldierAt(kWarrior, 1).m_llAttack, 2 * attack);
  FireSkill(1);
  FireSkill(2);
  Wait(1500);
  EXPECT_EQ(SoldierAt(kWarrior, 1).m_llAttack, 4 * attack);
  EXPECT_FLOAT_EQ(SoldierAt(kWarrior, 1).Body().Scale(), 3);

  Wait(HeroAt().m_nSkillDuration);
  for (const auto& warrior : Allies().Soldiers()[kWarrior]) {
    EXPECT_FALSE(warrior->IsDead());
    EXPECT_EQ(warrior->m_llAttack, attack);
    EXPECT_FLOAT_EQ(warrior->Body().Scale(), 1);
  }
}

TEST_F(SkillTest, ACreatureThatDiedComesBackAliveEvenForASummonerOfLevelZero) {
  FightHarmless({.heroes = {{kBarock}}});
  HeroAt().m_nLevel = 0;
  FireSkill(0);
  WaitUntil([&] { return Allies().Everyone().back()->IsCreature(); });
  Ally& creature = *Allies().Everyone().back();
  EXPECT_EQ(creature.m_nSummonTier, 1);
  Slay(creature);

  WaitUntil([&] { return Hud().Skills().IsReady(0); }, 30'000);
  FireSkill(0);
  WaitUntil([&] { return !creature.IsDead(); });
  EXPECT_FALSE(IsHurt(&creature));
  WaitUntil([&] { return std::ranges::any_of(Enemies(), IsHurt); });
  EXPECT_TRUE(Sees(creature.m_strBattleFrame));
}

}  // namespace
}  // namespace tavin::battle
