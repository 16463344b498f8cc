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
    m_buttons[slot] = Button{menu, coolTime, description, AddCaptionPlate(*description)};
  }
}

// A dark glass under the caption's lines, a little wider and taller than they are, and no wider than the
// button.
Sprite* SkillButtons::AddCaptionPlate(const Label& caption) const {
  constexpr Size kPadding{10, 6};
  const Size plate = FrameSize(kCaptionPlate);
  const Size text = caption.TextSize();
  const float width = std::min(text.width + kPadding.width, caption.ContentSize().width);
  Sprite* sprite = AddSprite({.at = caption.Position(), .z = 99}, kCaptionPlate);
  sprite->SetScale(width / plate.width, (text.height + kPadding.height) / plate.height);
  return sprite;
}

bool SkillButtons::IsReady(int slot) const {
  const Hero* hero = m_field.Allies().HeroInSlot(slot);
  return m_field.Hud().IsFighting() && hero && !hero->IsDead() && hero->m_nSkillCoolTime > 0 &&
         m_buttons[slot]->coolTime->Percent() <= 0;
}

void SkillButtons::HeroSkillClick(int slot) {
  CallSmallBtn();
  if (!IsReady(slot)) return;
  Hero& hero = *m_field.Allies().HeroInSlot(slot);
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
  button.plate->SetVisible(alive);
  button.coolTime->SetVisible(alive);
  button.coolTime->StopAllActions();
  button.coolTime->SetPercent(0);
}

void SkillButtons::Retire(int slot, Vec2 place) {
  SetAlive(slot, false);
  Portrait(slot).ShowAt(place);
}

}  // namespace tavin::battle
