/*
 * Gives each hero on the field a portrait button, a radial timer and a caption, and lets a tap
 * fire the hero's skill. The timer's percentage carries the cool time: 0 is ready, a tap sends it
 * climbing to 100, and ResetCoolTime must then put it back to 0 before another tap counts.
 * SetSkillICON alone fills m_buttons, so it has to run before a slot's button is used.
 */
#include "battle/hud/skill_buttons.h"

#include <algorithm>

#include "battle/hud/dungeon_hud.h"
#include "core/sounds.h"

namespace tavin::battle {
namespace {

constexpr float kDescriptionSize = 25;
constexpr std::string_view kCaptionPlate = "skill_caption_plate.png";

}  // namespace

void SkillButtons::SetSkillICON() {
  for (const auto& hero : m_field.Allies().Heroes()) {
    const int slot = hero->Slot();
    const std::string portrait = HeroPortrait(*hero);
    const Size size = FrameSize(portrait);
    // Slots run from left to right, 7 apart: with portraits 100 wide, slot 0 is centred at x 60
    // and slot 2 at 274.
    const Vec2 at{10 + size.width / 2 + static_cast<float>(slot) * (size.width + 7),
                  m_WinSize.height - size.height / 2 - 10};

    Menu* menu = m_layer.Add<Menu>({.at = at, .z = 25}, portrait, [this, slot] { HeroSkillClick(slot); });
    menu->SetActive(hero->m_nSkillCoolTime > 0);
    auto* coolTime =
        m_layer.Add<ProgressTimer>({.at = at, .z = 26}, "layer-disable.png", ProgressTimer::Shape::kRadial);

    const std::string text = hero->m_nSkillPower < 1
                                 ? hero->m_strSkillText
                                 : Format("%s%s%d", hero->m_strSkillText, " damage", hero->m_nSkillPower);
    const Size box{coolTime->Width() - 2, coolTime->Height() - 2};
    Label* description =
        AddLabel({.at = at, .z = 100}, text, {.size = kDescriptionSize, .box = box, .outline = kInk});
    m_buttons[slot] = Button{menu, coolTime, description, AddCaptionPlates(*description)};
  }
}

// A dark glass under each of the caption's lines, a little wider than its words and a little lower than its
// spacing, so that the words read over the portrait and the portrait shows around and between them.
std::vector<Sprite*> SkillButtons::AddCaptionPlates(const Label& caption) const {
  constexpr Size kPadding{10, -4};
  const Size plate = FrameSize(kCaptionPlate);
  const Size box = caption.ContentSize();
  std::vector<Sprite*> plates;
  for (const Rect& line : caption.LineBoxes()) {
    const Vec2 at = caption.Position() + line.Center() - box.Center();
    Sprite* sprite = AddSprite({.at = at, .z = 99}, kCaptionPlate);
    // Held to the caption's own box: in a box 100 wide, a line of 95 gets a plate of 100 and not
    // 105.
    const float width = std::min(line.size.width + kPadding.width, box.width);
    sprite->SetScale(width / plate.width, (line.size.height + kPadding.height) / plate.height);
    plates.push_back(sprite);
  }
  return plates;
}

bool SkillButtons::IsReady(int slot) const {
  const Hero* hero = m_field.Allies().HeroInSlot(slot);
  // The hero is checked before the button, because a slot that had no hero holds no button to
  // read.
  return m_field.Hud().IsFighting() && hero && !hero->IsDead() && hero->m_nSkillCoolTime > 0 &&
         m_buttons[slot]->coolTime->Percent() <= 0;
}

void SkillButtons::HeroSkillClick(int slot) {
  CallSmallBtn();
  if (!IsReady(slot)) return;
  Hero& hero = *m_field.Allies().HeroInSlot(slot);
  // Milliseconds become seconds: 8000 fills the timer in 8 seconds.
  m_buttons[slot]->coolTime->Run(ProgressTo(static_cast<float>(hero.m_nSkillCoolTime) / 1000, 100));
  hero.GetSkill().StartHeroSkill();
}

void SkillButtons::ResetCoolTime(int slot) {
  ProgressTimer& coolTime = *m_buttons[slot]->coolTime;
  if (coolTime.Percent() < 100) return;
  coolTime.StopAllActions();
  coolTime.SetPercent(0);
}

void SkillButtons::SetAlive(int slot, bool alive) {
  const Button& button = *m_buttons[slot];
  button.menu->SetActive(alive);
  button.description->SetVisible(alive);
  for (Sprite* plate : button.plates) plate->SetVisible(alive);
  button.coolTime->SetVisible(alive);
  // The timer is emptied both ways, so a hero who comes back starts ready instead of resuming an
  // old cool time.
  button.coolTime->StopAllActions();
  button.coolTime->SetPercent(0);
}

void SkillButtons::Retire(int slot, Vec2 place) {
  // Hides the caption, its plates and the timer, but only deactivates the menu, which is then
  // moved as the portrait.
  SetAlive(slot, false);
  Portrait(slot).ShowAt(place);
}

}  // namespace tavin::battle
