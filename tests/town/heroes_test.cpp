// The hero page: slots, sale and synthesis.
#include "town/hud/hero_panel.h"
#include "town/hud/texts.h"
#include "town/town_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

// Starts the town with a given inventory and the hero page open. Heroes are addressed by their
// place in the inventory, so hero 0 has level 1.
class HeroesTest : public TownTest {
 protected:
  // Each hero's level is its place in the inventory + 1, which tells them apart.
  void StartWith(const std::vector<int>& uids, const std::function<void()>& change = {}) {
    Start([&] {
      for (g_nHeroNum = 0; const int uid : uids) {
        g_pKHERO[g_nHeroNum].m_nLevel = g_nHeroNum + 1;
        SetHero(g_nHeroNum++, uid, Reader::kShop);
      }
      // Runs once the heroes are in place, so it may refer to them by index, for example to fill
      // the slots.
      if (change) change();
    });
    OpenList(VIEW_STATE_HERO);
  }

  void TapSlot(int slot) { Tap(HeroPanel::SlotPosition(slot)); }
  void TapHero(int index) { Tap(FindNth("opacity0_80x80.png", index)); }

  // The message is read before OK is tapped, since that tap closes it.
  GAME_MSG AnswerTo(std::string_view button) {
    Tap(button);
    const GAME_MSG message = Shown();
    TapOK();
    return message;
  }
};

TEST_F(HeroesTest, AHeroSitsInOneSlotAtATime) {
  StartWith({1, 12, 23});
  TapSlot(0);
  TapHero(1);
  TapSlot(2);
  TapHero(1);
  // Hero 1 already sits in slot 0, so tapping her for slot 2 changes nothing.
  EXPECT_THAT(g_nSlotHeroID, ElementsAre(1, -1, -1));
  TapHero(2);
  TapSlot(0);
  TapHero(0);
  TapSlot(2);
  Tap("button_clear.png");
  TapHero(1);
  // Hero 2, of level 3, went with the clearing of slot 2, and hero 0 has taken hero 1's place in
  // slot 0. That leaves one equip icon, and the last tap merely picks hero 1.
  EXPECT_FALSE(Sees("Lv3 " + g_pKHERO[2].m_strName));
  EXPECT_EQ(FindAll("icon-equip.png").size(), 1);
  EXPECT_TRUE(Sees("layer-pick.png"));

  // A fresh launch reads the slots from the save, so they were stored and not just shown.
  LaunchToTown();
  EXPECT_THAT(g_nSlotHeroID, ElementsAre(0, -1, -1));
}

TEST_F(HeroesTest, TheButtonsSayWhatIsMissing) {
  StartWith({1, 2}, [] { g_nSlotHeroID[0] = 0; });
  // Each step removes the reason for the message before it: first no slot is selected, then an
  // empty one, then one whose hero has no twin. That hero cannot be sold either while she is in a
  // slot.
  EXPECT_EQ(AnswerTo("button_sell.png"), GAME_MSG_CHOOSE_HERO_TO_SELL);
  EXPECT_EQ(AnswerTo("button_compose.png"), GAME_MSG_NO_SLOT_SELECTED);
  TapSlot(1);
  EXPECT_EQ(AnswerTo("button_compose.png"), GAME_MSG_NO_HERO_IN_SLOT);
  TapSlot(0);
  EXPECT_EQ(AnswerTo("button_compose.png"), GAME_MSG_NO_SYNTHESIS_HERO);
  EXPECT_EQ(AnswerTo("button_sell.png"), GAME_MSG_DISBAND_HERO_FIRST);

  CloseList();
  OpenList(VIEW_STATE_HERO);
  TapHero(1);
  OpenList(VIEW_STATE_WORK);
  OpenList(VIEW_STATE_HERO);
  EXPECT_EQ(AnswerTo("button_sell.png"), GAME_MSG_CHOOSE_HERO_TO_SELL) << "leaving the page drops the pick";
}

TEST_F(HeroesTest, ASaleFromAFullInventoryLeavesAnEmptyLastEntry) {
  // The slots hold inventory places, so the sale of hero 3 has to lower 299 and 5 by one and leave
  // 1 alone.
  StartWith(std::vector(kMaxHeroes, 4), [] { g_nSlotHeroID = {1, 299, 5}; });
  const Resources before = Totals();
  TapHero(3);
  Tap("button_sell.png");
  TapHero(4);  // Behind the question.
  TapOK();

  LaunchToTown();
  EXPECT_EQ(Totals() - before, (Resources{100000, 100000, 10000}));
  EXPECT_EQ(g_nHeroNum, 299);
  // Hero 4, of level 5, has moved down into the gap. Had the tap behind the question changed the
  // pick, level 4 would still be here.
  EXPECT_EQ(g_pKHERO[3].m_nLevel, 5);
  EXPECT_THAT(g_nSlotHeroID, ElementsAre(1, 298, 4));
  // The last entry has no successor to overwrite it, so it has to be reset or hero 299 would be
  // there twice.
  EXPECT_EQ(g_pKHERO[299].m_nUID, -1);
  EXPECT_EQ(g_pKHERO[299].m_nLevel, 1);
}

