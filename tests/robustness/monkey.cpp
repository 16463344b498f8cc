/*
 * Plays the game at random and throws at the first broken rule, with the latest events in the
 * message. Each round of the loop takes the pictures on screen, checks the state against them,
 * then rolls one weighted gesture. Gestures aim through the sightings and act through a few
 * single-event helpers, which keep the list of held fingers in step with the game and log what was
 * sent. Fingers may stay down from one gesture to the next, so touches overlap. All choices come
 * from one source of chance, so an added or reordered draw changes the rest of a run.
 */
#include "robustness/monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "core/catalogue.h"
#include "core/messages.h"
#include "robustness/way_out.h"

namespace tavin {
namespace {

constexpr std::size_t kMostFingers = 4;
// Only Record trims the log. Waits and the search for a way out are appended directly, so it can
// run slightly over until the next recorded event.
constexpr std::size_t kRememberedEvents = 25;
constexpr std::string_view kMessageWindow = "window_messege.png";

bool IsMessageWindow(const Sighting& sighting) { return sighting.frame == kMessageWindow; }

}  // namespace

// The budget counts recorded events, not gestures: a tap uses at least two and a wait none, so the
// last gesture may overshoot it.
void Monkey::Play(int events) {
  struct Habit {
    int weight;
    void (Monkey::*gesture)();
  };
  // The weights must add up to kAllWeights. With a smaller sum, a high roll would walk past the
  // end of the table.
  constexpr std::array<Habit, 11> kHabits{{
      {470, &Monkey::Tap},
      {90, &Monkey::Hold},
      {130, &Monkey::Drag},
      {15, &Monkey::Pinch},
      {160, &Monkey::Fumble},
      {70, &Monkey::Idle},
      {10, &Monkey::Back},
      {15, &Monkey::Suspend},
      {25, &Monkey::AnswerAsJava},
      {3, &Monkey::Relaunch},
      {12, &Monkey::Escape},
  }};
  constexpr int kAllWeights = 1000;

  for (const int last = m_events + events; m_events < last;) {
    // Check and the gesture both read this list, so it has to be refreshed before either.
    m_sightings = m_player.OnScreen();
    Check();
    auto habit = kHabits.begin();
    // A roll of 600 passes Tap (600 - 470 = 130) and Hold (130 - 90 = 40), then stops at Drag, as
    // 40 is below 130.
    for (int roll = m_chance.Below(kAllWeights); roll >= habit->weight; ++habit) roll -= habit->weight;
    (this->*habit->gesture)();
    if (Game().HasEnded()) Relaunch();
    if (m_chance.Percent(25)) LiftAll();
    // Lifting a finger can press a button too, so the game may have ended since the check above.
    if (Game().HasEnded()) Relaunch();
    if (m_chance.Percent(80)) m_player.WaitUntil([this] { return !Game().InTransition(); });
  }
  Escape();
}

// Gestures

void Monkey::Tap() {
  const Vec2 at = PointOn(ChooseSighting(70));
  // Another held finger or a running battle could change the holdings by itself, so such taps
  // prove nothing and aren't compared.
  const bool guarded = m_fingers.empty() && IsBehindAMessage(at) && !IsInBattle(m_player);
  std::optional<Holdings> before;
  if (guarded) before = Holdings::Now();
  const int finger = Down(at);
  Game().Step(m_chance.Below(3));
  Up(finger);
  if (!guarded || m_saves == Saves::kDamaged) return;

  // A lock may finish opening meanwhile, which pays a stone and can raise the level.
  const Holdings after = Holdings::Now();
  // Only a gain in stones is forgiven: 5 before and 6 after compare as equal, but 5 before and 4
  // after still fail.
  before->stones = std::max(before->stones, after.stones);
  before->level = after.level;
  if (const auto changed = before->DifferenceFrom(after))
    Fail("a tap behind a message changed the " + *changed);
}

void Monkey::Hold() {
  const int finger = Down(PointOn(ChooseSighting(5)));
  Game().Wait(m_chance.Between(400, 900));
  // Otherwise the finger stays down, for a later gesture to move or lift.
  if (m_chance.Percent(85)) Up(finger);
}

void Monkey::Drag() {
  const Sighting* source = ChooseSighting(5);
  const Vec2 from = PointOn(source);
  const Vec2 way = DragTarget(source, from) - from;
  const int finger = Down(from);
  const int moves = m_chance.Between(1, 5);
  for (int move = 1; move <= moves; ++move) {
    Move(finger, from + way * (static_cast<float>(move) / static_cast<float>(moves)));
  }
  if (m_chance.Percent(80)) Up(finger);
}

// Sometimes the fingers land together, and they may cross or meet.
void Monkey::Pinch() {
  // The two touches below are always numbered 0 and 1, so both numbers must be free.
  LiftAll();
  const Vec2 center = PointOn(nullptr);
  const auto fingers = [&] {
    // Drawn anew at each call, so the fingers jump between moves. A draw of 0 puts both on the
    // center and -1 swaps their sides.
    const Vec2 reach(100 * m_chance.Between(-1, 4), 0);
    return std::array{Touch{0, center - reach}, Touch{1, center + reach}};
  };
  if (m_chance.Percent(50)) {
    Record("two fingers down");
    Game().Down(fingers());
    // This path bypasses Down, so the held fingers are noted by hand.
    m_fingers = {0, 1};
  } else {
    // With no finger held, Down hands out 0 and then 1, the numbers that the moves below use.
    for (const Touch& touch : fingers()) Down(touch.location);
  }
  for (int moves = m_chance.Between(1, 4); moves > 0; --moves) {
    Record("pinch");
    Game().Move(fingers());
  }
  if (m_chance.Percent(80)) LiftAll();
}

void Monkey::Fumble() {
  if (m_fingers.empty() || m_chance.Percent(45)) {
    Down(PointOn(ChooseSighting(60)));
  } else if (const int finger = m_chance.OneOf(m_fingers); m_chance.Percent(50)) {
    Move(finger, PointOn(ChooseSighting(10)));
  } else {
    Up(finger);
  }
}

// In a battle, long enough to see some of it.
void Monkey::Idle() {
  const int milliseconds = m_chance.Below(IsInBattle(m_player) ? 20'000 : 2'500);
  m_recentEvents.push_back(Format("wait %d", milliseconds));
  Game().Wait(milliseconds);
}

void Monkey::Back() {
  Record("back");
  Game().Back();
}

// The store's own screen puts the game in the background, so its answers tend to arrive there.
void Monkey::Suspend() {
  Record("background");
  Game().Background();
  Game().Wait(m_chance.Below(5'000));
  if (m_chance.Percent(50)) AnswerAsJava();
  if (m_chance.Percent(50)) Fumble();
  Record("foreground");
  Game().Foreground();
}

void Monkey::AnswerAsJava() {
  if (m_chance.Percent(15)) {
    Record("signin");
    return Game().SignIn();
  }
  const bool paid = m_chance.Percent(70);
  Record(paid ? "purchase ok" : "purchase fail");
  Game().AnswerPurchase(paid);
}

void Monkey::Relaunch() {
  const bool townWasBuilt = g_nRealObjNum > 0;
  // An earlier snapshot is kept, so several launches in a row are compared with what was held
  // before the first.
  if (townWasBuilt && !m_beforeRelaunch) m_beforeRelaunch = Holdings::Now();
  Record("relaunch");
  m_fingers.clear();
  m_player.Launch();
  if (m_chance.Percent(10)) Game().BreakJava();
  if (m_chance.Percent(90)) m_player.WaitUntil([this] { return m_player.SceneName() != "LoadingLayer"; });
}

void Monkey::Escape() {
  LiftAll();
  if (Game().HasEnded()) Relaunch();
  // Must follow the relaunch above, which may take a snapshot: the way out plays on, and what it
  // changes isn't the relaunch's doing.
  m_beforeRelaunch.reset();
  m_recentEvents.push_back("find the way out");
  try {
    FindWayToMap(m_player);
  } catch (const std::runtime_error& error) {
    // Thrown again through Fail, so that the message also lists the latest events.
    Fail(error.what());
  }
}

// Single events

int Monkey::Down(Vec2 at) {
  // New fingers are appended, so the front one has been down longest.
  if (m_fingers.size() == kMostFingers) Up(m_fingers.front());
  // The lowest free number: with 0 and 2 held, the new finger is 1.
  int finger = 0;
  while (std::ranges::count(m_fingers, finger) > 0) ++finger;
  m_fingers.push_back(finger);
  Record(Format("down %d %.0f %.0f", finger, at.x, at.y));
  Game().Down(finger, at);
  return finger;
}

void Monkey::Move(int finger, Vec2 to) {
  Record(Format("move %d %.0f %.0f", finger, to.x, to.y));
  Game().Move(finger, to);
}

void Monkey::Up(int finger) {
  std::erase(m_fingers, finger);
  Record(Format("up %d", finger));
  Game().Up(finger);
}

void Monkey::LiftAll() {
  if (m_fingers.size() > 1 && m_chance.Percent(50)) {
    Record("all fingers up");
    Game().Up(std::exchange(m_fingers, {}));
  }
  while (!m_fingers.empty()) Up(m_chance.OneOf(m_fingers));
}

// Callers record before they act, so the scene and message noted are those the event met, and an
// event that throws is already in the log.
void Monkey::Record(std::string event) {
  ++m_events;
  m_recentEvents.push_back(Format("%s (%s, message %d)", event, m_player.SceneName(), int{g_nCurrentMSG}));
  while (m_recentEvents.size() > kRememberedEvents) m_recentEvents.pop_front();
}

// Aiming

// Chooses among kinds of picture first, or hundreds of tiles would crowd out the one pen. Null is nowhere in
// particular.
const Sighting* Monkey::ChooseSighting(int buttonPercent) {
  // There is no falling back to the other sort: if nothing on screen matches, the result is null.
  // The pointer returned is good only until m_sightings is refreshed.
  const bool wantsButton = m_chance.Percent(buttonPercent);
  auto first = m_sightings.begin();
  if (const auto window = std::ranges::find_if(m_sightings, IsMessageWindow);
      window != m_sightings.end() && m_chance.Percent(60)) {
    // The list's order matters: the window and what comes after it count as the message, what
    // comes before as behind it.
    first = window;
  }
  std::map<std::string_view, std::vector<const Sighting*>> byFrame;
  for (const Sighting& sighting : std::ranges::subrange(first, m_sightings.end())) {
    if (sighting.frame && sighting.isButton == wantsButton) byFrame[*sighting.frame].push_back(&sighting);
  }
  if (byFrame.empty() || m_chance.Percent(5)) return nullptr;
  return m_chance.OneOf(m_chance.OneOf(byFrame).second);
}

Vec2 Monkey::PointOn(const Sighting* sighting) {
  const Size screen = WinSize();
  const Rect box = sighting ? sighting->box : Rect{{}, screen};
  const float x = box.Left() + m_chance.Fraction() * box.size.width;
  const float y = box.Bottom() + m_chance.Fraction() * box.size.height;
  // A picture may reach past the screen's edge, but a finger can't land there.
  return {std::clamp(x, 0.0f, screen.width), std::clamp(y, 0.0f, screen.height)};
}

// Often onto its like, which combines two stacks, or about the middle, where the open tiles are.
Vec2 Monkey::DragTarget(const Sighting* source, Vec2 from) {
  if (source && m_chance.Percent(50)) {
    std::vector<const Sighting*> alike;
    for (const Sighting& sighting : m_sightings) {
      if (sighting.frame == source->frame && &sighting != source) alike.push_back(&sighting);
    }
    if (!alike.empty()) return PointOn(m_chance.OneOf(alike));
  }
  // An offset from the center. On a screen 1000 wide it is at most 500 across, so the first target
  // below stays within 100 of the center, while the second may lie 1000 from the start.
  const Vec2 anywhere = PointOn(nullptr) - WinSize().Center();
  // A mouse can be dragged out of the window.
  return m_chance.Percent(50) ? WinSize().Center() + anywhere * 0.2f : from + anywhere * 2;
}

// True only while a message is up and none of the buttons listed from its window onwards is under
// the point, so a tap there should cost nothing.
bool Monkey::IsBehindAMessage(Vec2 point) const {
  const auto window = std::ranges::find_if(m_sightings, IsMessageWindow);
  return window != m_sightings.end() &&
         std::none_of(window, m_sightings.end(), [&](const Sighting& sighting) {
           return sighting.isButton && sighting.box.Contains(point);
         });
}

// Checking

void Monkey::Check() {
  // Building the picture costs more than all the rest, so it is only done now and then.
  if (m_chance.Percent(5)) Director::Get().Compose();
  m_player.TakeSounds();
  m_player.TakeCalls();

  if (IsInTown(m_player)) {
    if ((g_nCurrentMSG != GAME_MSG_NONE) != std::ranges::any_of(m_sightings, IsMessageWindow)) {
      Fail("the message and its window disagree");
    }
    if (Game().IsAnEffectLooping()) Fail("another scene's sound is still playing");
  }
  // The checks above hold for any saves. Those below compare what the player has, which damaged
  // files may leave inconsistent.
  if (m_saves == Saves::kDamaged) return;

  if (const auto rule = FindBrokenRule()) Fail(*rule);
  if (m_beforeRelaunch && IsInTown(m_player)) {
    // The exchange clears the snapshot, so it is compared once, at the first check in town, before
    // further play there can change anything.
    const auto changed = std::exchange(m_beforeRelaunch, std::nullopt)->DifferenceFrom(Holdings::Now());
    if (changed) Fail("a relaunch changed the " + *changed);
  }
}

void Monkey::Fail(std::string_view reason) {
  std::string message = Format("%s, after %d events. The last:", reason, m_events);
  for (const std::string& event : m_recentEvents) message += "\n  " + event;
  throw std::runtime_error(message);
}

}  // namespace tavin
