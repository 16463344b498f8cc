/*
 * Plays the entrance of the result screen as a chain of short sprite moves, then fills the screen
 * with resources, experience and a grade badge. A start method stores the callback and sends in
 * the backdrop. Slide sets the shared battle state and, when its move ends, enters the win or the
 * lose sequence, which reads that state to choose the next piece; after the last move the callback
 * runs. The hero gauges are built while the winning board slides in, and ShowWin updates them, so
 * it has to come after that step.
 */
#include "battle/hud/result_panel.h"

#include <algorithm>

#include "battle/hud/roster_panel.h"

namespace tavin::battle {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kBounceSeconds = 0.05f;

// Higher depths cover lower ones: gauge bars lie over their frames, and the sign and the level-up
// banners over both. The losing board has the same depth as the contents, which are added after
// it.
constexpr int kBackdropZ = 0;
constexpr int kVeilZ = 21;
constexpr int kWinBoardZ = 23;
constexpr int kLoseBoardZ = 25;
constexpr int kContentZ = 25;
constexpr int kBarZ = 26;
constexpr int kSignZ = 27;
constexpr int kLevelUpZ = 30;
constexpr int kIconZ = 100;

// Indexed by grade minus kGradeC, so the order has to follow the Grade enum from C up to S.
constexpr std::array<std::string_view, 4> kBadges{"rank_c2.png", "rank_b2.png", "rank_a2.png", "rank_s2.png"};

constexpr std::string_view kHeroGain = "LV%d EXP+%d [%d/%d]";
constexpr std::string_view kHeroAtLimit =
    "LV%d Your hero is Maximum level. To increase level, synthesize your hero!";
constexpr std::string_view kSoldierGain = "LV %d  EXP + %d [%d/%d]";
constexpr std::array<std::string_view, kSoldierKinds> kSoldierAtLimit{
    "LV %d Your soldier reached to maximum level.",
    "LV%d Your soldier reached to maximum level.",
    "LV%d Your soldier reached to maximum level.",
};

// The rows of the panel are measured in heights of this picture.
float RowUnit() { return FrameSize("levelup.png").height; }

// The cast comes before the division, so 50 of 200 gives 25 and not 0. m_nNeedExp must be above
// zero.
float ExpPercent(const Human& record) {
  return static_cast<float>(record.m_nExp) / static_cast<float>(record.m_nNeedExp) * 100;
}

std::string GainText(std::string_view pattern, const Lesson& lesson) {
  const Human& record = *lesson.record;
  return Format(pattern, record.m_nLevel, lesson.gain, record.m_nNeedExp, record.m_nExp);
}

}  // namespace

// The entrance

void ResultPanel::StartGameWin(Callback arrived) {
  m_arrived = std::move(arrived);
  SlideInBackdrop(BATTLE_STATE_WIN_SHOW);
}

void ResultPanel::StartGameLose(Callback arrived) {
  m_arrived = std::move(arrived);
  SlideInBackdrop(BATTLE_STATE_LOSE_SHOW);
}

void ResultPanel::GameWinFinish() {
  // The step is read from the shared state, not from an argument. A state written from outside
  // during the entrance would land in the default case and call m_arrived before the remaining
  // pieces are in.
  switch (m_nBattleState) {
    case BATTLE_STATE_WIN_SHOW: SlideInVeil(BATTLE_STATE_WIN_STEP1); break;
    case BATTLE_STATE_WIN_STEP1:
      SlideInBoard("background3.png", kWinBoardZ, BATTLE_STATE_WIN_STEP2);
      // Runs as the board starts to move, not when it arrives, so the gauges exist well before
      // m_arrived is called.
      ShowHeroRows();
      break;
    case BATTLE_STATE_WIN_STEP2:
      DropSign("clear.png", m_WinSize.height / 1.23f, BATTLE_STATE_WIN_STEP3);
      break;
    case BATTLE_STATE_WIN_STEP3:
      // The sign has dropped a little too far and springs back until its upper half just fits
      // under the top edge. On a screen 1000 high, a sign 200 high stops at 813 and then rises to
      // 900.
      Slide(*m_pSign, kBounceSeconds, SignPlace(m_WinSize.height - m_pSign->Height() / 2),
            BATTLE_STATE_WIN_RESULT);
      break;
    default: m_arrived(); break;
  }
}

