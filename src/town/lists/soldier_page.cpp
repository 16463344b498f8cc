// The soldier page: for each kind its ranks on parade, its values, and the button that recruits one more.
#include <algorithm>

#include "core/catalogue.h"
#include "core/people.h"
#include "town/lists/cell_parts.h"
#include "town/lists/cells.h"
#include "town/lists/hiring.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr std::array<std::string_view, kSoldierKinds> kBuyButtons{
    "buy_button_fighter.png", "buy_button_archer.png", "buy_button_mage.png"};
constexpr int kFiguresInARank = 10;

// The x of everything in a kind's column, and the heights of its values and of its first rank.
struct Column {
  double button, level, count, values, increases, prices, figures;
  double figureOverlap;  // How many figures share the width of one.
  double gauge, gaugeDrop;
  double valuesHeight, frontY;
};

// Every column is measured by the warrior's button, and some heights by the archer's.
Column ColumnOf(SoldierKind kind) {
  const double w = kDesignSize.width;
  const auto [b, bh] = FrameSize(kBuyButtons[kWarrior]);
  const double ah = FrameSize(kBuyButtons[kSniper]).height;
  const double middle = w / 2.39;
  const std::array<Column, kSoldierKinds> columns{{
      {middle - b - 10, 160, 170, 260, 450, w / 4.5, 120, 3, middle - b - 15, 20, bh, 3 * bh},
      {middle, w / 2.9, w / 2.9, w / 2.5, w / 2, w / 2.05, w / 3, 2.5, middle, 23, ah, 3 * ah},
      {middle + b + 20, w / 2 + b / 2.2, w / 2.1 + b / 2, w / 1.5, w / 1.3 - 5, w / 2 + b, w / 1.7, 3.5,
       middle + b + 15, 23, ah, 3 * bh},
  }};
  return columns[kind];
}

void AddValues(Node& cell, const Column& column, const SoldierStats& stats) {
  const auto addRow = [&](double y, std::int64_t value, std::int64_t increase) {
    AddText(cell, {.at = {column.values, y}, .z = 30}, Format("%llu", value), 20);
    AddText(cell, {.at = {column.increases, y}, .z = 30}, Format("%llu", increase), 20);
  };
  addRow(column.valuesHeight * 1.9 - column.valuesHeight, stats.strength, stats.addStrength);
  addRow(column.valuesHeight * 1.95 - column.valuesHeight * 1.5, stats.hp, stats.addHP);
}

void AddFigures(Node& cell, const Column& column, const Human& soldier) {
  const Frame& figure = GetFrame(soldier.m_strFrame);
  for (int index = 0; index < std::min(soldier.m_nOwnedCount, kMaxTroops); ++index) {
    const int rank = index / kFiguresInARank;
    const Vec2 at{column.figures + index % kFiguresInARank * figure.size.width / column.figureOverlap,
                  column.frontY + figure.size.height / 3.5 * rank};
    cell.Add<Sprite>({.at = at, .z = 30 - rank, .scale = 0.5}, figure);
  }
}

void AddColumn(Node& cell, SoldierKind kind, KHUD& hud) {
  const Human& soldier = SoldierRow(kind);
  const float bh = FrameSize(kBuyButtons[kWarrior]).height;
  const Column column = ColumnOf(kind);
  // At the troop limit there is no button; the page behind it carries the captions of its values. Each
  // column asks, and each ask that finds the army full says so.
  if (CheckCurSoldierNum(hud) && soldier.m_nOwnedCount < kMaxTroops) {
    AddListButton(cell, {.at = {column.button, 2 * bh}}, kBuyButtons[kind],
                  [&hud, kind] { BuySoldier(hud, kind); });
  }
  const float y = bh * 1.8f;
  AddText(cell, {.at = {column.level, y + 55}}, Format("%d", soldier.m_nLevel), kCellTextSize, kYellow);
  AddText(cell, {.at = {column.count, y + 5}, .z = 30}, WithCommas(soldier.m_nOwnedCount), kCellTextSize);
  AddAmounts(cell,
             {.x = static_cast<float>(column.prices),
              .etherY = y + 65,
              .quarkY = y + 30,
              .anuY = y - 5,
              .plain = true},
             PriceOf(soldier));
  AddValues(cell, column, StatsOfSoldier(kind));
  AddFigures(cell, column, soldier);
  AddGauge(cell, {column.gauge, 1.5 * bh - column.gaugeDrop}, "csgaugebar.png", "csguage.png",
           soldier.m_nNeedExp > 0 ? 100.0f * soldier.m_nExp / soldier.m_nNeedExp : 0);
}

}  // namespace

void FillSoldierPage(Node& cell, int /*row*/, PlanetSide& side) {
  AddBackground(cell, "button_back.png")->SetPosition({43, 20});
  const Frame& parade = GetFrame("preview_background.png");
  cell.Add<Sprite>({.at = {kDesignSize.width / 2.39, kPageSize.height - parade.size.height / 2}}, parade);
  for (const SoldierKind kind : {kWarrior, kSniper, kWizard}) {
    if (g_nBaseSoldierRow[kind] >= 1) AddColumn(cell, kind, side.Hud());
  }
}

}  // namespace tavin
