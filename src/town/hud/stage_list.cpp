/*
 * Lays out a dungeon's stages as buttons and leads from a tap to the battle scene. The constructor
 * reads the clear flags once to pick each button's look. Choosing a stage writes the globals that
 * describe the battle, plays the sparkle, and only when that ends saves and replaces the scene.
 * Gates and field dungeons share this path but differ in title, clear table, globals and target
 * scene.
 */
#include "town/hud/stage_list.h"

#include <algorithm>

#include "core/flow.h"
#include "core/progress.h"
#include "core/scenes.h"
#include "town/hud/texts.h"
#include "town/hud/tutorial.h"
#include "town/town_files.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr int kStagesInARow = 5;
constexpr TextStyle kStageStyle{.size = 30, .color = kBlue};
constexpr TextStyle kClearedStyle{.size = 30, .color = kYellow, .outline = kInk};

bool IsGate(const KICon& dungeon) { return dungeon.m_nKind == OBJ_KIND_NIGRUM_GATE; }
bool IsShut(const KICon& dungeon) { return IsLandmark(dungeon.m_nUID) && g_nCurBoundaryLevel < kLastLevel; }

// A shut landmark has no stages, so its window shows the title alone.
int StageCount(const KICon& dungeon) {
  if (IsGate(dungeon)) return kNigrumStages;
  return IsShut(dungeon) ? 0 : FieldStageCount(dungeon.m_nUID);
}

// Stages count from 1 and the tables from 0. A gate is looked up by its level, clamped so that
// level 0 reads the first row; the others by their id.
bool IsCleared(const KICon& dungeon, int stage) {
  if (!IsGate(dungeon)) return g_bFieldDungeonClear[dungeon.m_nUID][stage - 1];
  return g_bNigrumDungeonClear[std::clamp(dungeon.m_nEvolLevel, 1, kDungeonLevels) - 1][stage - 1];
}

// Landmarks are numbered from kVadivedavUID: that id gives 1, the next one 2.
std::string TitleOf(const KICon& dungeon) {
  if (IsGate(dungeon)) return Format(town_text::kNigrumTitle, g_nStageLevel);
  if (!IsLandmark(dungeon.m_nUID)) return Format(town_text::kEnterField, dungeon.m_strName);
  return Format(IsShut(dungeon) ? town_text::kLandmarkShut : town_text::kEnterLandmark,
                dungeon.m_nUID - kVadivedavUID + 1, dungeon.m_strName);
}

// A gate's level is known from the moment it is held.
void SetDungeonGlobals(const KICon& dungeon, int stage) {
  // Must run before the scene changes. For a gate the early return leaves g_nStageLevel, which its
  // title also shows, as it was.
  g_nStageNum = stage;
  g_StrDungeonName = dungeon.m_strName;
  g_nDungeonType = IsGate(dungeon) ? DUNGEON_TYPE_NIGRUM : DUNGEON_TYPE_FIELD;
  if (IsGate(dungeon)) return;
  g_nStageLevel = g_nEvolNum = dungeon.m_nEvolLevel;
  g_nCurrentDungeonID = dungeon.m_nUID;
  g_nBOSS1UID = dungeon.m_nBoss1UID;
  g_nBOSS2UID = dungeon.m_nBoss2UID;
  g_nBOSS3UID = dungeon.m_nBoss3UID;
  g_nRewardMagicStone = dungeon.m_nRewardMagicStone;
}

}  // namespace

StageList::StageList(MessageWindow& window, const KICon& dungeon, GuidedTutorial& tutorial)
    : m_window(window), m_dungeon(dungeon), m_tutorial(tutorial) {
  window.AddMessage(TitleOf(dungeon), MessageWindow::kTextPlace + Vec2{0, IsGate(dungeon) ? 144 : 158.4});
  const int stages = StageCount(dungeon);
  // Seven stages make two rows, at 35 and 35 - 110 = -75; five or fewer make one at -30.
  const float firstRow = stages > kStagesInARow ? 35 : -30;
  for (int stage = 1; stage <= stages; ++stage) {
    const int row = (stage - 1) / kStagesInARow;
    // Both rows pass the same column count, so a short second row lines up under the first.
    const Vec2 at{RowOffset((stage - 1) % kStagesInARow, std::min(stages, kStagesInARow), 220),
                  firstRow - row * 110};
    const bool cleared = IsCleared(dungeon, stage);
    // Buttons are added in stage order, which lets ChooseStage find one at stage - 1.
    m_buttons.push_back(window.AddPopupButton(
        Format(cleared ? "clear s-%d" : "stage-%d", stage), cleared ? kClearedStyle : kStageStyle,
        {.at = at, .z = MessageWindow::kPartZ}, [this, stage] { ChooseStage(stage); }));
  }
}

// A second stage tapped during the entry takes the marker and the sparkle over, and its stage is the one
// entered when the first sparkle ends.
void StageList::ChooseStage(int stage) {
  SetDungeonGlobals(m_dungeon, stage);
  m_tutorial.StageChosen();
  Menu& button = *m_buttons[stage - 1];
  button.Hide();
  // Made on the first choice and reused by a later one.
  if (!m_pMarker) {
    m_pMarker = m_window.Add<Sprite>({.z = MessageWindow::kPopupZ}, "popup_button_red.png");
    m_pSparkle = m_window.Add<Sprite>({.z = MessageWindow::kEntryZ, .visible = false}, "dd1.png");
  }
  m_pMarker->SetPosition(button.Position());
  DungeonEnterAni(button.Position());
}

void StageList::DungeonEnterAni(Vec2 at) {
  m_pSparkle->SetPosition(at);
  m_pSparkle->Run(Sequence(Animate(NumberedFrames("dd", 4), 0.2f), Call([this] {
                             m_pSparkle->Hide();
                             DungeonEnterAniFinish();
                           })));
  m_pSparkle->Show();
}

// Saving comes first, while the town's scene is still the current one.
void StageList::DungeonEnterAniFinish() {
  SaveAll();
  g_nCurrentMSG = GAME_MSG_NONE;
  g_nGameState = GAME_STATE_MAP;
  ReplaceScene(IsGate(m_dungeon) ? SceneId::kNigrumField : SceneId::kBossField, kFade);
}

}  // namespace tavin