void ResultPanel::GameLoseFinish() {
  switch (m_nBattleState) {
    case BATTLE_STATE_LOSE_SHOW: SlideInVeil(BATTLE_STATE_LOSE_STEP1); break;
    case BATTLE_STATE_LOSE_STEP1:
      SlideInBoard("background3_fail.png", kLoseBoardZ, BATTLE_STATE_LOSE_STEP2);
      break;
    case BATTLE_STATE_LOSE_STEP2:
      DropSign("fail.png", m_WinSize.height / 1.3f, BATTLE_STATE_LOSE_STEP3);
      break;
    case BATTLE_STATE_LOSE_STEP3:
      // The same spring for the losing sign, between fixed heights: 769 and then 820 on a screen
      // 1000 high.
      Slide(*m_pSign, kBounceSeconds, SignPlace(m_WinSize.height / 1.22f), BATTLE_STATE_LOSE_RESULT);
      break;
    default: m_arrived(); break;
  }
}

void ResultPanel::Slide(Sprite& piece, float seconds, Vec2 to, BATTLE_STATE state) {
  // Set before the move runs, so the state names the move in progress and the handler finds it
  // when the move ends.
  m_nBattleState = state;
  piece.Run(Sequence(MoveTo(seconds, to), Call([this, state] {
                       // This relies on the order of the enum: the states of the winning entrance
                       // must come before BATTLE_STATE_LOSE, and those of the losing one must not.
                       // The panel has to outlive the move, since the call holds its pointer.
                       state < BATTLE_STATE_LOSE ? GameWinFinish() : GameLoseFinish();
                     })));
}

void ResultPanel::SlideInBackdrop(BATTLE_STATE state) {
  Sprite& backdrop = *AddSprite({.z = kBackdropZ, .scale = 12}, "background1.png");
  // Placed only after it is created, because the starting point depends on the sprite's own width.
  backdrop.SetPosition({-backdrop.Width(), m_WinSize.height / 2});
  Slide(backdrop, kSlideSeconds, m_WinSize.Center(), state);
}

void ResultPanel::SlideInVeil(BATTLE_STATE state) {
  Sprite& veil = *AddSprite({.z = kVeilZ, .scale = 10}, "background2.png");
  veil.SetPosition({m_WinSize.width + veil.Width(), m_WinSize.height / 2});
  Slide(veil, kSlideSeconds, m_WinSize.Center(), state);
}

void ResultPanel::SlideInBoard(std::string_view frame, int z, BATTLE_STATE state) {
  // The board is not scaled, so the size of its picture is enough to place it off the left edge at
  // once.
  Sprite& board = *AddSprite({.at = {-FrameSize(frame).width, m_WinSize.height / 2}, .z = z}, frame);
  Slide(board, kSlideSeconds, m_WinSize.Center(), state);
}

void ResultPanel::DropSign(std::string_view frame, float y, BATTLE_STATE state) {
  const float x = m_WinSize.width / 2;
  m_pSign = AddSprite({.at = {x, m_WinSize.height + FrameSize(frame).height}, .z = kSignZ}, frame);
  Slide(*m_pSign, kSlideSeconds, SignPlace(y), state);
}

Vec2 ResultPanel::SignPlace(float y) const { return {m_WinSize.width / 2, y}; }

// The contents

ResultPanel::Gauge ResultPanel::AddGauge(Vec2 at, const Human& record) const {
  return {AddSprite({.at = at, .z = kContentZ}, "EXP_gauge_bar.png"),
          m_layer.Add<ProgressTimer>({.at = at, .z = kBarZ}, "EXP_gauge.png", ProgressTimer::Shape::kBar,
                                     ExpPercent(record))};
}

// From the bottom up.
void ResultPanel::ShowHeroRows() {
  for (const auto& hero : m_field.Allies().Heroes()) {
    const int slot = hero->Slot();
    const float height = m_skills.Portrait(slot).Height();
    // With portraits 100 high, slot 0 lies 100 below the middle, slot 1 lies 25 above it and slot
    // 2 lies 150 above it, or 140 if it is the last slot.
    const float rise =
        (1.25f * static_cast<float>(slot) - 1) * height - (slot == kHeroSlots - 1 ? 10.0f : 0.0f);
    m_skills.Retire(slot, FromCenter(-80, rise));
    // Slots without a hero on the field keep a gauge of two null pointers.
    m_heroGauges[slot] =
        AddGauge(FromCenter(FrameSize("EXP_gauge_bar.png").width / 2, rise - height / 2 + 20), *hero);
  }
}

void ResultPanel::ShowResources(const Resources& resources, float x,
                                const std::array<float, 3>& rises) const {
  // Ether takes the first rise, quark the second and anu the third. Both callers pass rising
  // values, so ether is the lowest row.
  const std::array amounts{resources.ether, resources.quark, resources.anu};
  for (std::size_t row = 0; row < amounts.size(); ++row) {
    AddLabel({.at = FromCenter(x, rises[row]), .z = kContentZ}, Format("%llu", amounts[row]), {.size = 50});
  }
}

