/*
 * Plays the closing scene as a chain of states held in g_nGameState. Update waits out a still
 * moment and starts the statue's waking, whose callback OpenEyesFinish opens the dialogue. Each
 * tap on the next button moves on by one line through Say, and after the fourth BeginParade takes
 * the dialogue away, starts the parade and the music and shows the home button. The nodes for all
 * of this are made in the constructor, most of them hidden, and later steps mainly switch them on
 * and off.
 */
#include "screens/ending/ending.h"

#include <algorithm>
#include <array>

#include "core/clock.h"
#include "core/design_size.h"
#include "core/scenes.h"
#include "core/sounds.h"
#include "screens/ending/flyer.h"
#include "screens/ending/parade.h"
#include "screens/ending/waking_statue.h"

namespace tavin {
namespace {

constexpr int kStillnessMs = 1500;
constexpr float kSkyDriftSeconds = 4;
constexpr float kSpeakerScale = 1.7f;
constexpr float kLineSize = 50;

// Rizezi begins, and they take turns.
constexpr std::array<std::string_view, 4> kLines{
    "You saved my planet! Thank you so much! My name is Rizezi, the master of Dozeriz planet.",
    "My name is Tavin, a son of Natura. I want to save my father. what can I do?",
    "To save Natura, You have to go to hortus planet and have to fight Dodaze again! If you succeed to "
    "breake Natura’s all of seals, every lifes in the universe will revives. Do want to go with me?",
    "Of course, I will! To save my father, I’m not afraid of Dodaze anymore!",
};

}  // namespace

Ending::Ending() : Layer("Ending"), m_nStartTime(Common::GetCurrentTime()) {
  g_bOnReplace = g_bReplaceSceneClick = false;
  // Update acts only in this state, so it is set before the updates are scheduled.
  g_nGameState = GAME_STATE_ENDING_START;
  for (const std::string_view atlas :
       {"Arian.plist", "OBJ_LIST.plist", "FieldMob72.plist", "FieldMob114.plist"}) {
    LoadAtlas(atlas);
  }

  InitSky();
  // The stone is the planet's statue at three times its size, taller than a flat window: there it shrinks.
  m_pStatue = std::make_unique<WakingStatue>(*this, WinSize().Center(), FitScale());
  // Both speakers share this place and start hidden; Say shows one of them at a time.
  const Placement speaker{
      .at = WinSize().Center() - Vec2{0, 30}, .z = 4, .scale = kSpeakerScale, .visible = false};
  m_pRizezi = Add<Flyer>(speaker, "rizezi_standing.png", Flyer::Wings{"p_end_0", 0.7f, 0.8f});
  Placement tavin = speaker;
  tavin.z = 5;  // In front of her.
  m_pTavin = Add<Flyer>(tavin, "tavin_ending_m.png", Flyer::Wings{"t_end_0", 0.8f, 0.8f});
  InitDialogue();
  InitButtons();
  ScheduleUpdate();
}

// Defined here, where WakingStatue is a complete type and can be deleted.
Ending::~Ending() = default;

void Ending::InitSky() {
  const Frame& picture = LoadPicture("bg5.jpg");
  if (picture.texture) picture.texture->nearest = true;  // No seam where the two copies meet.
  const Vec2 across{picture.size.width, 0};
  auto* sky = Add<ParallaxNode>({}, Vec2{0.01, 0});
  sky->Add<Sprite>({.anchor = kAnchorCorner}, picture);
  sky->Add<Sprite>({.at = across, .anchor = kAnchorCorner}, picture);
  // The sky slides left by one picture's width and back again, 8 seconds for the round. The second
  // copy fills what the first one uncovers.
  sky->Run(RepeatForever(Sequence(MoveBy(kSkyDriftSeconds, -across), MoveBy(kSkyDriftSeconds, across))));
}

void Ending::InitDialogue() {
  const auto [width, height] = WinSize();
  // Three quarters of the screen's width and a fifth of its height.
  const Size box{width / 2 + width / 4, height / 5};
  const Vec2 place{width / 2, box.height / 2};
  // The town's lists have another picture of this name.
  m_pDialogue = Add<Sprite>({.at = place, .z = 198, .scale = 3, .visible = false},
                            LoadAtlas("Arian.plist").Get("button_a.png"));
  m_pLine = Add<Label>({.at = place, .z = 200, .visible = false}, "",
                       TextStyle{.size = kLineSize, .box = box, .align = TextAlign::kLeft});
}

void Ending::InitButtons() {
  const auto [width, height] = WinSize();
  const Size next = FrameSize("Next50.png");
  // The next and home buttons share this corner. They aren't shown together: BeginParade hides the
  // one before it shows the other.
  const float x = width - 1.5f * next.width;
  m_pNext = Add<Menu>({.at = {x, height - 1.5 * next.height}, .z = 7, .visible = false}, "Next50.png",
                      "Next100.png", [this] { NextTapped(); });
  m_pHome =
      Add<Menu>({.at = {x, height - 1.5 * FrameSize("homebtn100.png").height}, .z = 64, .visible = false},
                "homebtn50.png", "homebtn100.png", [this] { HomeButtonClick(); });
}

void Ending::Update() {
  // Runs until more than 1500 ms have passed since the scene was made. The change of state below
  // then keeps the waking from being started twice.
  if (g_nGameState != GAME_STATE_ENDING_START || Common::Since(m_nStartTime) <= kStillnessMs) return;
  g_nGameState = GAME_STATE_ENDING_CRASH;
  m_pStatue->RizeziCrashStart([this] { OpenEyesFinish(); });
}

void Ending::OpenEyesFinish() {
  m_pStatue->Hide();
  SetAllVisible({m_pDialogue, m_pLine, m_pNext}, true);
  Say(GAME_STATE_ENDING_TALK1);
}

void Ending::Say(GAME_STATE talk) {
  g_nGameState = talk;
  const int line = talk - GAME_STATE_ENDING_TALK1;
  m_pLine->SetText(kLines[line]);
  // The line stands in its box with the box's foot on the screen's. A line that outgrows the box would hang
  // below the screen, so the label is then as tall as its text, and the window stands with it.
  const Vec2 place{WinSize().width / 2,
                   std::max(m_pLine->ContentSize().height, m_pLine->TextSize().height) / 2};
  m_pLine->SetPosition(place);
  m_pDialogue->SetPosition(place);
  m_pRizezi->SetVisible(line % 2 == 0);
  m_pTavin->SetVisible(line % 2 == 1);
}

void Ending::NextTapped() {
  CallSmallBtn();
  // Has to come before the step below, which would otherwise ask Say for a fifth line that kLines
  // doesn't have.
  if (g_nGameState == GAME_STATE_ENDING_TALK4) return BeginParade();
  Say(static_cast<GAME_STATE>(g_nGameState + 1));
}

void Ending::BeginParade() {
  g_nGameState = GAME_STATE_ENDING_PARADE;
  HideAll({m_pDialogue, m_pLine, m_pNext});
  m_pHome->Show();
  StartParade(*this);
  PlayMainMusic();

  const Vec2 center = WinSize().Center();
  // The two places lie on either side of the centre, each half the flyer's own width away, with
  // hers a little higher.
  m_pRizezi->TakeOff(center + Vec2{-m_pRizezi->Width() / 2, m_pRizezi->Height() / 5});
  m_pTavin->TakeOff(center + Vec2{m_pTavin->Width() / 2, 0});
}

void Ending::HomeButtonClick() {
  CallSmallBtn();
  // The sound answers every tap, but only the first one gets past this flag to change the scene.
  if (std::exchange(g_bOnReplace, true)) return;
  ReplaceScene(HomeSide());
}

}  // namespace tavin
