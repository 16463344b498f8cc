/*
 * Turns the current stage's roster into the enemy side of a battle field: each squad becomes a row
 * for the panel and a group of enlisted Nigrum. Both use the kind's shared record in
 * g_pKHumanICON, which is given the stage's level first.
 */
#include "battle/nigrum/dungeon.h"

#include <algorithm>

#include "battle/nigrum/nigrum.h"
#include "core/catalogue.h"

namespace tavin::battle {
namespace {

FieldRules NigrumRules() {
  const float width = WinSize().width;
  return {.arrowAimRise = 0,
          .straightArrowsSound = false,
          .heroHealFrameSeconds = kQuickFrameSeconds,
          .creaturesLeaveMark = true,
          .auraShowsItsHero = false,
          .deathClearsDebuff = false,
          .warriorFall = {-2 * width, -width},
          .shooterFallY = -200};
}

std::string Caption(const NigrumSquad& squad) {
  switch (squad.kind) {
    case NIGRUM_KIND_NIGRUM: return Format("%d    nigrum", squad.count);
    case NIGRUM_KIND_SCOUTER: return Format("%d   scouternigrum", squad.count);
    case NIGRUM_KIND_SISTER: return Format("%d    nigrumsister ", squad.count);
    default: return {};
  }
}

}  // namespace

KDungeon::KDungeon() : BattleField("KDungeon", FieldKind::kNigrum, NigrumRules()) {}

EnemyRows KDungeon::SetEnemy() {
  const Stage& stage = CurrentStage();
  EnemyRows rows;
  // The row iterator advances unchecked, so EnemyRows needs room for every squad; NigrumRoster
  // gives three at most.
  for (auto row = rows.begin(); const NigrumSquad& squad : NigrumRoster(stage.level, stage.number)) {
    Human& record = g_pKHumanICON[g_nNigrumRow[squad.kind]];
    // Level 3, stage 4 makes 12. This has to come before InitNigrum, since a Nigrum grows its
    // strength from the level while it is built.
    record.m_nLevel = stage.level * stage.number;
    InitNigrum(record, squad);
    *row++ = {&record, squad.kind, Format("icon_nigrum%d%s", squad.kind + 1, ".png"), Caption(squad)};
  }
  return rows;
}

void KDungeon::InitNigrum(const Human& record, const NigrumSquad& squad) {
  for (int index = 0; index < std::min(squad.count, kMaxEnemiesInGroup); ++index) {
    Enemies().Enlist(std::make_unique<Nigrum>(*this, record, squad.kind, index));
  }
}

}  // namespace tavin::battle
