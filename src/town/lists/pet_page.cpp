// The pet page: a column for each pet line, and the stand of the pet that goes into battle.
#include "core/catalogue.h"
#include "core/saves.h"
#include "town/hud/hud.h"
#include "town/lists/cells.h"
#include "town/planet/planet_side.h"
#include "town/stage.h"
#include "town/widgets.h"

namespace tavin {
namespace {

// Also the number of entries built in AddColumn, where one loop pairs each value with its icon by
// row.
constexpr int kValueRows = 4;
// Indexed by line and then by row. The rows must keep the order of the values in AddColumn:
// health, attack, level, experience.
constexpr std::array<std::array<std::string_view, kValueRows>, kPetLines> kValueIcons{{
    {"Fitness.png", "Damage.png", "cat_LV.png", "cat_exp.png"},
    {"Fitness.png", "Damage.png", "dragon_LV.png", "dragon_exp.png"},
}};

// The places in one line's column; the cat's is on the right.
struct Column {
  PetLine line;
  Size base = FrameSize("PetBase.png");
  float frameHeight = FrameSize("Character_all_2.png").height;

  float X(double divisor = 1.76) const {
    return kDesignSize.width / divisor - (line + 1) * base.width - 50 * line;
  }
  Vec2 Name() const { return {X(), frameHeight / 1.25}; }
  // Rows run downwards from the top value, 1.2 icon heights apart: with an icon 40 high, row 2
  // lies 96 below row 0.
  float ValueY(int row) const { return frameHeight / 1.6 - FrameSize("Fitness.png").height * 1.2 * row; }
};

// Forms count from 1, while the id table counts from 0.
bool IsForm(int uid, PetLine line, int form) { return uid == g_nPetFormID[line][form - 1]; }

// The id is set first because the pet on the HUD is drawn from it. A line without a pet has no id
// above 0, which counts as no choice.
void PetSelectButtonClick(PlanetSide& side, PetLine line) {
  g_nCurrentSelectPetID = g_nMyPetID[line];
  SaveHeroFile();
  side.Lists().SetBindPet();
  side.Hud().GetTutorial().PetChosen();
}

// An id of 0 stands for no pet, so SetBindPet would hide the sprite as well.
void PetClearBtnClick(PlanetSide& side) {
  g_nCurrentSelectPetID = 0;
  SaveHeroFile();
  side.Lists().HideBoundPet();
}

// The cat's third form is placed from the middle of the stage and ignores its column.
Placement PortraitPlace(const Column& column, const Human& form) {
  const Size size = FrameSize(form.m_strFrame);
  if (IsForm(form.m_nUID, kCatLine, 3)) {
    return {.at = kDesignSize.Center() + Vec2{-size.width / 2, size.height / 8}, .z = 50, .scale = 0.6};
  }
  // The second form of the column's line and the dragon's first share a fixed height. The others
  // rise with their own picture: one 100 high goes to 270.
  const bool centred = IsForm(form.m_nUID, column.line, 2) || IsForm(form.m_nUID, kDragonLine, 1);
  return {.at = {column.X(), centred ? column.frameHeight * 1.45 : size.height * 2.7},
          .z = 50,
          .scale = column.line == kDragonLine ? 1.5f : 1};
}

// The base, frame, button and icons appear for a line without a pet too; only what follows the
// lookup needs one.
void AddColumn(Node& cell, PetLine line, PlanetSide& side) {
  const Column column{line};
  cell.Add<Sprite>({.at = {column.X(1.75), column.base.height / 1.9}}, "PetBase.png");
  cell.Add<Sprite>({.at = {column.X(), column.frameHeight * 1.43}, .z = 2}, "Character_all_2.png");
  AddListButton(
      cell, {.at = column.Name(), .z = 2}, "name_1.png", [&side, line] { PetSelectButtonClick(side, line); },
      "name_click.png");
  for (int row = 0; row < kValueRows; ++row) {
    cell.Add<Sprite>({.at = {column.X(), column.ValueY(row)}, .z = 2}, kValueIcons[line][row]);
  }

  const Human* form = g_nMyPetID[line] > 0 ? FindHumanRow(g_nMyPetID[line]) : nullptr;
  if (!form) return;
  cell.Add<Sprite>(PortraitPlace(column, *form), form->m_strFrame);
  cell.Add<Label>(
      {.at = column.Name(), .z = 30}, form->m_strName,
      TextStyle{.size = 50, .color = side.Which() == kFrontSide ? kPink : kWhite, .outline = kInk});
  // Picture and name come from the row found by id, the values from the line's own record.
  const Human& pet = g_pPET[line];
  const std::array values{Format("%llu", pet.m_llHP), Format("%llu", pet.m_llAttack),
                          Format("%d", pet.m_nLevel), Format("%d/%d", pet.m_nNeedExp, pet.m_nExp)};
  for (int row = 0; row < kValueRows; ++row) {
    // The smaller divisor puts the values to the right of their icons, by about 1.3% of the design
    // width.
    const Vec2 at{column.X(1.72), column.ValueY(row)};
    AddText(cell, {.at = at, .z = 30}, values[row], 25, kHotPink);
  }
}

}  // namespace

// The chosen pet stands at a place on the stage, and each form needs its own size and lift to stand well.
void SetBindPet(Sprite& pet) {
  // No choice, an unknown id or a picture that can't be set all hide the sprite.
  const Human* form = g_nCurrentSelectPetID > 0 ? FindHumanRow(g_nCurrentSelectPetID) : nullptr;
  if (!form || !pet.SetFrame(form->m_strFrame)) return pet.Hide();
  struct Pose {
    float scale, lift;
  };
  // The lift counts in pet heights above the middle of the stage: at a height of 90, the default
  // lift gives 60 and the dragon's first form gets 135.
  Pose pose{1, 1 / 1.5f};
  if (IsForm(form->m_nUID, kDragonLine, 1)) pose = {1.5, 1.5};
  if (IsForm(form->m_nUID, kDragonLine, 2)) pose = {2, 1.1};
  if (IsForm(form->m_nUID, kCatLine, 3)) pose = {0.6, 1 / 3.0f};
  pet.SetScale(pose.scale);
  pet.ShowAt({kDesignSize.width / 1.42f, kDesignSize.height / 2 + pose.lift * pet.Height()});
}

void FillPetPage(Node& cell, int /*row*/, PlanetSide& side) {
  AddColumn(cell, kCatLine, side);
  AddColumn(cell, kDragonLine, side);

  const Size stand = FrameSize("Mounting.png");
  const float x = kDesignSize.width / 2 + stand.width / 2;
  // The stand and its button hang from the top of the page, while the columns are measured from
  // the bottom.
  cell.Add<Sprite>({.at = {x, kPageSize.height - stand.height / 1.8}}, "Mounting.png");
  AddListButton(cell, {.at = {x, kPageSize.height - stand.height * 1.2}}, "pet_clear.png",
                [&side] { PetClearBtnClick(side); });
}

}  // namespace tavin
