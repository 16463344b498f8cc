#include "engine/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/draw_list.h"
#include "engine/menu.h"
#include "engine/progress_timer.h"
#include "engine/scroll_view.h"

namespace engine {
namespace {

using Clip = std::optional<Rect>;

// How many nodes ahead a walk asks the processor for, so that nodes allocated all over memory arrive while
// the ones before them are drawn or stepped, not one after another.
constexpr std::size_t kFetchAhead = 6;

// What the walk that draws reads of a node: its own fields and, after them, a sprite's frame and its record
// of the quads that it keeps, and a bar's percentage at the end. A label keeps its record where a sprite
// does.
constexpr std::size_t kDrawnBytes = sizeof(ProgressTimer);
// What the step reads of a busy node: its tasks, the last of its own fields.
constexpr std::size_t kSteppedBytes = sizeof(Node);

// Half way there, a busy node has arrived, and what it points at can be asked for: the step spends long
// enough on each node. The walk that draws spends too little, and would read the node before it had come.
constexpr std::size_t kFetchPointeesAhead = kFetchAhead / 2;
// How many visible children give a node a region of the draw list of its own.
constexpr std::size_t kRegionChildren = 16;
// A busy node's actions, once its list of tasks has arrived too.
constexpr std::size_t kFetchActionsAhead = 1;

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 low{std::max(a.Left(), b.Left()), std::max(a.Bottom(), b.Bottom())};
  const Vec2 high{std::min(a.Right(), b.Right()), std::min(a.Top(), b.Top())};
  return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

}  // namespace

Scene::Scene() { m_scene = this; }

Scene::~Scene() = default;

std::vector<Layer*> Scene::Layers() const {
  std::vector<Layer*> layers;
  for (const auto& child : m_children) {
    if (auto* layer = dynamic_cast<Layer*>(child.get())) layers.push_back(layer);
  }
  return layers;
}

// Visits every visible node in drawing order. `descend(child, walk)` calls `walk()`, which visits the child's
// children.
template <typename Visitor, typename Descend>
void Scene::Walk(const Node& node, const Transform& parentToScreen, const Clip& clip, const Visitor& visit,
                 const Descend& descend) {
  const pool::Vector<Node*>& children = node.VisibleChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Only the node's own lines: asking for what it points at, a few places ahead, would read the node there
    // first, and wait for it.
    if (i + kFetchAhead < children.size()) children[i + kFetchAhead]->Fetch(kDrawnBytes);
    Node* child = children[i];
    const Transform toParent = child->m_placesItself ? child->ToParent() : child->PlainToParent();
    assert(child->m_placesItself || toParent == child->ToParent());
    const Transform toScreen = parentToScreen * toParent;
    visit(*child, toScreen, clip);
    if (child->m_children.empty()) continue;

    Clip inner = clip;
    if (child->ClipsChildren()) {
      const Rect window = toScreen.Apply(Rect{{}, child->ContentSize()});
      inner = clip ? Overlap(*clip, window) : window;
    }
    descend(*child, [&] { Walk(*child, toScreen, inner, visit, descend); });
  }
}

template <typename Visitor>
void Scene::Walk(const Node& node, const Transform& parentToScreen, const Clip& clip, const Visitor& visit) {
  Walk(node, parentToScreen, clip, visit, [](const Node&, const auto& walk) { walk(); });
}

// The children of a node with many of them keep their quads in a region of the list of their own, as the
// planes of a battle do, so that a change in one plane moves no quad of another.
void Scene::DrawInto(DrawList& list) const {
  const auto visit = [&](const Node& node, const Transform& toScreen, const Clip& clip) {
    list.SetClip(clip);
    node.Draw(list, toScreen);
  };
  const auto descend = [&](const Node& node, const auto& walk) {
    if (node.VisibleChildren().size() < kRegionChildren) return walk();
    list.EnterRegion(&node);
    walk();
    list.LeaveRegion();
  };
  Walk(*this, {}, {}, visit, descend);
}

