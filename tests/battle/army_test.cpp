// How the player's units fight, and the corners in which a battle could end wrongly or not at all.
#include "battle_fixture.h"

namespace tavin::battle {
namespace {

using ArmyTest = BothFieldsTest;
INSTANTIATE_TEST_SUITE_P(, ArmyTest, testing::Values(FieldKind::kNigrum, FieldKind::kBoss),
                         [](const auto& info) { return FieldName(info.param); });

TEST_P(ArmyTest, EveryKindOfAttackerWinsAloneAgainstTheHarmless) {
  Enlist({});
  const Forces lineups[] = {
      {.soldiers = {2, 0, 0}, .soldierLevel = 60},
      {.soldiers = {0, 2, 0}, .soldierLevel = 60},
      {.heroes = {{kKajar, 5}}},
      {.heroes = {{kEquire, 5}}},
      {.heroes = {{kCube, 5}}},
      {.pet = {kRagon, 30}},
      {.pet = {kDraco, 30}},
  };
  for (const Forces& forces : lineups) {
    Equip(forces);
    Fight(GetParam());
    DisarmEnemies();
    EXPECT_TRUE(FightToResult()) << "lineup " << &forces - lineups;
  }
}

// Each form's gauge goes by the height of its own picture, the second cat's by a third of it, and stays on
// the screen.
TEST_P(ArmyTest, APetsGaugeStandsAsHighAsItsPicture) {
  Enlist({});
  for (const int form : {kRagon, kRacon, kParagon, kDraco, kDracona, kDraga}) {
    Equip({.soldiers = {1, 0, 0}, .pet = {form, 10}});
    Fight(GetParam());
    const Pet& pet = *Allies().LivingPet();
    const float rise = form == kRacon ? pet.Height() / 3 : pet.Height();
    const Rect label = Find(Format("LV%d%s[%llu]", pet.m_nLevel, pet.m_strName, pet.m_llHP));
    const Rect bar = Find("number_gauge.png");
    EXPECT_NEAR(label.Center().x, pet.Position().x, 1) << form;
    EXPECT_NEAR(label.Center().y, pet.Position().y + rise + 50, 1) << form;
    EXPECT_NEAR(bar.Center().y, pet.Position().y + rise, 1) << form;
    EXPECT_LE(label.Top(), WinSize().height) << form;
  }
}

// A label goes with its unit: the fallen carry theirs off the screen, however far the edge clamp would reach.
TEST_P(ArmyTest, TheFallenTakeTheirLabelsOffTheScreen) {
  Enlist({.soldiers = {5, 0, 0}, .heroes = {{kExceed, 5}, {kKajar, 5}}, .pet = {kParagon, 10}});
  Fight(GetParam(), 15);
  DisarmEnemies();
  for (std::size_t index = 0; Enemy * enemy : Enemies()) {
    if (index++ % 2 == 0) {
      Slay(*enemy);
    } else {
      Toughen(*enemy);
    }
  }
  Slay(HeroAt());
  Slay(*Allies().LivingPet());
  Wait(3000);
  ASSERT_TRUE(Hud().IsFighting());
  for (const std::string& text : Texts()) EXPECT_FALSE(text.ends_with("[0]")) << text;
}

// A hero's or the pet's label is hidden in the frame of its death, and stays hidden while the body flies off,
// though the sort still moves it.
TEST_P(ArmyTest, AFallenChampionsLabelIsHiddenAtOnce) {
  Enlist({.soldiers = {5, 0, 0}, .heroes = {{kFamilia, 1}, {kKajar, 1}}, .pet = {kRagon, 1}});
  Fight(GetParam());
  ToughenEnemies();
  DisarmEnemies();
  ASSERT_TRUE(ShowsLabelOf("Familia") && ShowsLabelOf("Ragon"));
  Pet& pet = *Allies().LivingPet();
  Slay(HeroAt());
  Slay(pet);
  Wait(50);
  ASSERT_TRUE(Hud().IsFighting());
  EXPECT_TRUE(IsOnScreen(HeroAt().Body().BoundingBox()));
  EXPECT_TRUE(IsOnScreen(pet.Body().BoundingBox()));
  EXPECT_FALSE(ShowsLabelOf("Familia"));
  EXPECT_FALSE(ShowsLabelOf("Ragon"));
  EXPECT_TRUE(ShowsLabelOf("Kajar"));
}

// The death that loses the battle stops every step that would carry a label off with its body.
TEST_P(ArmyTest, TheDeathThatLosesTheBattleTakesItsLabel) {
  Enlist({});
  const Forces lineups[] = {
      {.heroes = {{kFamilia, 1}}},
      {.pet = {kParagon, 1}},
      {.heroes = {{kFamilia, 1}}, .pet = {kRagon, 1}},
  };
  for (const Forces& forces : lineups) {
    const auto lineup = &forces - lineups;
    Equip(forces);
    Fight(GetParam());
    ToughenEnemies();
    SlayArmy();
    EXPECT_FALSE(FightToResult()) << "lineup " << lineup;
    for (const std::string_view name : {"Familia", "Paragon", "Ragon"}) {
      EXPECT_FALSE(ShowsLabelOf(name)) << "lineup " << lineup << ": " << name;
    }
  }
}

// So does the death that wins it, on either field.
TEST_P(ArmyTest, TheDeathThatWinsTheBattleTakesItsLabel) {
  Enlist({.soldiers = {5, 5, 0}, .heroes = {{kKajar, 5}}});
  Fight(GetParam(), 5);
  SlayEnemies();
  ASSERT_TRUE(FightToResult());
  for (const std::string& text : Texts()) EXPECT_FALSE(text.ends_with("[0]")) << text;
}

// Every hit-point bar lies one depth above the labels, and so is drawn over all of them.
TEST_P(ArmyTest, BarsDrawOverLabels) {
  Enlist({.soldiers = {5, 5, 5}, .heroes = {{kExceed, 5}}, .pet = {kParagon, 10}});
  Fight(GetParam());
  const std::vector<Sighting> seen = OnScreen();
  std::optional<std::size_t> lastLabel, firstBar;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    const Sighting& sighting = seen[index];
    if (sighting.text && sighting.text->ends_with("]")) lastLabel = index;
    const bool bar =
        sighting.frame && (*sighting.frame == "hpgauge_red.png" || *sighting.frame == "gauge_green.png" ||
                           *sighting.frame == "number_gauge.png");
    if (bar && !firstBar) firstBar = index;
  }
  ASSERT_TRUE(lastLabel && firstBar);
  EXPECT_GT(*firstBar, *lastLabel);
}

// On the Nigrum field the pet's shadow lies as deep as a hero's until the fight begins, and then under its
// feet as on the boss field.
// Hits and labels lie at one depth and draw in the order in which they were made: a Nigrum's hit under the
// labels, a boss's and a hero's over them, and the pet's label over the heroes' hits.
TEST_P(ArmyTest, HitsAndLabelsDrawInTheOrderInWhichTheyWereMade) {
  Enlist({.soldiers = {1, 0, 0}, .heroes = {{kExceed, 5}}, .pet = {kRagon, 10}});
  Fight(GetParam());
  ToughenEnemies();
  DisarmEnemies();
  Hero& hero = HeroAt();
  Enemy& enemy = *Enemies().front();
  const int effect = hero.m_nDamageEffect;
  enemy.SetHP(1, 0, effect);
  hero.SetDamageEffect(effect);
  const Pet& pet = *Allies().LivingPet();
  Wait(20);

  const std::vector<Sighting> seen = OnScreen();
  const auto labelOf = [&](const Unit& unit) {
    const std::string caption =
        GetParam() == FieldKind::kBoss && &unit == &enemy ? "L%d%s[%llu]" : "LV%d%s[%llu]";
    const std::string text = Format(caption, unit.m_nLevel, unit.m_strName, unit.m_llHP);
    return std::ranges::find(seen, std::optional(text), &Sighting::text) - seen.begin();
  };
  const std::string frame = g_pKEFFECT[FindEffectUID(effect)].m_strFrames[0];
  const auto hitOn = [&](const Unit& unit) {
    return std::ranges::min_element(seen, {},
                                    [&](const Sighting& sighting) {
                                      return sighting.frame == frame
                                                 ? std::abs(sighting.box.Center().x - unit.Position().x)
                                                 : 1e9f;
                                    }) -
           seen.begin();
  };
  ASSERT_LT(labelOf(enemy), std::ssize(seen));
  ASSERT_LT(labelOf(hero), std::ssize(seen));
  ASSERT_LT(labelOf(pet), std::ssize(seen));
  ASSERT_EQ(seen[hitOn(enemy)].frame, frame);
  ASSERT_EQ(seen[hitOn(hero)].frame, frame);
  if (GetParam() == FieldKind::kNigrum) {
    EXPECT_LT(hitOn(enemy), labelOf(enemy));
  } else {
    EXPECT_GT(hitOn(enemy), labelOf(enemy));
  }
  EXPECT_GT(hitOn(hero), labelOf(enemy));
  EXPECT_GT(hitOn(hero), labelOf(hero));
  EXPECT_GT(labelOf(pet), hitOn(hero));
}

TEST_P(ArmyTest, APetsShadowLiesUnderItOnceTheFightBegins) {
  Enlist({.pet = {kDraco, 10}});
  GetParam() == FieldKind::kNigrum ? EnterGate(3, 1) : EnterBosses(kCottage, 1, {kMeleeBoss, 0, 0});
  const auto shadowY = [&](const Pet& pet) {
    for (const Sighting& sighting : OnScreen()) {
      if (sighting.frame == "shadow.png" && std::abs(sighting.box.Center().x - pet.Position().x) < 0.5)
        return sighting.box.Center().y;
    }
    return -1.0f;
  };
  const Pet& pet = *Allies().LivingPet();
  const float underFeet = pet.Position().y - pet.Height() / 2 * pet.m_fScale;
  const float first = GetParam() == FieldKind::kNigrum ? pet.Position().y - pet.Height() * 0.75f : underFeet;
  EXPECT_NEAR(shadowY(pet), first, 0.5);
  WaitForFight();
  Wait(20);
  EXPECT_NEAR(shadowY(pet), underFeet, 0.5);
}

TEST_P(ArmyTest, SearchesPreferTheUnclaimedAndTheEarlierGroup) {
  Enlist({.soldiers = {0, 0, 1}});
  Fight(GetParam());
  const EnemySide& side = Field().Enemies();
  const int first = Enemies().front()->Kind();
  Enemy& last = *Enemies().back();
  for (Enemy* enemy : Enemies()) enemy->m_bTargeted = enemy != &last;
  EXPECT_EQ(side.Claim({.from = EnemyAt(first).Position()}), &last);

  for (int index = 0; index < 3; ++index)
    EnemyAt(first, index).Body().SetPosition({index == 2 ? 900 : 100, 0});
  EXPECT_EQ(side.Claim({.from = {}}), &EnemyAt(first, 0));
  EXPECT_EQ(side.Claim({.from = {}, .nearest = false}), &EnemyAt(first, 2));
}

TEST_P(ArmyTest, WizardsHealHeroesFirstAndIgnoreScratches) {
  Enlist({.soldiers = {0, 1, 1}, .heroes = {{kEquire}}});
  Fight(GetParam());
  ToughenEnemies();
  DisarmEnemies();
  Ally& hero = HeroAt();
  Ally& sniper = SoldierAt(kSniper);
  const int heal = SoldierAt(kWizard).m_nHeal;
  hero.m_llHP = hero.m_llMaxHP * 9 / 10 - 1;
  sniper.m_llHP = 1;

  const std::int64_t before = hero.m_llHP;
  WaitUntil([&] { return sniper.m_llHP > 1; });
  EXPECT_EQ(hero.m_llHP, before + heal);
  EXPECT_EQ(sniper.m_llHP, 1 + heal);
}

TEST_P(ArmyTest, AWizardWithNobodyToHealDecidesNothing) {
  Enlist({.soldiers = {0, 0, 2}, .heroes = {{kEquire}}});
  Fight(GetParam());
  ToughenEnemies();
  DisarmEnemies();
  // The one with the odd index looks for the farthest soldier, and so never finds itself.
  Slay(SoldierAt(kWizard, 0));
  Wait(6000);
  EXPECT_TRUE(Hud().IsFighting());
}

TEST_P(ArmyTest, TheLastTwoOnOneSpotStillFightItOut) {
  Enlist({.soldiers = {0, 2, 0}});
  Fight(GetParam());
  // Both have odd indices, and neither moves.
  Enemy& shooter = EnemyAt(1, 1);
  Soldier& sniper = SoldierAt(kSniper, 1);
  SlayEnemies(&shooter);
  Slay(SoldierAt(kSniper, 0));
  Toughen(shooter);
  Toughen(sniper);
  sniper.Body().SetPosition(shooter.Position());
  Wait(5000);
  EXPECT_TRUE(Hud().IsFighting());
  EXPECT_TRUE(IsHurt(&shooter));
  EXPECT_TRUE(IsHurt(&sniper));
}

// An attacker wins the battle when its own turn finds nobody left to fight: a sniper on its next shot, not in
// the frame the last enemy fell.
TEST_P(ArmyTest, TheWinComesWithTheNextAttackerThatFindsNobody) {
  Enlist({.soldiers = {0, 1, 0}});
  Fight(GetParam());
  Soldier& sniper = SoldierAt(kSniper);
  WaitUntil([&] { return sniper.m_nState == UNIT_STATE_ATTACK; });
  Wait(100);
  SlayEnemies();
  Wait(sniper.m_nAttackDelay / 2);
  EXPECT_TRUE(Hud().IsFighting());
  WaitUntil([&] { return !Hud().IsFighting(); });
  EXPECT_EQ(Hud().BattleState(), BATTLE_STATE_WIN);
}

// With only healers left, nobody would ever look for an enemy, and the fight would go on over an empty field.
TEST_P(ArmyTest, HealersNoticeThatTheyHaveWon) {
  Enlist({.soldiers = {0, 0, 3}, .heroes = {{kVora}}});
  Fight(GetParam());
  SlayEnemies();
  Wait(50);
  EXPECT_EQ(Hud().BattleState(), BATTLE_STATE_WIN);
  EXPECT_TRUE(FightToResult());
}

// Only a death or the player ends a fight: healers who can't be killed, and a hero who gets nowhere, fight on
// for as long as the player watches, and then the exit button takes them home.
TEST_P(ArmyTest, AFightThatCannotBeWonGoesOnUntilThePlayerRetreats) {
  Enlist({});
  const Forces lineups[] = {
      {.soldiers = {0, 0, 20}},
      {.soldiers = {0, 1, 1}, .heroes = {{kEquire}}},
  };
  for (const Forces& forces : lineups) {
    Equip(forces);
    Fight(GetParam());
    DisarmEnemies();
    for (Ally* ally : Allies().Everyone()) Disarm(*ally);
    if (!Allies().Heroes().empty()) Slay(SoldierAt(kSniper));
    Wait(5 * 60'000);
    EXPECT_TRUE(Hud().IsFighting()) << "lineup " << &forces - lineups;

    Tap("exit.png");
    Tap("button_ok2.png");
    WaitForScene("KMainStage");
  }
  EXPECT_EQ(SoldierRow(kWizard).m_nOwnedCount, 1);
  EXPECT_EQ(SoldierRow(kSniper).m_nOwnedCount, 0);
}

TEST_P(ArmyTest, ADeathIsCountedBeforeTheCounterAndTheLossAreLookedAt) {
  Enlist({.soldiers = {17, 0, 0}});
  Fight(GetParam());
  Slay(SoldierAt(kWarrior, 0));
  EXPECT_TRUE(Sees("16 "));
  SlayArmy();
  EXPECT_TRUE(Sees("0 "));
  EXPECT_EQ(Hud().BattleState(), BATTLE_STATE_LOSE);
}

TEST_P(ArmyTest, ALivingPetKeepsTheBattleGoing) {
  Enlist({.soldiers = {1, 0, 0}, .heroes = {{kKajar}}, .pet = {kDraco}});
  Fight(GetParam());
  Slay(SoldierAt(kWarrior));
  Slay(HeroAt());
  EXPECT_TRUE(Hud().IsFighting());
  Slay(*Allies().LivingPet());
  EXPECT_EQ(Hud().BattleState(), BATTLE_STATE_LOSE);
}

TEST_P(ArmyTest, AHealerHeroGoesOnWhenItsPatientDiesDuringTheSwing) {
  Enlist({.soldiers = {0, 1, 0}, .heroes = {{kVora}}, .pet = {kRagon}});
  Fight(GetParam());
  ToughenEnemies();
  DisarmEnemies();
  WaitUntil([&] { return HeroAt().m_nState == UNIT_STATE_ATTACK; });
  Slay(*Allies().LivingPet());
  SoldierAt(kSniper).m_llHP = 1;
  Wait(3000);
  EXPECT_GT(SoldierAt(kSniper).m_llHP, 1);
}

TEST_P(ArmyTest, EffectsWithoutARowAreSkippedAndTheFightGoesOn) {
  Enlist({.soldiers = {3, 3, 3}, .heroes = {{kExceed, 5}, {kEquire, 5}, {kMiliena, 5}}, .pet = {kRagon}});
  for (Human& row : g_pKHumanICON) {
    for (int* effect : {&row.m_nWeaponEffect, &row.m_nDamageEffect, &row.m_nDebuffEffect,
                        &row.m_nNormalExploreEffect, &row.m_nStartEffect, &row.m_nSkillObjEffect,
                        &row.m_nSkillLoadEffect, &row.m_nSkillFireEffect, &row.m_nSkillExploreEffect}) {
      if (*effect > 0) *effect = 9999;
    }
  }
  Fight(GetParam(), 2);
  EXPECT_TRUE(FightToResult(true));
}

}  // namespace
}  // namespace tavin::battle
