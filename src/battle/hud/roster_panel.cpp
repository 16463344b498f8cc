#include "battle/hud/roster_panel.h"

#include "core/catalogue.h"
#include "core/flow.h"

namespace tavin::battle {
namespace {

constexpr std::array<std::string_view, 3> kMarks{"mark_sword.png", "mark_bow.png", "mark_wand.png"};
// In heights of a soldier's icon.
constexpr std::array kRowHeights{3.1f, 1.9f, 1 / 1.5f};

constexpr int kCaptionZ = -2;
constexpr int kPanelZ = -1;
constexpr int kTextZ = 1;

}  // namespace

RosterPanel::RosterPanel(Layer& layer, BattleField& field)
    : HudPart(layer), m_field(field), m_pFIELDLABLE(AddSprite({.z = kPanelZ}, "background.png")) {
  const Vec2 center{m_WinSize.width / 2, Height() / 2};
  m_pFIELDLABLE->SetPosition(center);
  AddLabel({.at = center, .z = kTextZ}, Format("%s %s%d", g_StrDungeonName, " stage ", g_nStageNum),
           {.size = 35, .box = {200, 200}});
}

void RosterPanel::SetCharacterInfo(const EnemyRows& enemies) {
  m_enemies = enemies;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (m_field.Allies().SoldierNum(kind) == 0) continue;
    m_pSoldierNumTTF[kind] = AddRow(Side::kLeft, kind, SoldierRow(kind), kSoldierIcons[kind]);
  }
  for (int row = 0; row < kEnemyRows; ++row) {
    const EnemyRow& enemy = enemies[row];
    if (enemy.record) m_pEnemyNumTTF[row] = AddRow(Side::kRight, row, *enemy.record, enemy.icon);
  }
  ResetSoldierNum();
  ResetEnemyNum();
  InitBattleTTF();
}

// The enemy's half mirrors the player's.
Label* RosterPanel::AddRow(Side side, int row, const Human& record, std::string_view icon) const {
  const float y = kRowHeights[row] * FrameSize(kSoldierIcons[kWarrior]).height;
  const auto at = [&](float x) { return Vec2{side == Side::kLeft ? x : m_WinSize.width - x, y}; };

  if (!icon.empty()) AddSprite({.at = at(130 + FrameSize(icon).width / 2)}, icon);
  AddSprite({.at = at(100)}, kMarks[row]);
  AddLabel({.at = at(350), .z = kTextZ}, Format("LV %d %s", record.m_nLevel, record.m_strName), {.size = 33});
  return AddLabel({.at = at(m_WinSize.width / 2 - 300), .z = kTextZ}, "0", {.size = 50});
}

void RosterPanel::ResetSoldierNum() {
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (Label* label = m_pSoldierNumTTF[kind])
      label->SetText(Format("%d ", m_field.Allies().SoldiersLeft(kind)));
  }
}

void RosterPanel::ResetEnemyNum() {
  for (int row = 0; row < kEnemyRows; ++row) {
    if (Label* label = m_pEnemyNumTTF[row]) {
      label->SetText(Format("%d ", m_field.Enemies().Remaining(m_enemies[row].group)));
    }
  }
}

// The starting strengths, written behind the panel.
void RosterPanel::InitBattleTTF() const {
  constexpr std::array<std::string_view, kSoldierKinds> kCaptions{"worrior %d ", "archer %d ", "wizard %d "};
  const float w = m_WinSize.width;
  const std::array ys{Height() - 50, Height() / 2 + 80, Height() / 2 + 20};
  const std::array soldierXs{w / 5.5, w / 5.5, w / 5.6};
  const std::array enemyXs{w / 1.2, w / 1.2 + 60, w / 1.2 + 50};

  for (int row = 0; row < kEnemyRows; ++row) {
    if (const int count = m_field.Allies().SoldierNum(row); count > 0) {
      AddLabel({.at = {soldierXs[row], ys[row]}, .z = kCaptionZ}, Format(kCaptions[row], count),
               {.size = 30});
    }
    if (const std::string& caption = m_enemies[row].caption; !caption.empty()) {
      AddLabel({.at = {enemyXs[row], ys[row]}, .z = kCaptionZ}, caption, {.size = 30});
    }
  }
}

}  // namespace tavin::battle
