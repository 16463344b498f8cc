/*
 * Draws the guide, his words and window, the cursor and the hint cards, each on a stage with its
 * own depth. The constructor creates the stages and the lasting sprites and then hides everything.
 * After that Say, ShowHints and Point each control their own part, so a step can change one and
 * leave the others standing. Hint cards are made afresh for each set and removed with it, while
 * the guide, the window, the words and the cursor are only moved, shown and hidden.
 */
#include "town/hud/guide.h"

#include <initializer_list>

#include "town/stage.h"

namespace tavin {
namespace {

constexpr std::string_view kCursorFrame = "mousecursor_a1.png";
constexpr std::string_view kWindowFrame = "button_dig_back.png";
constexpr float kWindowScale = 3;
constexpr float kHintScale = 2;

// Depths over the HUD.
constexpr int kGuideZ = 74;
constexpr int kWindowZ = 198;
constexpr int kWordsZ = 199;
constexpr int kCursorZ = 200;
constexpr int kEquipCardsZ = 72;
constexpr int kSummonCardsZ = 200;  // On the planet side.

using Frames = std::initializer_list<std::string_view>;

// His words carry an outline, so that they read over the see-through window and whatever shows through it.
TextStyle SpeechStyle() {
  const auto [width, height] = kDesignSize;
  return {
      .size = 35, .box = {width / 2 + width / 10, height / 2}, .align = TextAlign::kLeft, .outline = kInk};
}

// A row that hangs `drop` of its own heights below the line `top`, without its first `skipped` pictures.
void AddRow(Node& parent, Frames frames, float top, float drop, int skipped = 0) {
  // Needs at least one picture. The first one's width counts twice, once here and once in the
  // loop. With widths of 100 the centres fall at 2 x (200 + 10) = 420, then at 640, 880 and 1080.
  float reach = FrameSize(*frames.begin()).width;
  for (int index = 0; const std::string_view frame : frames) {
    const Size size = FrameSize(frame);
    reach += size.width;
    const int gap = index == 0 ? 10 : index == 1 ? 20 : 40;
    // A skipped picture has already added its width and still moves the index on, so the remaining
    // ones stand where they do in the full row.
    if (index++ < skipped) continue;
    parent.Add<Sprite>({.at = {kHintScale * (reach + gap), top - drop * size.height}, .scale = kHintScale},
                       frame);
  }
}

float WidthOf(std::string_view frame) { return FrameSize(frame).width; }

float HeightOf(std::string_view frame) { return FrameSize(frame).height; }

// At `drop` heights of `measure` below the top edge.
Sprite* AddHint(Node& parent, std::string_view frame, double x, double drop, std::string_view measure = {},
                float scale = kHintScale) {
  // Counts in heights of the unscaled frame. A card measured by itself, with a drop of 2 and drawn
  // at twice its size, has its upper edge one frame height below the top.
  const double y = kDesignSize.height - drop * HeightOf(measure.empty() ? frame : measure);
  return parent.Add<Sprite>({.at = {x, y}, .scale = scale}, frame);
}

// The second card hangs by the first one's height.
void AddPenHints(Node& parent) {
  // With widths of 100 the three centres lie at 200, 420 and 620. The last card alternates between
  // two pictures.
  const float w1 = WidthOf("pen_go_a1.png"), w2 = WidthOf("pen_go_a2.png"), w3 = WidthOf("pen_go_b1.png");
  AddHint(parent, "pen_go_a1.png", 2 * w1, 2);
  AddHint(parent, "pen_go_a2.png", 2 * (w1 + w2 + 10), 2, "pen_go_a1.png");
  AddHint(parent, "pen_go_b1.png", 2 * (w1 + w2 + w3 + 10), 2)
      ->Run(RepeatForever(Animate(NumberedFrames("pen_go_b", 2), 0.3f)));
}

// Small and to the right, clear of the buildings that are to be combined.
void AddCombineHints(Node& parent) {
  constexpr float kScale = 1.3f;
  // With widths of 100 the centres lie at 819, 1020 and 1220, and each card is drawn 130 wide.
  const float w1 = WidthOf("Synthesis_a1.png"), w2 = WidthOf("Synthesis_a2.png"),
              w3 = WidthOf("Synthesis_a3.png");
  AddHint(parent, "Synthesis_a1.png", 3.9 * (2 * w1 + 10), 1.5, {}, kScale);
  AddHint(parent, "Synthesis_a2.png", 2 * (3.9 * w1 + w2 + 20), 1.5, {}, kScale);
  AddHint(parent, "Synthesis_a3.png", 2 * (3.7 * w1 + w2 + w3 + 40), 1.5, {}, kScale);
}

// Under the heroes' row, the brownies' two cards, each placed by its own width and by the height of the hero
// card above it.
void AddSummonHints(Node& parent) {
  AddRow(parent,
         {"hero_Summons01.png", "hero_Summons02.png", "hero_Summons03.png", "hero_Summons04.png",
          "hero_Summons05.png"},
         kDesignSize.height, 2);
  AddHint(parent, "brauni_Summons02.png", 2 * (2 * WidthOf("brauni_Summons02.png") + 10), 4,
          "hero_Summons01.png");
  AddHint(parent, "brauni_Summons03.png", 2 * (3 * WidthOf("brauni_Summons03.png") + 20), 4,
          "hero_Summons02.png");
}

}  // namespace

Guide::Guide(Node& hud, Node& planet)
    : m_pVornKaizerSprite(AddStage(hud, {.z = kGuideZ})->Add<Sprite>({}, "vornkaizer_bg.png")),
      m_pTutorialDlgSprite(
          AddStage(hud, {.z = kWindowZ})->Add<Sprite>({.scale = kWindowScale}, kWindowFrame)),
      m_pTutorialTTF(AddStage(hud, {.z = kWordsZ})->Add<Label>({}, "", SpeechStyle())),
      m_pTutorialCursor(AddStage(hud, {.z = kCursorZ})->Add<Sprite>({}, kCursorFrame)),
      m_pHints(AddStage(hud, {.z = kCursorZ})),
      m_pHintsUnderPanel(AddStage(hud, {.z = kEquipCardsZ})),
      m_pHintsOnPlanet(AddStage(planet, {.z = kSummonCardsZ})) {
  // Hides what the initializers have just made. It touches all seven members, so it can't run
  // before the last of them is set.
  Clear();
}

void Guide::ClearHints() {
  // Empties the three stages but keeps them for the next set.
  for (Node* hints : {m_pHints, m_pHintsUnderPanel, m_pHintsOnPlanet}) hints->RemoveAllChildren();
}

Size Guide::CursorSize() { return FrameSize(kCursorFrame); }

void Guide::Say(std::string_view text, const Stance& stance) {
  const auto [width, height] = kDesignSize;
  const Size guide = m_pVornKaizerSprite->ContentSize();
  // An inset of -1 with a picture 300 wide on a stage of 1280 puts him at 980.
  const float inset = stance.inset * guide.width;
  // The scale outlasts the call: a stance with 0 takes over whatever an earlier one has set.
  if (stance.scale > 0) m_pVornKaizerSprite->SetScale(stance.scale);
  m_pVornKaizerSprite->ShowAt(
      {inset < 0 ? width + inset : inset, height / 2 - (stance.byHisHeight ? guide.height / 2 : height / 8)});

  // The floor moves the words and the window together, and their rises set them apart. On a stage
  // 720 high, a floor of 0.1 and a rise of 2 with a cursor of 80 give 72 + 160 = 232.
  const float floor = stance.floor * height;
  const float cursor = CursorSize().height;
  m_pTutorialTTF->SetText(text);
  m_pTutorialTTF->ShowAt({width / 2 + stance.textShift * width, floor + stance.textRise * cursor});
  m_pTutorialDlgSprite->ShowAt({width / 2, floor + stance.windowRise * cursor});
}

void Guide::ShowHints(Hints hints) {
  // Clears all three stages, because the former set may have lain on a different one from the new
  // set.
  ClearHints();
  Node& parent = *m_pHints;
  const float top = kDesignSize.height;
  // A Frames only refers to its names. These lists live until the method returns, and AddRow has
  // finished with them by then.
  const Frames brownies = {"brauni_plus01.png", "brauni_plus02.png", "brauni_plus03.png"};
  const Frames pets = {"pet_Tutorial_01.png", "pet_Tutorial_02.png", "pet_Tutorial_03.png"};
  switch (hints) {
    case Hints::kPen: return AddPenHints(parent);
    case Hints::kBrownie: return AddRow(parent, brownies, top / 2, 0);
    case Hints::kBrownieList: return AddRow(parent, brownies, top / 2, 0, 1);
    case Hints::kBuild: return AddRow(parent, {"break_1.png", "break_2.png", "break_3.png"}, top / 2, 0);
    case Hints::kDungeon:
      return AddRow(parent, {"DungeonGo_1.png", "DungeonGo_2.png", "DungeonGo_3.png"}, top, 1.5);
    case Hints::kPet: return AddRow(parent, pets, top, 2);
    case Hints::kPetPage: return AddRow(parent, pets, top, 2, 2);
    case Hints::kCombine: return AddCombineHints(parent);
    case Hints::kSummon: return AddSummonHints(*m_pHintsOnPlanet);
    case Hints::kEquip:
      return AddRow(*m_pHintsUnderPanel, {"hero_Select01.png", "hero_Select02.png", "hero_Select03.png"}, top,
                    2);
  }
}

void Guide::Point(Vec2 at, float degrees) {
  // A cursor that is already in view keeps its animation. Starting it again on each call would
  // throw it back to the first picture every time.
  if (!m_pTutorialCursor->IsVisible()) {
    m_pTutorialCursor->StopAllActions();
    m_pTutorialCursor->Run(RepeatForever(Animate(NumberedFrames("mousecursor_a", 2), 0.1f)));
  }
  MoveCursor(at, degrees);
  m_pTutorialCursor->Show();
}

void Guide::MoveCursor(Vec2 at, float degrees) {
  m_pTutorialCursor->SetRotation(degrees);
  // The position counts in the coordinates of the cursor's own stage, so the screen point is
  // converted first.
  m_pTutorialCursor->SetPosition(m_pTutorialCursor->Parent()->FromScreen(at));
}

void Guide::HideCursor() {
  m_pTutorialCursor->StopAllActions();
  m_pTutorialCursor->Hide();
}

void Guide::Clear() {
  m_pVornKaizerSprite->Hide();
  m_pTutorialDlgSprite->Hide();
  m_pTutorialTTF->Hide();
  ClearHints();
  HideCursor();
}

}  // namespace tavin
