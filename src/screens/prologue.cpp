/*
 * Shows two pages, each a still picture with a text that rises over it, and moves on when the
 * button is tapped. Both pages are built at the start with the second one hidden. The first tap
 * swaps them, and the second tap leaves for the next scene.
 */
#include "screens/prologue.h"

#include <array>

#include "core/flow.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/sounds.h"

namespace tavin {
namespace {

constexpr float kTextScale = 1.3f;
constexpr float kTextRiseSeconds = 5;
constexpr std::array kPagePictures{"prologue.jpg", "prologue2.jpg"};
constexpr std::array kPageTexts{"prologue_text1.png", "prologue_text2.png"};

}  // namespace

KPrologue::KPrologue() : Layer("KPrologue") {
  g_bReplaceSceneClick = false;
  ReadSoundfile(MissingVolumes::kFull);
  InitPrologue();
}

// The call is qualified because the plain name would find this member, which takes no arguments.
const Atlas& KPrologue::LoadAtlas() { return engine::LoadAtlas("Prologue.plist"); }

// Loads the same atlas and pictures that InitPrologue asks for, without needing a layer.
void KPrologue::LoadPictures() {
  LoadAtlas();
  for (const char* page : kPagePictures) LoadPicture(page);
}

void KPrologue::InitPrologue() {
  LoadAtlas();
  const auto [width, height] = WinSize();
  // Each picture is drawn as tall as a 4:3 screen, so that it fills any screen from the middle.
  static_assert(kPagePictures.size() == std::tuple_size_v<decltype(m_pages)>);
  for (int page = 0; page < std::ssize(m_pages); ++page) {
    m_pages[page] = {Add<Sprite>({.at = {width / 2, height / 2}, .z = 1 + page, .visible = page == 0},
                                 LoadPicture(kPagePictures[page])),
                     Add<Sprite>({.at = {width / 2, 0}, .z = 5, .scale = kTextScale, .visible = page == 0},
                                 kPageTexts[page])};
  }
  // Page one is already visible; this call is what sets its text rising.
  ShowPage(m_pages[0]);

  const Size button = FrameSize("Left_a.png");
  const float x = width - button.width;
  Add<Menu>({.at = {x, height - 1.5 * button.height}, .z = 7}, "Left_a.png", "Left_b.png",
            [this] { SkipTapped(); });
  Add<Label>({.at = {x, height - button.height / 2}, .z = 20}, "NEXT", TextStyle{.size = 50});
}

void KPrologue::ShowPage(const Page& page) {
  page.picture->Show();
  // Puts the text back at the bottom edge first, since MoveTo starts from wherever the text
  // stands.
  page.text->ShowAt({WinSize().width / 2, 0});
  page.text->Run(MoveTo(kTextRiseSeconds, WinSize().Center()));
}

void KPrologue::SkipTapped() {
  if (m_bSecondPage) {
    CallBigBtn();
    // A returning player who came to reread the story skips the terms.
    ReplaceScene(g_bFirstSettingUser ? SceneId::kTerms : SceneId::kFrontSide);
    return;
  }
  // Set once and not cleared: there is no way back to page one.
  m_bSecondPage = true;
  m_pages[0].picture->Hide();
  m_pages[0].text->Hide();
  ShowPage(m_pages[1]);
  CallSmallBtn();
}

}  // namespace tavin