std::vector<Sighting> Scene::Look() const {
  std::vector<Sighting> sightings;
  Walk(*this, {}, {}, [&](const Node& node, const Transform& toScreen, const Clip& clip) {
    std::optional<Sighting> sighting = node.Describe();
    if (!sighting) return;
    sighting->box = toScreen.Apply(sighting->box);
    if (!clip || clip->Intersects(sighting->box)) sightings.push_back(std::move(*sighting));
  });
  return sightings;
}

void Scene::MarkBusy(Node& node) {
  if (node.m_busySlot >= 0) return;
  node.m_busySlot = static_cast<int>(m_busy.size());
  m_busy.push_back(&node);
}

void Scene::Forget(Node& node) {
  if (node.m_busySlot >= 0) m_busy[std::exchange(node.m_busySlot, -1)] = nullptr;
  if (node.m_wantsUpdate) std::ranges::replace(m_updating, &node, nullptr);
  for (Finger& finger : m_fingers) {
    if (finger.menu == &node) finger.menu = nullptr;
    if (finger.view == &node) finger.view = nullptr;
    if (finger.menuView == &node) finger.menuView = nullptr;
  }
}

void Scene::Freeze() {
  m_frozen = true;
  for (Node* node : m_busy) {
    if (!node) continue;
    node->StopAllActions();
    node->Unschedule();
  }
}

void Scene::Step(float seconds) {
  // What a callback starts during this step waits for the next: the nodes that it makes busy, and the tasks
  // that it starts, which carry this step's number.
  ++m_stepNumber;
  const std::size_t due = m_busy.size();
  for (std::size_t i = 0; i < due && !m_frozen; ++i) {
    if (i + kFetchAhead < m_busy.size() && m_busy[i + kFetchAhead]) {
      m_busy[i + kFetchAhead]->Fetch(kSteppedBytes);
    }
    if (i + kFetchPointeesAhead < m_busy.size() && m_busy[i + kFetchPointeesAhead]) {
      __builtin_prefetch(m_busy[i + kFetchPointeesAhead]->m_tasks.data());
    }
    // Its first and its last action, without a loop over however many it has, whose end would come at a
    // different place for each node.
    if (i + kFetchActionsAhead < m_busy.size() && m_busy[i + kFetchActionsAhead]) {
      const pool::Vector<Node::Task>& tasks = m_busy[i + kFetchActionsAhead]->m_tasks;
      if (!tasks.empty()) {
        __builtin_prefetch(tasks.front().action.get());
        __builtin_prefetch(tasks.back().action.get());
      }
    }
    if (m_busy[i]) m_busy[i]->StepTasks(seconds, m_stepNumber);
  }
  for (std::size_t i = 0; i < m_updating.size() && !m_frozen; ++i) {
    if (m_updating[i]) m_updating[i]->Update();
  }

  int kept = 0;
  for (Node* node : m_busy) {
    if (!node) continue;
    node->m_busySlot = node->m_tasks.empty() ? -1 : kept;
    if (node->m_busySlot >= 0) m_busy[kept++] = node;
  }
  m_busy.resize(kept);
  std::erase(m_updating, nullptr);
  m_removed.clear();
}

Scene::Finger* Scene::FindFinger(int id) {
  const auto found =
      std::ranges::find_if(m_fingers, [id](const Finger& finger) { return finger.touch.id == id; });
  return found != m_fingers.end() ? &*found : nullptr;
}

template <typename Visitor>
void Scene::WalkAt(Vec2 point, const Visitor& visit) const {
  Walk(*this, {}, {}, [&](Node& node, const Transform& toScreen, const Clip& clip) {
    if (clip && !clip->Contains(point)) return;
    if (toScreen.Apply(Rect{{}, node.ContentSize()}).Contains(point)) visit(node);
  });
}

ScrollView* Scene::AsFreeView(Node& node) {
  auto* view = dynamic_cast<ScrollView*>(&node);
  return view && !view->m_held ? view : nullptr;
}

