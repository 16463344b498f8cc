/*
 * Draws the bottom panel and keeps its two columns of counts up to date. The constructor makes the
 * background and the stage label; SetCharacterInfo later adds a row for each kind of soldier and
 * each enemy that is present, and stores the count labels. The two reset methods then only rewrite
 * those labels from the field's current numbers, so before the rows exist they do nothing.
 */
#include "battle/hud/roster_panel.h"

#include "core/catalogue.h"
#include "core/flow.h"

namespace tavin::battle {
namespace {

constexpr std::array<std::string_view, 3> kMarks{"mark_sword.png", "mark_bow.png", "mark_wand.png"};
// In heights of a soldier's icon.
constexpr std::array kRowHeights{3.1f, 1.9f, 1 / 1.5f};

constexpr int kPanelZ = -1;
constexpr int kRowZ = 0;
constexpr int kStageLabelZ = 150;
// Behind the panel: a bare depth (`BareZ`).
constexpr int kCaptionBareZ = 60;

}  // namespace

RosterPanel::RosterPanel(Layer& layer, BattleField& field)
    : HudPart(layer), m_field(field), m_pFIELDLABLE(AddSprite({.z = kPanelZ}, "background.png")) {
  // Height() reads the sprite made in the initializer list. Half of that height puts the panel's
  // lower edge on the bottom of the screen.
  const Vec2 center{m_WinSize.width / 2, Height() / 2};
  m_pFIELDLABLE->SetPosition(center);
  // The dungeon name and the stage number are read just once, here, so they must be set before the
  // panel is constructed.
  AddLabel({.at = center, .z = kStageLabelZ}, Format("%s %s%d", g_StrDungeonName, " stage ", g_nStageNum),
           {.size = 35, .box = {200, 200}});
}

void RosterPanel::SetCharacterInfo(const EnemyRows& enemies) {
  // Stored first, because ResetEnemyNum and InitBattleTTF read the groups and captions from this
  // member.
  m_enemies = enemies;
  // The rows are spaced by the icon of the last kind that has soldiers; without soldiers they all lie on the
  // panel's bottom edge.
  float iconHeight = 0;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (m_field.Allies().SoldierNum(kind) == 0) continue;
    // The value left after this loop also spaces the enemy rows, so the soldiers have to be
    // handled first.
    iconHeight = FrameSize(kSoldierIcons[kind]).height;
    m_pSoldierNumTTF[kind] = AddRow(Side::kLeft, kind, iconHeight, SoldierRow(kind), kSoldierIcons[kind]);
  }
  for (int row = 0; row < kEnemyRows; ++row) {
    const EnemyRow& enemy = enemies[row];
    if (enemy.record) m_pEnemyNumTTF[row] = AddRow(Side::kRight, row, iconHeight, *enemy.record, enemy.icon);
  }
  ResetSoldierNum();
  ResetEnemyNum();
  InitBattleTTF();
}

// The enemy's half mirrors the player's.
Label* RosterPanel::AddRow(Side side, int row, float iconHeight, const Human& record,
                           std::string_view icon) const {
  // With an icon 100 high the rows lie at 310, 190 and about 67, from the top down.
  const float y = kRowHeights[row] * iconHeight;
  // On a screen 2000 wide, 100 stays 100 on the left and becomes 1900 on the right.
  const auto at = [&](float x) { return Vec2{side == Side::kLeft ? x : m_WinSize.width - x, y}; };

  if (!icon.empty()) AddSprite({.at = at(130 + FrameSize(icon).width / 2)}, icon);
  AddSprite({.at = at(100)}, kMarks[row]);
  AddLabel({.at = at(350), .z = kRowZ}, Format("LV %d %s", record.m_nLevel, record.m_strName), {.size = 33});
  // The zero only holds the place; SetCharacterInfo replaces it through the reset methods.
  return AddLabel({.at = at(m_WinSize.width / 2 - 300), .z = kRowZ}, "0", {.size = 50});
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
      // Enemies are counted by the group stored with the row, not by the row's number.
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
  const int z = m_field.BareZ(kCaptionBareZ);

  // One index serves both sides, as the kind of soldier on the left and the row on the right, so
  // kEnemyRows must not exceed the three entries of the tables above. These labels aren't kept, so
  // they go on showing the starting strengths.
  for (int row = 0; row < kEnemyRows; ++row) {
    if (const int count = m_field.Allies().SoldierNum(row); count > 0) {
      AddLabel({.at = {soldierXs[row], ys[row]}, .z = z}, Format(kCaptions[row], count), {.size = 30});
    }
    if (const std::string& caption = m_enemies[row].caption; !caption.empty()) {
      AddLabel({.at = {enemyXs[row], ys[row]}, .z = z}, caption, {.size = 30});
    }
  }
}

}  // namespace tavin::battle
