// What the Nigrum and the bosses do.
#include "battle/nigrum/roster.h"
#include "battle_fixture.h"
#include "core/arithmetic.h"

namespace tavin::battle {
namespace {

using testing::Contains;

// Sets single enemies against small armies and checks what each does to them, along with where the
// enemies stand and what their labels show. Most of the fights begin with Meet or MeetBoss, which
// enter a battle and hand over to Duel, and that leaves one toughened enemy alive. The tests then
// change its skill power or the army's state and wait for a unit's state, wound or hold to change.
// The army has to be enlisted or equipped before the battle is entered.
class EnemyTest : public BattleTest {
 protected:
  // One of the kind is left alone on the first stage that holds it.
  Enemy& Meet(NIGRUM_KIND kind) {
    // Levels are tried from 1 upwards, and the search ends only at a roster that has the kind, so
    // the kind must stand on the first stage of some level.
    int level = 1;
    while (std::ranges::count(NigrumRoster(level, 1), kind, &NigrumSquad::kind) == 0) ++level;
    EnterGate(level, 1);
    // The kind serves as the group's index, since the groups of Nigrum are in the order of their
    // kinds.
    return Duel(kind);
  }
  Enemy& MeetBoss(int uid) {
    // The boss takes the third place, which is why Duel is given group 2.
    EnterBosses(kCottage, 1, {0, 0, uid});
    return Duel(2);
  }
  // Only the first of the group is spared, so others of the same kind fall too. The one left gets
  // a billion HP, enough to outlive what the test waits for.
  Enemy& Duel(int group) {
    WaitForFight();
    Enemy& enemy = EnemyAt(group);
    SlayEnemies(&enemy);
    Toughen(enemy);
    return enemy;
  }
  bool AnyAlly(bool (*is)(const Unit*)) { return std::ranges::any_of(Allies().Everyone(), is); }
};

TEST_F(EnemyTest, NigrumGrowOnceForEachLevel) {
  Enlist({.soldiers = {1, 0, 0}});
  EnterGate(3, 1);
  const Human& row = g_pKHumanICON[g_nNigrumRow[NIGRUM_KIND_HEAVY]];
  // The HP is worked out from the row itself. Growth applied twice, or not at all, would put
  // another number on the labels and none would be found.
  const std::int64_t hp = Grow(row.m_llHP, row.m_nHPGrowth, 3);
  EXPECT_EQ(FindAll(Format("LV3%s[%d]", row.m_strName, hp)).size(), 3u);
}

// The Nigrum stand in three columns, each a scatter of whole steps of 11 either side of its line.
TEST_F(EnemyTest, NigrumStartInTheirColumnsEvenBeyondTheRightEdge) {
  Enlist({.soldiers = {1, 0, 0}});
  EnterGate(3, 15);
  // Indexed by kind. The divisors put the lines at about 59%, 77% and 91% of the screen's width.
  constexpr std::array kColumnDivisors{1.7, 1.3, 1.7, 1.1, 1.1, 1.7, 1.3, 1.7, 1.3, 1.7, 1.1, 1.1};
  bool anyBeyond = false;
  for (const Enemy* enemy : Enemies()) {
    // The distance from the line in steps of 11. At most 18 of them are allowed, or 198 either
    // way, and the small margins are for rounding.
    const double steps = (enemy->Position().x - WinSize().width / kColumnDivisors[enemy->Kind()]) / 11;
    EXPECT_NEAR(steps, std::round(steps), 0.01) << enemy->m_strName;
    EXPECT_LE(std::abs(steps), 18.01) << enemy->m_strName;
    anyBeyond |= enemy->Position().x + enemy->ScaledWidth() / 2 > WinSize().width;
  }
  EXPECT_TRUE(anyBeyond);
}

// In every landmark the first row stands about the same line, each column to its own side of it; only the
// later landmarks spread it wide.
TEST_F(EnemyTest, LandmarkBossesStandToEitherSideByTheirColumn) {
  Enlist({.soldiers = {1, 0, 0}});
  for (const int landmark : {201, 204}) {
    EnterDungeon(landmark, 1);
    const Group<Enemy>& row = Field().Enemies().Groups().at(0);
    ASSERT_GE(row.size(), 3u) << landmark;
    for (std::size_t col = 1; col < row.size(); ++col) {
      // Odd columns must be on the line or right of it, even ones on it or left. The limit of 18
      // steps is 198, that of 45 is 495.
      const double offset = row[col]->Position().x - WinSize().width / 1.3;
      const double steps = offset / 11;
      EXPECT_TRUE(col % 2 == 1 ? offset >= 0 : offset <= 0) << landmark << " col " << col;
      EXPECT_NEAR(steps, std::round(steps), 0.01) << landmark << " col " << col;
      EXPECT_LE(std::abs(steps), landmark == 201 ? 18 : 45) << landmark << " col " << col;
    }
  }
}

// However many stand, each label is shown over its body, and is only brought in from the screen's edges.
TEST_F(EnemyTest, EveryLivingEnemyShowsItsLabelAtItsPlace) {
  Enlist({.soldiers = {1, 0, 0}});
  for (const auto& [field, stage] :
       {std::pair{FieldKind::kNigrum, 1}, {FieldKind::kNigrum, 15}, {FieldKind::kBoss, 1}}) {
    Fight(field, stage);
    Wait(100);
    ASSERT_TRUE(Hud().IsFighting());
    const std::vector<Enemy*>& enemies = Enemies();
    ASSERT_GT(enemies.size(), field == FieldKind::kNigrum && stage == 15 ? 100u : 2u);
    for (const Enemy* enemy : enemies) {
      if (enemy->IsDead()) continue;
      const std::string text = Format(field == FieldKind::kNigrum ? "LV%d%s[%llu]" : "L%d%s[%llu]",
                                      enemy->m_nLevel, enemy->m_strName, enemy->m_llHP);
      // Enemies of the same name, level and HP have the same text, so there may be several boxes,
      // and one of them over this enemy is enough.
      const std::vector<Rect> boxes = FindAll(text);
      const auto standsOver = [&](const Rect& box) {
        const float half = box.size.width / 2;
        // The label's centre keeps half its width from either edge: one 100 wide on a screen of
        // 1000 stays between 50 and 950, even if its owner stands further out.
        const float x = std::clamp(enemy->Position().x, half, WinSize().width - half);
        return std::abs(box.Center().x - x) < 1 &&
               std::abs(box.Center().y - (enemy->Position().y + enemy->Height() + 50)) < 1;
      };
      // For bosses the place is not compared, only that the label is there.
      EXPECT_TRUE(field == FieldKind::kBoss || std::ranges::any_of(boxes, standsOver)) << text;
      EXPECT_FALSE(boxes.empty()) << text;
    }
  }
}

TEST_F(EnemyTest, EveryFighterReachesSoldiersHeroesAndPets) {
  Enlist({});
  // Each force is of one sort alone, a sniper, a hero or a pet, so harm to any ally proves that
  // this sort can be reached.
  const auto expectHarm = [&](const std::function<void()>& meet, std::string_view who) {
    for (const Forces& forces :
         {Forces{.soldiers = {0, 1, 0}}, Forces{.heroes = {{kEquire}}}, Forces{.pet = {kRagon}}}) {
      Equip(forces);
      meet();
      Wait(9000);
      EXPECT_TRUE(AnyAlly(IsHurt)) << who << " against " << Allies().Everyone().front()->m_strName;
    }
  };
  for (int kind = 0; kind < kNigrumKinds; ++kind) {
    if (kind == NIGRUM_KIND_SISTER) continue;
    expectHarm([&] { Meet(static_cast<NIGRUM_KIND>(kind)); }, g_pKHumanICON[g_nNigrumRow[kind]].m_strName);
  }
  for (const int boss : {kMeleeBoss, kShooterBoss, kCasterBoss, kBomberBoss}) {
    expectHarm([&] { MeetBoss(boss).m_nSkillPowerBase = 100'000; }, FindHumanRow(boss)->m_strName);
  }
}

TEST_F(EnemyTest, HealersHealTheOthersAndGiveUpAlone) {
  Enlist({.soldiers = {0, 0, 3}, .soldierLevel = 100});
  for (const FieldKind field : {FieldKind::kNigrum, FieldKind::kBoss}) {
    field == FieldKind::kNigrum ? EnterGate(1, 1) : EnterBosses(kCottage, 1, {kMeleeBoss, 0, kHealerBoss});
    WaitForFight();
    Enemy& patient = EnemyAt(0);
    // With 1 HP left, any rise must come from a healer.
    patient.m_llHP = 1;
    WaitUntil([&] { return patient.m_llHP > 1; });
    for (Enemy* enemy : Enemies()) {
      if (!enemy->IsHealer()) Slay(*enemy);
    }
    // The battle is won although the healers still live, as the next check confirms.
    EXPECT_TRUE(FightToResult());
    EXPECT_TRUE(Field().Enemies().AnyAlive());
  }
}

TEST_F(EnemyTest, TheAssassinCutsAndIsBackInItsPlace) {
  Enlist({.soldiers = {0, 1, 0}, .soldierLevel = 150});
  Enemy& assassin = Meet(NIGRUM_KIND_ASSASSIN);
  // A quarter of the sniper's HP is enough to show as a wound, while one cut of that size leaves
  // the sniper alive for the second visit awaited below.
  assassin.m_nSkillPowerBase = static_cast<int>(SoldierAt(kSniper).m_llMaxHP / 4);
  const Vec2 home = assassin.Position();
  WaitUntil([&] { return assassin.m_nState == UNIT_STATE_FIRED; });
  EXPECT_TRUE(AnyAlly(IsHurt));
  EXPECT_EQ(assassin.Position(), home);
  WaitUntil([&] { return Distance(assassin.Position(), SoldierAt(kSniper).Position()) < 150; });
}

TEST_F(EnemyTest, AnOverdrawnPoolDoesNotTurnTheLastBlowIntoAHeal) {
  Enlist({.soldiers = {0, 1, 0}, .soldierLevel = 150});
  Enemy& assassin = Meet(NIGRUM_KIND_ASSASSIN);
  assassin.m_nSkillPowerBase = 10;
  SoldierAt(kSniper).m_llHP = 500;
  WaitUntil([&] { return assassin.m_nState == UNIT_STATE_FIRED; });
  // An exact match, so the sniper is neither healed nor hurt by a pool of 10.
  EXPECT_EQ(SoldierAt(kSniper).m_llHP, 500);
}

TEST_F(EnemyTest, TheDragonTakesATenthFromEveryoneUntilItsPoolIsSpent) {
  Enlist({.soldiers = {0, 5, 0}});
  const std::int64_t tenth = SoldierRow(kSniper).m_llHP / 10;
  // The pool pays for three full tenths with 1 left over. If a tenth is 10, the pool is 31: three
  // snipers lose 10 each, and the last 1 is not dealt to the fourth.
  Meet(NIGRUM_KIND_DRAGON).m_nSkillPowerBase = static_cast<int>(3 * tenth + 1);
  WaitUntil([&] { return AnyAlly(IsHurt); });
  // Gives the fire time to reach everyone, so that the unhurt snipers are spared and not merely
  // waiting their turn.
  Wait(1000);
  EXPECT_THAT(TakeSounds(), Contains("Fire.ogg"));
  for (const auto& sniper : Allies().Soldiers()[kSniper]) {
    EXPECT_EQ(sniper->m_llMaxHP - sniper->m_llHP, sniper->Index() < 3 ? tenth : 0);
  }
}

TEST_F(EnemyTest, AHoldEndsWithItsDurationOrItsCaster) {
  Enlist({.soldiers = {0, 0, 2}, .soldierLevel = 150, .heroes = {{kVora, 50}}});
  for (const bool boss : {false, true}) {
    Enemy& holder = boss ? MeetBoss(kHolderBoss) : Meet(NIGRUM_KIND_SUCCUBUS);
    WaitUntil([&] { return AnyAlly(IsHeld); });
    // The hold is looked at 100 before its end and again 100 after it, which pins its length to
    // the duration in the row.
    Wait(holder.m_nSkillDuration - 100);
    EXPECT_TRUE(AnyAlly(IsHeld));
    Wait(200);
    EXPECT_FALSE(AnyAlly(IsHeld));

    WaitUntil([&] { return AnyAlly(IsHeld); });
    Slay(holder);
    // There is no wait after the slaying: the hold has to go with its caster at once.
    EXPECT_FALSE(AnyAlly(IsHeld));
  }
}

TEST_F(EnemyTest, AKissSpentOnTheSoldiersStillHoldsAHero) {
  Enlist({.soldiers = {0, 2, 0}, .heroes = {{kEquire}}});
  Meet(NIGRUM_KIND_SUCCUBUS).m_nSkillPowerBase = 1;
  // All stand on one point, so distance does not decide who is held. The pool of 1 is used up by
  // the first sniper, and the hero is held even so.
  for (Ally* ally : Allies().Everyone()) ally->Body().SetPosition({500, 500});
  WaitUntil([&] { return AnyAlly(IsHeld); });
  EXPECT_TRUE(IsHeld(&SoldierAt(kSniper, 0)) && IsHeld(&HeroAt()));
  EXPECT_FALSE(IsHeld(&SoldierAt(kSniper, 1)));
}

TEST_F(EnemyTest, ABossWhoseBlowMeetsAShieldFightsOn) {
  Enlist({.heroes = {{kEquire}}});
  const Enemy& boss = MeetBoss(kMeleeBoss);
  WaitUntil([&] { return boss.m_nState == UNIT_STATE_STRIKE; });
  // The shield comes when the strike has already begun, so the boss has chosen its target and must
  // cope with a blow that does nothing. Setting -1 further down takes the shield away.
  HeroAt().m_nProtectedBy = 0;
  // It stays where its lunge took it, and looks for someone else.
  WaitUntil([&] { return boss.m_nState != UNIT_STATE_STRIKE; });
  EXPECT_NE(boss.m_nState, UNIT_STATE_RETURN);
  Wait(200);
  EXPECT_FALSE(AnyAlly(IsHurt));
  HeroAt().m_nProtectedBy = -1;
  WaitUntil([&] { return AnyAlly(IsHurt); });
}

TEST_F(EnemyTest, ABossWhoseSpellOutlivesThePetCastsAgain) {
  Enlist({.heroes = {{kEigar}, {kEquire}}, .pet = {kRagon}});
  const Enemy& boss = MeetBoss(kCasterBoss);
  Slay(HeroAt(0));
  Slay(HeroAt(1));
  // The slain heroes have lost their HP too and would pass IsHurt, so the wait asks for a living
  // one, which can only be the pet.
  WaitUntil([&] { return AnyAlly([](const Unit* unit) { return !unit->IsDead() && IsHurt(unit); }); });
  // The hero is raised before the pet is slain, because with no ally alive the battle would be
  // lost.
  HeroAt(1).Ressurrection({200, 400});
  Slay(*Allies().LivingPet());
  WaitUntil([&] { return boss.m_nState == UNIT_STATE_FIRED; });
  WaitUntil([&] { return IsHurt(&HeroAt(1)); });
}

TEST_F(EnemyTest, TheTimerBossKillsEveryoneAfterAMinuteOfWalking) {
  Enlist({.soldiers = {2, 2, 2}, .heroes = {{kCube}}, .pet = {kDraco}});
  const Enemy& boss = MeetBoss(kTimerBoss);
  FireSkill(0);
  WaitUntil([&] { return boss.m_bStunned; });
  // Taken while the boss is held, and compared once it is free, to show that it did not walk
  // meanwhile.
  const Vec2 place = boss.Position();
  WaitUntil([&] { return !boss.m_bStunned; });
  EXPECT_EQ(boss.Position(), place);

  // Counted from the boss's release: 58 seconds pass without a wound, and 2 seconds later nobody
  // is left.
  Wait(58'000);
  EXPECT_FALSE(AnyAlly(IsHurt));
  Wait(2000);
  EXPECT_FALSE(Allies().AnyAlive());
  EXPECT_FALSE(FightToResult());
}

TEST_F(EnemyTest, ADeadTimerBossKillsNobody) {
  Enlist({.soldiers = {0, 2, 0}});
  EnterBosses(kCottage, 1, {kShooterBoss, 0, kTimerBoss});
  // Duel spares group 0 and so slays the timer boss. The shooter left over is toughened and cannot
  // harm, so neither side ends the battle during the 70 seconds.
  Disarm(Duel(0));
  Wait(70'000);
  EXPECT_TRUE(Hud().IsFighting());
  EXPECT_FALSE(AnyAlly(IsHurt));
}

}  // namespace
}  // namespace tavin::battle
