#include "engine/node.h"

#include <algorithm>
#include <cassert>

#include "engine/scene.h"

namespace engine {

Node::~Node() = default;

void Node::Adopt(std::unique_ptr<Node> child, const Placement& placement) {
  child->m_position = placement.at;
  child->m_z = placement.z;
  child->m_scale = child->m_scale * placement.scale;
  child->m_rotation = placement.rotation;
  child->m_anchor = placement.anchor.value_or(child->m_anchor);
  child->m_visible = child->m_visible && placement.visible;
  child->m_parent = this;
  child->m_addedAt = m_childrenAdded++;
  if (m_scene) child->SetScene(m_scene);
  m_children.push_back(std::move(child));
  m_visibleStale = true;
}

void Node::Discard(std::unique_ptr<Node> child) {
  m_visibleStale = true;
  child->m_parent = nullptr;
  if (!m_scene) return;
  child->SetScene(nullptr);
  m_scene->m_removed.push_back(std::move(child));
}

void Node::RemoveFromParent() {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*entry);
  siblings.erase(entry);
  m_parent->Discard(std::move(self));
}

void Node::RemoveAllChildren() {
  for (auto& child : std::exchange(m_children, {})) Discard(std::move(child));
}

void Node::SetScene(Scene* scene) {
  if (scene) {
    if (!m_tasks.empty()) scene->MarkBusy(*this);
    if (m_wantsUpdate) scene->m_updating.push_back(this);
  } else {
    StopAllActions();
    Unschedule();
    m_scene->Forget(*this);
  }
  m_scene = scene;
  for (const auto& child : m_children) child->SetScene(scene);
}

bool Node::DrawnFirst(const Node* a, const Node* b) {
  return a->m_z != b->m_z ? a->m_z < b->m_z : a->m_addedAt < b->m_addedAt;
}

// Hidden children are left out, so that thousands of them cost nothing to sort. The list is kept from one
// picture to the next: when only z-orders have changed, as when units walk, it is still nearly in order,
// and one pass of insertions puts it right.
const pool::Vector<Node*>& Node::VisibleChildren() const {
  if (std::exchange(m_visibleStale, false)) {
    m_visibleChildren.clear();
    for (const auto& child : m_children) {
      if (child->m_visible) m_visibleChildren.push_back(child.get());
    }
    std::ranges::sort(m_visibleChildren, DrawnFirst);
    m_orderStale = false;
  }
  if (std::exchange(m_orderStale, false)) {
    // Far out of order, insertions would take long; then a full sort is quicker.
    std::size_t shifts = 0;
    const std::size_t patience = 8 * m_visibleChildren.size();
    for (auto next = m_visibleChildren.begin(); next != m_visibleChildren.end() && shifts <= patience;
         ++next) {
      for (auto at = next; at != m_visibleChildren.begin() && DrawnFirst(*at, *(at - 1)); --at, ++shifts) {
        std::iter_swap(at, at - 1);
      }
    }
    if (shifts > patience) std::ranges::sort(m_visibleChildren, DrawnFirst);
  }
  return m_visibleChildren;
}

// A child that shows or hides goes into the list of visible ones or out of it where it stands, without the
// others being read again: an effect that flashes on one of a battle's planes would otherwise have the whole
// plane's children read and sorted.
void Node::ChildShown(Node& child, bool shown) {
  if (m_visibleStale) return;
  if (!shown) {
    // A list that is not stale holds every visible child.
    const auto found = std::ranges::find(m_visibleChildren, &child);
    assert(found != m_visibleChildren.end());
    m_visibleChildren.erase(found);
  } else if (m_orderStale) {
    m_visibleChildren.push_back(&child);
  } else {
    m_visibleChildren.insert(std::ranges::upper_bound(m_visibleChildren, &child, DrawnFirst), &child);
  }
}

void Node::SetZOrder(int z) {
  if (std::exchange(m_z, z) != z && m_visible && m_parent) m_parent->m_orderStale = true;
}

void Node::SetVisible(bool visible) {
  if (std::exchange(m_visible, visible) != visible && m_parent) m_parent->ChildShown(*this, visible);
}

void Node::ShowAt(Vec2 position) {
  SetPosition(position);
  Show();
}

bool Node::IsOnShow() const { return m_visible && (!m_parent || m_parent->IsOnShow()); }

Rect Node::BoundingBox() const { return ToParent().Apply(Rect{{}, ContentSize()}); }

Transform Node::ToScreen() const { return m_parent ? m_parent->ToScreen() * ToParent() : ToParent(); }

void Node::Run(Action action) { StartTask(std::move(action), false); }

void Node::StopAllActions() { StopTasks(false); }

void Node::ScheduleUpdate() {
  if (m_wantsUpdate) return;
  m_wantsUpdate = true;
  if (m_scene) m_scene->m_updating.push_back(this);
}

void Node::ScheduleOnce(float seconds, std::function<void()> callback) {
  StartTask(Sequence(Delay(seconds), Call(std::move(callback))), true);
}

void Node::Unschedule() { StopTasks(true); }

void Node::StartTask(Action action, bool scheduled) {
  action->Start(*this);
  m_tasks.push_back({std::move(action), scheduled, m_scene ? m_scene->m_stepNumber : 0});
  if (m_scene) m_scene->MarkBusy(*this);
}

// A stopped task may be the one whose callback is running, so only StepTasks destroys any.
void Node::StopTasks(bool scheduled) {
  for (const Task& task : m_tasks) {
    if (task.scheduled == scheduled) task.action->m_stopped = true;
  }
}

// A callback may start tasks and so move the list, but never the actions in it. What it starts during this
// step waits for the next.
void Node::StepTasks(float seconds, std::uint32_t step) {
  bool anyStopped = false;
  for (std::size_t i = 0; i < m_tasks.size(); ++i) {
    if (m_tasks[i].startedIn == step) continue;
    ActionBase& action = *m_tasks[i].action;
    if (!action.m_stopped && action.Step(*this, seconds, action.m_stopped).IsOver()) action.m_stopped = true;
    anyStopped |= action.m_stopped;
  }
  if (anyStopped) std::erase_if(m_tasks, [](const Task& task) { return task.action->m_stopped; });
}

}  // namespace engine