void Scene::Claim(Finger& finger) {
  const Vec2 point = finger.touch.location;
  Menu* topMenu = nullptr;
  ScrollView* topView = nullptr;
  WalkAt(point, [&](Node& node) {
    if (auto* menu = dynamic_cast<Menu*>(&node); menu && menu->IsEnabled()) topMenu = menu;
    if (auto* view = AsFreeView(node)) topView = view;
  });

  if (topMenu) {
    finger.takenByMenu = true;
    if (std::ranges::count(m_fingers, topMenu, &Finger::menu) > 0) return;
    finger.menu = topMenu;
    topMenu->SetPressed(true);
    for (Node* up = topMenu->Parent(); up && !finger.menuView; up = up->Parent()) {
      if (auto* view = dynamic_cast<ScrollView*>(up); view && !view->m_held) finger.menuView = view;
    }
  } else if (topView) {
    finger.view = topView;
    topView->Grab(topView->FromScreen(point));
  }
}

void Scene::TellLayers(void (Layer::*handler)(Touches), const std::vector<Touch>& touches) {
  if (touches.empty()) return;
  for (Layer* layer : Layers()) {
    if (!m_frozen) (layer->*handler)(touches);
  }
}

void Scene::TouchesBegan(Touches touches) {
  std::vector<Touch> forLayers;
  for (const Touch& touch : touches) {
    if (FindFinger(touch.id)) continue;
    Finger& finger = m_fingers.emplace_back(Finger{.touch = touch, .start = touch.location});
    if (touches.size() == 1) Claim(finger);
    if (!finger.takenByMenu) forLayers.push_back(touch);
  }
  TellLayers(&Layer::TouchesBegan, forLayers);
}

void Scene::TouchesMoved(Touches touches) {
  std::vector<Touch> forLayers;
  for (const Touch& touch : touches) {
    Finger* finger = FindFinger(touch.id);
    if (!finger) continue;
    finger->touch = touch;
    if (ScrollView* view = finger->menuView;
        finger->menu && view && !view->m_held && view->IsDrag(finger->start, touch.location)) {
      finger->menu->SetPressed(false);
      finger->menu = nullptr;
      finger->view = view;
      view->Grab(view->FromScreen(finger->start));
    }
    if (finger->menu) finger->menu->SetPressed(finger->menu->Accepts(touch.location));
    if (finger->view) finger->view->Drag(finger->view->FromScreen(touch.location));
    if (!finger->takenByMenu) forLayers.push_back(touch);
  }
  TellLayers(&Layer::TouchesMoved, forLayers);
}

void Scene::TouchesEnded(Touches touches) {
  std::vector<Touch> forLayers;
  for (const Touch& touch : touches) {
    const Finger* found = FindFinger(touch.id);
    if (!found || m_frozen) continue;
    const Finger finger = *found;
    m_fingers.erase(m_fingers.begin() + (found - m_fingers.data()));

    if (finger.menu) {
      finger.menu->SetPressed(false);
      if (finger.menu->Accepts(touch.location)) finger.menu->m_callback();
    }
    if (finger.view) finger.view->Release(true);
    if (!finger.takenByMenu) forLayers.push_back(touch);
  }
  TellLayers(&Layer::TouchesEnded, forLayers);
}

void Scene::CancelTouches() {
  std::vector<Touch> forLayers;
  for (const Finger& finger : std::exchange(m_fingers, {})) {
    if (finger.menu) finger.menu->SetPressed(false);
    if (finger.view) finger.view->Release(false);
    if (!finger.takenByMenu) forLayers.push_back(finger.touch);
  }
  TellLayers(&Layer::TouchesEnded, forLayers);
}

bool Scene::ScrollAt(Vec2 point, float distance) {
  ScrollView* topView = nullptr;
  WalkAt(point, [&](Node& node) {
    if (auto* view = AsFreeView(node)) topView = view;
  });
  if (topView) topView->Scroll(distance);
  return topView;
}

void Scene::BackKeyPressed() {
  for (Layer* layer : Layers()) {
    if (!m_frozen) layer->BackKeyPressed();
  }
}

}  // namespace engine
