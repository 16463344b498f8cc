/*
 * Builds the resource counters and tap buttons, and turns both brownie work and taps into
 * earnings. Update first pays a tick that has fallen due and then refreshes the labels, so new
 * totals show in the same call. A tap takes a separate path: it pays and saves at once, while its
 * sparkle locks the button until the callback hides it and tells the tutorial. Totals live in
 * globals; the bar keeps only the number each label last showed.
 */
#include "town/hud/resource_bar.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/arithmetic.h"
#include "core/clock.h"
#include "core/people.h"
#include "core/progress.h"
#include "core/saves.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/widgets.h"

namespace tavin {
namespace {

constexpr int kTickMilliseconds = 1000;
constexpr int kEarnedByTap = 10;
constexpr float kCounterTextSize = 27;

struct TapLook {
  std::string_view icon, sparkle, sparklePrefix, sound;
  Resources earned;
  float x;
};

// The places leave room for the dungeon locks, which reach this high at the last level of a side.
constexpr std::array<TapLook, kResourceKinds> kTapLooks{{
    {"ether7.png", "click_ether1.png", "click_ether", "button1.ogg", {.ether = kEarnedByTap}, 660},
    {"anu7.png", "click_anu1.png", "click_anu", "button3.ogg", {.anu = kEarnedByTap}, 1060},
    {"quaq7.png", "click_quark1.png", "click_quark", "button2.ogg", {.quark = kEarnedByTap}, 1460},
}};

// A type that is none of the three brownies adds nothing, so callers may pass rows of other kinds.
// Saturating sums stay at the limit instead of wrapping round.
void AddWork(Resources& made, HUMAN_TYPE brownie, std::int64_t amount) {
  if (brownie == HUMAN_TYPE_ETHER_BROWNIE) made.ether = SaturatingAdd(made.ether, amount);
  if (brownie == HUMAN_TYPE_ANU_BROWNIE) made.anu = SaturatingAdd(made.anu, amount);
  if (brownie == HUMAN_TYPE_QUARK_BROWNIE) made.quark = SaturatingAdd(made.quark, amount);
}

}  // namespace

// Three base-grade ether brownies and two owned workers of that type with m_nProduce 50 make 3 + 2
// * 50 = 103 ether.
Resources Production() {
  Resources made;
  for (const Human& row : g_pKHumanICON) {
    if (row.m_nGrade == kBaseGrade) AddWork(made, row.m_nType, row.m_nOwnedCount);
  }
  // first() must not be asked for more elements than the span has, and a negative count would turn
  // into a huge one, hence the clamp.
  for (const Human& worker : std::span(g_pKBRAUNI).first(std::clamp(g_nEngineerNum, 0, kMaxWorkers))) {
    if (worker.m_nOwnedCount > 0)
      AddWork(made, worker.m_nType, std::int64_t{worker.m_nProduce} * worker.m_nOwnedCount);
  }
  return made;
}

// The tick clock starts at construction, so the first pay comes more than a second later.
ResourceBar::ResourceBar(KHUD& hud)
    : m_hud(hud),
      m_pAwakePopIcons(hud.Add<Node>({.z = 5})),
      m_pAwakePopLabels(hud.Add<Node>({.z = 1})),
      m_nLastTickTime(Common::GetCurrentTime()) {
  InitResourceUI();
  SetResourceTTF();
}

void ResourceBar::InitResourceUI() {
  const auto [width, height] = WinSize();
  const float top = height - 30;
  m_hud.Add<Sprite>({.at = {100, top}, .z = 5, .scale = 1.2}, "magicstone2.png");
  m_stones.label = m_hud.Add<Plaque>({.at = {222, top}, .z = 1}, "0", kCounterTextSize);

  for (const ResourceKind kind : {kEther, kANU, kQuark}) {
    const TapLook& look = kTapLooks[kind];
    m_taps[kind] = {
        m_hud.Add<Menu>({.at = {look.x, top}, .z = 12}, look.icon, [this, kind] { ResourceClick(kind); }),
        m_hud.Add<Sprite>({.at = {look.x, height - 10}, .z = 77, .scale = 2, .visible = false}, look.sparkle),
    };
    m_totals[kind].label =
        m_hud.Add<Plaque>({.at = {look.x + 38, top}, .z = 1, .anchor = Vec2{0, 0.5}}, "0", kCounterTextSize);
  }

  const auto addStanding = [this, x = width / 2 - width / 3](std::string_view icon, double y) {
    m_pAwakePopIcons->Add<Sprite>({.at = {100, y}}, icon);
    return m_pAwakePopLabels->Add<Plaque>({.at = {x, y}}, "0", kCounterTextSize);
  };
  m_awake.label = addStanding("icon_wakeup.png", height / 1.2);
  m_population.label = addStanding("people.png", height / 1.35);
}

void ResourceBar::Update() {
  CheckResourceIncrease();
  SetResourceTTF();
}

// One tick however long the gap was: time away is not made up.
void ResourceBar::CheckResourceIncrease() {
  // The clock restarts from now, not from the time the tick was due: a tick paid after 1016 ms
  // puts the next one over 1000 ms after that.
  if (Common::Since(m_nLastTickTime) <= kTickMilliseconds) return;
  m_nLastTickTime = Common::GetCurrentTime();
  Earn(Production());
  m_hud.Planet().Lists().CheckListViewReload();
}

void ResourceBar::ResourceClick(ResourceKind kind) {
  Sprite& sparkle = *m_taps[kind].sparkle;
  // Taps count only once the paint step is done.
  if (!g_bPickTileTutorial || g_nGameState == GAME_STATE_START || sparkle.IsVisible()) return;
  const TapLook& look = kTapLooks[kind];
  sparkle.SetFrame(look.sparkle);
  sparkle.Show();
  sparkle.Run(Sequence(Animate(NumberedFrames(look.sparklePrefix, 4), 0.2f),
                       Call([this, kind] { ResourceClickFinish(kind); })));
  PlayEffectSound(look.sound);
  Earn(look.earned);
  SaveResourcefile();
}

// Hiding the sparkle is what frees the button. The tutorial hears of the tap only now, so the
// guide moves on after the animation.
void ResourceBar::ResourceClickFinish(ResourceKind kind) {
  m_taps[kind].sparkle->Hide();
  m_hud.GetTutorial().ResourceCollected(kind);
}

// An empty `shown` differs from every number, so the first call writes even a zero.
void ResourceBar::SetResourceTTF() {
  const auto show = [](Counter& counter, std::int64_t value) {
    if (std::exchange(counter.shown, value) != value) counter.label->SetText(WithCommas(value));
  };
  show(m_stones, g_nMagicStone);
  show(m_totals[kEther], g_llTotalEther);
  show(m_totals[kANU], g_llTotalANU);
  show(m_totals[kQuark], g_llTotalQuark);
  show(m_awake, g_llTOTALAWAKEPOINT);
  show(m_population, g_llTotalPopulation);
}

}  // namespace tavin