void ResultPanel::ShowLoss(const Spoils& spoils) { ShowResources(spoils.resources, -410, {-48, 9.6f, 72}); }

void ResultPanel::ShowWin(const Spoils& spoils) {
  const float unit = RowUnit();
  const float x = m_field.CurrentStage().IsBossField() ? -470 : -492;
  ShowResources(spoils.resources, x, {unit / 2.5f, unit / 1.2f, unit * 1.3f});

  for (int slot = 0; slot < kHeroSlots; ++slot) {
    // Empty for a hero who didn't fight, and for all of them when the battle couldn't be saved.
    // Such a row keeps the gauge from the entrance.
    if (spoils.heroes[slot]) ShowHeroLesson(slot, *spoils.heroes[slot]);
  }
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    if (spoils.soldiers[kind]) ShowSoldierLesson(kind, *spoils.soldiers[kind]);
  }
  // The grade must be one of the four, even when nothing was won, or the index leaves the array.
  AddSprite({.at = {m_WinSize.width - 230, m_WinSize.height / 2}, .z = kBarZ, .scale = 2},
            kBadges[spoils.grade - kGradeC]);
}

void ResultPanel::ShowHeroLesson(int slot, const Lesson& lesson) {
  constexpr std::array kLabelRises{-1.0f, 0.5f, 1.8f};
  constexpr std::array kLevelUpRises{-130.0f, 50.0f, 200.0f};
  const Placement label{.at = FromCenter(330, kLabelRises[slot] * RowUnit()), .z = kContentZ};
  const Gauge& gauge = m_heroGauges[slot];

  // The entrance drew the bar from the hero on the field; now it follows the record that was
  // taught. After a level-up the experience is 0, so the bar is empty.
  gauge.bar->SetPercent(ExpPercent(*lesson.record));
  switch (lesson.kind) {
    case Lesson::Kind::kExperience: AddLabel(label, GainText(kHeroGain, lesson), {.size = 25}); break;
    case Lesson::Kind::kLevelUp: StartLevelUpMove(1.7, kLevelUpRises[slot]); break;
    case Lesson::Kind::kAtLimit:
      AddLabel(label, Format(kHeroAtLimit, lesson.record->m_nLevel), {.size = 25});
      // The gauge already stands from the entrance, so at the limit it can only be hidden.
      gauge.frame->Hide();
      gauge.bar->Hide();
      break;
  }
}

void ResultPanel::ShowSoldierLesson(int kind, const Lesson& lesson) {
  constexpr std::array kLabelDrops{1 / 5.0f, 1 / 1.1f, 1.6f};
  constexpr std::array kLevelUpRises{-30.0f, -130.0f, -230.0f};
  constexpr float kGaugeLeft = 250;
  constexpr float kGaugeDrop = 1.7f;  // In gauge heights below the middle, for the first row.
  const float h = m_WinSize.height;
  const Size frame = FrameSize("EXP_gauge_bar.png");
  const Placement label{.at = {m_WinSize.width / 5, h / 2 - kLabelDrops[kind] * RowUnit()}, .z = kContentZ};

  switch (lesson.kind) {
    case Lesson::Kind::kExperience: AddLabel(label, GainText(kSoldierGain, lesson), {.size = 25}); break;
    case Lesson::Kind::kLevelUp: StartLevelUpMove(4.5, kLevelUpRises[kind]); break;
    case Lesson::Kind::kAtLimit:
      AddLabel(label, Format(kSoldierAtLimit[kind], lesson.record->m_nLevel), {.size = 25});
      // Soldiers' gauges are made here and not during the entrance, so at the limit none is drawn,
      // and no icon either.
      return;
  }
  // The rows lie two gauge heights apart. With a gauge 40 high they are 68, 148 and 228 below the
  // middle.
  const float gaugeY = h / 2 - (2 * static_cast<float>(kind) + kGaugeDrop) * frame.height;
  AddGauge({kGaugeLeft + frame.width / 2, gaugeY}, *lesson.record);
  const float iconGap = m_field.CurrentStage().IsBossField() ? 50 : 20;
  AddSprite({.at = {kGaugeLeft - iconGap, gaugeY}, .z = kIconZ}, kSoldierIcons[kind]);
}

void ResultPanel::StartLevelUpMove(double xDivisor, float rise) {
  const double x = m_WinSize.width / xDivisor;
  // Runs without Slide, so the end of this move doesn't call the entrance steps again. Each
  // level-up adds a banner of its own.
  AddSprite({.at = {x, m_WinSize.height + RowUnit()}, .z = kLevelUpZ}, "levelup.png")
      ->Run(MoveTo(0.5f, {x, m_WinSize.height / 2 + rise}));
  m_nBattleState = BATTLE_STATE_LEVEL_UP;
}

}  // namespace tavin::battle
