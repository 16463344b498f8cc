// The scene graph's building block: a place, a size, children and running actions.
//
// Origin at the bottom left, y up; positive rotation is clockwise, in degrees. A node owns its children,
// which draw over it by z-order and then by order of adding.
//
//   m_pWindow = Add<Sprite>({.at = WinSize().Center(), .z = 150, .visible = false}, "window.png");
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/pool.h"

namespace engine {

class DrawList;
class Scene;
class Sprite;

inline constexpr Vec2 kAnchorCenter{0.5, 0.5};
inline constexpr Vec2 kAnchorCorner{0, 0};

// How a new child starts out.
struct Placement {
  Vec2 at = {};
  int z = 0;
  float scale = 1;
  float rotation = 0;
  std::optional<Vec2> anchor = {};  // By default the node's own.
  bool visible = true;
};

// A visible sprite, label or progress timer, as a player would describe it.
struct Sighting {
  std::optional<std::string> frame = {};
  std::optional<std::string> text = {};
  std::optional<float> percent = {};
  Rect box = {};
  bool isButton = false;
};

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();
  // Beside the others of their size, in the engine's pool.
  static void* operator new(std::size_t bytes) { return pool::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { pool::Free(block, bytes); }

  // Children. The pointer that Add returns is never null and is good until the child is removed.
  template <typename T, typename... Args>
  T* Add(const Placement& placement, Args&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Args>(arguments)...);
    T* added = child.get();
    Adopt(std::move(child), placement);
    return added;
  }
  // A removed node stops at once but lives to the end of the frame, so its own callback may remove it.
  void RemoveFromParent();
  void RemoveAllChildren();
  Node* Parent() const { return m_parent; }

  // Place. The anchor, a fraction of the content size, is the point that stands at the position.
  Vec2 Position() const { return m_position; }
  void SetPosition(Vec2 position) { m_position = position; }
  float Rotation() const { return m_rotation; }
  void SetRotation(float degrees) { m_rotation = degrees; }
  float Scale() const { return m_scale.x; }
  Vec2 ScaleXY() const { return m_scale; }
  void SetScale(float scale) { m_scale = {scale, scale}; }
  void SetScale(float x, float y) { m_scale = {x, y}; }
  Vec2 Anchor() const { return m_anchor; }
  void SetAnchor(Vec2 anchor) { m_anchor = anchor; }
  int ZOrder() const { return m_z; }
  void SetZOrder(int z);

  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void ShowAt(Vec2 position);
  // Visible, and under no hidden parent.
  bool IsOnShow() const;

  // Size. The content size ignores scale; the bounding box includes scale and rotation, in the parent's
  // space.
  virtual Size ContentSize() const { return m_size; }
  void SetContentSize(Size size) { m_size = size; }
  float Width() const { return ContentSize().width; }
  float Height() const { return ContentSize().height; }
  Rect BoundingBox() const;

  // Its place, scale and turn about its anchor. A kind of node that places itself otherwise says so as it is
  // made (`PlacesItself`): the walk that draws builds this one in where it uses it, for every other node.
  virtual Transform ToParent() const { return PlainToParent(); }
  Transform ToScreen() const;
  Vec2 FromScreen(Vec2 point) const { return ToScreen().Inverse().Apply(point); }

  // Asks the processor for the lines that hold the node's first `bytes`, some time before they are read.
  // Nodes lie all over memory, so a pass over many asks for each a few places ahead.
  void Fetch(std::size_t bytes) const {
    const auto* first = reinterpret_cast<const char*>(this);
    for (std::size_t at = 0; at < bytes; at += pool::kLineBytes) __builtin_prefetch(first + at);
    // A node begins anywhere in a line, and so may end in one more.
    __builtin_prefetch(first + bytes - 1);
  }

  // The sprite that this node is, if it is one. An animation asks each node that it starts on, a dozen in a
  // frame of a battle, and this is a call where a cast compares the types' names.
  virtual Sprite* AsSprite() { return nullptr; }

  // Time. Hidden nodes keep running; in each frame all actions step before all updates.
  void Run(Action action);
  void StopAllActions();
  // Calls Update every frame, in the order in which the scene's nodes asked for it.
  void ScheduleUpdate();
  void ScheduleOnce(float seconds, std::function<void()> callback);
  // Cancels what ScheduleOnce has pending.
  void Unschedule();
  // Whether an action or a callback is on it: one that runs, or one stopped in this step and not yet gone.
  bool HasTasks() const { return !m_tasks.empty(); }

 protected:
  // For a kind of node that overrides ToParent.
  void PlacesItself() { m_placesItself = true; }
  // ToParent for a node that doesn't place itself otherwise.
  Transform PlainToParent() const;

  virtual void Update() {}
  virtual void Draw(DrawList& /*list*/, const Transform& /*toScreen*/) const {}
  // With the box in the node's own space.
  virtual std::optional<Sighting> Describe() const { return std::nullopt; }
  // Whether children show, and take touches, only within the content size.
  virtual bool ClipsChildren() const { return false; }

 private:
  friend class Scene;

  struct Task {
    Action action;
    bool scheduled = false;       // By ScheduleOnce, not by Run.
    std::uint32_t startedIn = 0;  // The scene's step that was under way, which it waits out.
  };

  void Adopt(std::unique_ptr<Node> child, const Placement& placement);
  void Discard(std::unique_ptr<Node> child);
  void SetScene(Scene* scene);
  const pool::Vector<Node*>& VisibleChildren() const;
  // Keeps the list of visible children as it would be made afresh.
  void ChildShown(Node& child, bool shown);
  // Siblings draw by z-order, and in the order of adding where their z-orders tie.
  static bool DrawnFirst(const Node* a, const Node* b);

  void StartTask(Action action, bool scheduled);
  void StopTasks(bool scheduled);
  void StepTasks(float seconds, std::uint32_t step);

  bool m_visible = true;
  // Bits of one byte: a node's fields fill its 160 bytes without a gap, and one more byte would add eight.
  bool m_wantsUpdate : 1 = false;
  bool m_placesItself : 1 = false;
  mutable bool m_visibleStale = false;  // A child came or went.
  mutable bool m_orderStale = false;    // A visible child changed its z-order.
  int m_z = 0;
  std::uint64_t m_addedAt = 0;  // Among its siblings, which draw in this order where their z-orders tie.
  std::uint64_t m_childrenAdded = 0;
  int m_busySlot = -1;  // Place in the scene's list of nodes with tasks.
  Vec2 m_position;
  Vec2 m_scale{1, 1};
  Vec2 m_anchor;
  float m_rotation = 0;
  Size m_size;

  Node* m_parent = nullptr;
  Scene* m_scene = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  mutable pool::Vector<Node*> m_visibleChildren;
  pool::Vector<Task> m_tasks;
};

// The transform is made whole and then returned, not written into the caller's slot a field at a time: where
// it is not built in, the caller reads its first four fields at once, which would wait for each write to
// land.
inline Transform Node::PlainToParent() const {
  Transform linear{.a = m_scale.x, .d = m_scale.y};
  if (m_rotation != 0) {
    const float radians = m_rotation * (std::numbers::pi_v<float> / 180);
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    linear = {.a = cos * m_scale.x, .b = -sin * m_scale.x, .c = sin * m_scale.y, .d = cos * m_scale.y};
  }
  const Size size = ContentSize();
  const Vec2 corner = m_position - linear.Apply(Vec2{m_anchor.x * size.width, m_anchor.y * size.height});
  return {.a = linear.a, .b = linear.b, .c = linear.c, .d = linear.d, .tx = corner.x, .ty = corner.y};
}

}  // namespace engine
