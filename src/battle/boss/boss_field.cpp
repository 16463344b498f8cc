/*
 * Sets up a battle against bosses: the constructor hands the base field its rules, and SetEnemy
 * fills up to three rows from the boss ids held in globals. The roster gives each row's count and
 * the level they share. That level is written into the people table before InitBoss builds the
 * units, because a boss grows to its level while it is constructed.
 */
#include "battle/boss/boss_field.h"

#include <algorithm>

#include "battle/boss/boss.h"
#include "battle/boss/roster.h"
#include "core/catalogue.h"
#include "core/people.h"

namespace tavin::battle {
namespace {

FieldRules BossRules() {
  return {.arrowAimRise = 0.2f,
          .straightArrowsSound = true,
          .heroHealFrameSeconds = kEffectFrameSeconds,
          .creaturesLeaveMark = false,
          .auraShowsItsHero = true,
          .deathClearsDebuff = true,
          .warriorFall = {-WinSize().width - 200, -200},
          .shooterFallY = 0};
}

}  // namespace

KBossMobField::KBossMobField() : BattleField("KBossMobField", FieldKind::kBoss, BossRules()) {
  LoadAtlas("FieldMob72.plist");
}

EnemyRows KBossMobField::SetEnemy() {
  const std::array uids{g_nBOSS1UID, g_nBOSS2UID, g_nBOSS3UID};
  // A negative id marks an empty slot.
  const auto heroes = std::ranges::count_if(g_nSlotHeroID, [](int hero) { return hero >= 0; });
  const auto counts = SetBossNum(CurrentStage(), static_cast<int>(heroes));

  EnemyRows rows;
  for (int row = 0; row < kEnemyRows; ++row) {
    const int index = FindHumanICONID(uids[row]);
    // A row without a record or a count keeps its default entry, and the rows after it don't move
    // up.
    if (index < 1 || counts[row] < 1) continue;
    Human& record = g_pKHumanICON[index];
    record.m_nLevel = BossLevel(CurrentStage());
    InitBoss(record, row, counts[row]);
    rows[row] = {.record = &record,
                 .group = row,
                 .caption = Format(row == 1 ? "%d   %s" : "%d    %s", counts[row], record.m_strName)};
  }
  return rows;
}

void KBossMobField::InitBoss(const Human& record, int row, int count) {
  for (int col = 0; col < std::min(count, kMaxEnemiesInGroup); ++col) {
    Enemies().Enlist(std::make_unique<Boss>(*this, record, row, col));
  }
}

}  // namespace tavin::battle
