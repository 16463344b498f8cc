#include "town/planet/locks.h"

#include <algorithm>

#include "core/saves.h"
#include "core/scenes.h"
#include "town/hud/hud.h"
#include "town/planet/planet_side.h"
#include "town/widgets.h"

namespace tavin {
namespace {

struct LockLook {
  std::string_view shutFrame;
  std::string_view openingPrefix;
  int openingFrames;
};

constexpr std::array<LockLook, kLockKinds> kLooks{{
    {"lock_resources1.png", "lock_resources", 6},
    {"lock_population1.png", "lock_population", 7},
    {"lock_dunjeon1.png", "lock_dunjeon", 7},
}};

constexpr std::array kSecondsPerFrame{0.3f, 0.5f};  // By side.
constexpr std::array kLandmarkLabels{"[Vadivedav]", "[Didozazo]", "[Vorid]", "[Vide razuz]"};
constexpr int kFirstCrackLevel = 2;
constexpr int kLockZ = 45;
constexpr float kLockScale = 0.5f;

// From the middle of the planet: resource locks on the left, population on the right, dungeon locks above.
Vec2 OffsetOf(Lock lock, int scope) {
  const float reach = scope * kTileSize;
  const float along = (lock.index - 1) * reach;
  const float halfWidth = FrameSize(kLooks[kResourceLock].shutFrame).width / 2;
  if (lock.kind == kResourceLock) return {-reach - halfWidth / 2 - 20, along};
  if (lock.kind == kHumanLock) return {reach + 1.5 * halfWidth, along};
  return {along + 20, reach + 1.5 * halfWidth};
}

// On a screen flatter than 16:9 the highest locks of the last levels would stand above its top edge: such a
// lock comes down until the whole of it is in sight. One whose place is on the screen stays there.
Vec2 PlaceOf(Lock lock, int scope) {
  const Vec2 at = WinSize().Center() + OffsetOf(lock, scope);
  if (at.y <= WinSize().height) return at;
  return {at.x, WinSize().height - FrameSize(kLooks[lock.kind].shutFrame).height * kLockScale / 2};
}

std::string LabelOf(Lock lock) {
  if (const auto landmark = LandmarkOf(lock)) return kLandmarkLabels[*landmark - kVadivedavUID];
  return Format(lock.kind == kResourceLock ? "[awake:%llu]" : "[human:%llu]",
                LockThreshold(lock, g_nCurBoundaryLevel));
}

}  // namespace

Locks::Locks(PlanetSide& side) : m_side(side) {
  for (const Lock lock : kAllLocks) {
    ViewOf(lock) = {
        side.Add<Sprite>({.z = kLockZ, .scale = kLockScale, .visible = false}, kLooks[lock.kind].shutFrame),
        side.Add<Plaque>({.z = kLockZ, .visible = false}, "0", 30)};
  }
  DrawDefaultTileLayer();
}

bool Locks::StandHere() const { return SideWithLocks() == m_side.Which(); }

void Locks::InitLock() {
  if (!NoLocksYet()) return;
  ShutAllLocks();
  ShowLock();
  SaveLock();
}

void Locks::DrawDefaultTileLayer() {
  OpenBoundary(m_side.Which());
  SaveLock();
  ShowLock();
}

void Locks::ShowLock() {
  for (const Lock lock : kAllLocks) {
    const View& view = ViewOf(lock);
    view.picture->Hide();
    view.label->Hide();
    if (!StandHere() || !IsInUse(lock) || StateOf(lock) != LOCK_STATE_LOCKED) continue;
    view.picture->SetFrame(kLooks[lock.kind].shutFrame);
    view.picture->ShowAt(PlaceOf(lock, BoundaryScope(m_side.Which(), g_nCurBoundaryLevel)));
    if (lock.kind != kDungeonLock) ShowLabel(lock);
  }
}

// One picture's width from the lock, whatever the label's; the locks' pictures are drawn wide enough for the
// longest label to clear them.
void Locks::ShowLabel(Lock lock) {
  const View& view = ViewOf(lock);
  const bool left = lock.kind == kResourceLock;
  const bool wide = left ? m_side.Which() == kBackSide : LandmarkOf(lock).has_value();
  view.label->SetText(LabelOf(lock));
  const double gap = view.picture->Width() * (wide ? 1.5 : 1);
  view.label->ShowAt(view.picture->Position() + Vec2{static_cast<float>(left ? -gap : gap), 0});
}

void Locks::Check(LockKind kind) {
  if (!StandHere()) return;
  for (int index = 0; index < kLocksOfAKind; ++index) {
    const Lock lock{kind, index};
    // A second run of the animation could outlast the level and open the next level's lock.
    if (ViewOf(lock).opening || !MayOpen(lock)) continue;
    if (const auto landmark = LandmarkOf(lock)) g_bLandmarkKey[*landmark - kVadivedavUID] = false;
    LockAni(lock);
  }
}

bool Locks::IsOpening() const {
  return std::ranges::any_of(kAllLocks, [this](Lock lock) { return m_views[lock.kind][lock.index].opening; });
}

void Locks::LockAni(Lock lock) {
  PlayEffectSound("glass.ogg");
  const LockLook& look = kLooks[lock.kind];
  ViewOf(lock).opening = true;
  ViewOf(lock).picture->Run(Sequence(
      Animate(NumberedFrames(look.openingPrefix, look.openingFrames), kSecondsPerFrame[m_side.Which()]),
      Call([this, lock] { LockAniFinish(lock); })));
}

void Locks::LockAniFinish(Lock lock) {
  ViewOf(lock).opening = false;
  ViewOf(lock).label->Hide();
  // Before the boundary check, which may leave the town. The stone and the open lock are saved together:
  // on a full disk the lock stays shut, to open again, and pay, once it can be saved.
  if (lock.kind == kDungeonLock) {
    SaveTogether saves(StateOf(lock), g_nMagicStone);
    StateOf(lock) = LOCK_STATE_OPEN;
    m_side.GetCamera().SetOriginScale();
    m_side.Hud().ShowDialogueBox(GAME_MSG_MAGIC_STONE_REWARD);
    SaveLock();
    if (!saves.Commit()) {
      m_side.Hud().Messages().CloseDialogue();
      return ShowLock();
    }
  }
  StateOf(lock) = LOCK_STATE_OPEN;
  CheckOutBound();
  SaveLock();
}

void Locks::CheckOutBound() {
  if (!AllLocksOpen()) return;
  ShutAllLocks();
  if (++g_nCurBoundaryLevel > kLastLevel) return m_side.Hud().LeaveFor(SceneId::kEnding, kCrossFade);
  DrawDefaultTileLayer();
  if (g_nCurBoundaryLevel < kFirstCrackLevel) return;
  PlayEffectSound("glass.ogg");
  m_side.GetScenery().CheckCrash();
}

}  // namespace tavin