// The question shows the hero before the whole picture of the resources that she fetches, which carries its
// own number; nothing else is written there.
TEST_F(HeroesTest, TheSaleQuestionShowsTheHeroBeforeHerPrice) {
  StartWith({1, 12});
  TapHero(1);
  Tap("button_sell.png");
  ASSERT_EQ(Shown(), GAME_MSG_SELL_HERO);
  const std::vector<Sighting> seen = OnScreen();
  // The message is drawn last, over the page that shows the same hero.
  const auto at = [&](std::string_view frame) {
    // Searches from the end, so the part that was drawn last is found first.
    return std::ranges::find_if(seen.rbegin(), seen.rend(),
                                [&](const Sighting& part) { return part.frame == frame; });
  };
  const auto price = at("resources100000.png");
  const auto hero = at(g_pKHERO[1].m_strFrame);
  ASSERT_NE(price, seen.rend());
  ASSERT_NE(hero, seen.rend());
  // These are reverse iterators, so the greater one was drawn earlier: the price lies beneath the
  // hero.
  EXPECT_GT(price, hero);
  EXPECT_EQ(price->box.size, FrameSize("resources100000.png"));
  EXPECT_TRUE(price->box.Intersects(hero->box));
  const Rect window = Find("window_messege.png");
  // A price written out, such as 100,000, would contain "0,000".
  EXPECT_FALSE(std::ranges::any_of(seen, [&](const Sighting& part) {
    return part.text && part.text->find("0,000") != std::string::npos && part.box.Intersects(window);
  }));
}

TEST_F(HeroesTest, SynthesisUsesUpATwinUntilTheCapIsReached) {
  // Heroes 8 and 2 are in slots and hero 1 is of another kind. That leaves the levels 1, 4, 5, 6,
  // 7 and 8 as twins, of which the question offers the first five.
  StartWith({1, 2, 1, 1, 1, 1, 1, 1, 1}, [] {
    g_nSlotHeroID = {8, 2, -1};
    g_pKHERO[8].m_nHeroMaxLevel = g_pKHERO[8].m_nMaxLevelCap - 15;
  });
  const int cap = g_pKHERO[8].m_nMaxLevelCap;
  const auto tapCandidate = [&](std::string_view level) { Tap(Find(level).Center() + Vec2{0, 110}); };
  TapSlot(0);
  Tap("button_compose.png");
  std::vector<std::string> offered = Texts();
  std::erase_if(offered, [](const std::string& text) { return !text.starts_with("LV "); });
  EXPECT_THAT(offered, ElementsAre("LV 1", "LV 4", "LV 5", "LV 6", "LV 7"));

  tapCandidate("LV 4");
  // Hero 3 is used up, so hero 8 becomes hero 7, while hero 2 stands before the gap and keeps her
  // number.
  EXPECT_THAT(g_nSlotHeroID, ElementsAre(7, 2, -1));
  EXPECT_EQ(g_pKHERO[7].m_nHeroMaxLevel, cap - 5);
  Tap("button_compose.png");
  tapCandidate("LV 1");
  EXPECT_TRUE(Sees("No more can increase the level."));
  LaunchToTown();
  // Another 10 levels would pass the cap by 5, so the limit stops at the cap. Eight heroes are
  // left, so the second twin was not used up.
  EXPECT_EQ(g_pKHERO[7].m_nHeroMaxLevel, cap);
  EXPECT_EQ(g_nHeroNum, 8);
}

// The question's text runs the window's width less 80, and the candidates' levels are 60 points, apart, and
// never shrunk to fit.
TEST_F(HeroesTest, TheSynthesisQuestionShowsItsTextAndLevelsAtTheirFullSize) {
  StartWith({1, 1, 1, 1, 1, 1}, [] {
    // Levels of three digits make the widest labels. Hero 0 is in the slot, so the candidates are
    // 196 to 200.
    for (int hero = 0; hero < 6; ++hero) g_pKHERO[hero].m_nLevel = 195 + hero;
    g_nSlotHeroID = {0, -1, -1};
  });
  TapSlot(0);
  Tap("button_compose.png");
  const float room = FrameSize("window_messege.png").width - 80;
  const Rect text = Find(town_text::kChooseCandidate);
  EXPECT_LE(text.size.width, room);
  EXPECT_GT(text.size.width, room - 60) << "its longest line takes nearly the whole box";

  std::vector<Rect> levels;
  for (int level = 196; level <= 200; ++level) levels.push_back(Find(Format("LV %d", level)));
  for (std::size_t k = 0; k < levels.size(); ++k) {
    EXPECT_GT(levels[k].size.width, 160) << "as wide as 60 points make it";
    if (k > 0) {
      // Neighbouring labels may not touch, read from left to right.
      EXPECT_LT(levels[k - 1].Right(), levels[k].Left());
    }
  }
}

TEST_F(HeroesTest, TheListScrollsFromADragThatStartsOnAPortrait) {
  // Enough heroes that the list has rows out of sight to scroll to.
  StartWith(std::vector<int>(30, 1));
  const Vec2 first = FindNth("opacity0_80x80.png", 0);
  Drag(first, first + Vec2{0, 300});
  EXPECT_GT(FindNth("opacity0_80x80.png", 0).y, first.y + 100) << "the first rows went up and out of sight";
  EXPECT_FALSE(Sees("layer-pick.png")) << "and nobody was picked";
}

}  // namespace
}  // namespace tavin
