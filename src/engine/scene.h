// The root of one screen. Its children are layers; it runs their actions and updates and hands out input.
//
//   auto scene = std::make_unique<Scene>();
//   scene->Add<TitleLayer>({});
#pragma once

#include <memory>
#include <vector>

#include "engine/layer.h"
#include "engine/node.h"

namespace engine {

class Menu;
class ScrollView;

class Scene : public Node {
 public:
  Scene();
  ~Scene() override;

  // In order of adding.
  std::vector<Layer*> Layers() const;

  // The rest is for the director.
  void Step(float seconds);
  // From now on the scene is only drawn, even if it is in the middle of a step.
  void Freeze();

  // Fingers that land together are a gesture, which goes straight to the layers.
  void TouchesBegan(Touches touches);
  void TouchesMoved(Touches touches);
  void TouchesEnded(Touches touches);
  // Ends every touch without firing a menu or a cell.
  void CancelTouches();
  // Scrolls the topmost scroll view under the point that no finger holds, as a drag this far up would. False
  // when there is none.
  bool ScrollAt(Vec2 point, float distance);
  void BackKeyPressed();

  void DrawInto(DrawList& list) const;
  // In drawing order, with boxes in screen space.
  std::vector<Sighting> Look() const;

 private:
  friend class Node;

  struct Finger {
    Touch touch;
    bool takenByMenu = false;
    Menu* menu = nullptr;  // Null again once the menu has left the scene.
    ScrollView* view = nullptr;
    ScrollView* menuView = nullptr;  // The view that holds the menu, which takes over if the finger drags.
    Vec2 start = {};
  };

  void MarkBusy(Node& node);
  void Forget(Node& node);

  Finger* FindFinger(int id);
  // Each node on show whose box holds the screen point, in drawing order.
  template <typename Visitor>
  void WalkAt(Vec2 point, const Visitor& visit) const;
  // A scroll view that no finger holds.
  static ScrollView* AsFreeView(Node& node);
  void Claim(Finger& finger);
  void TellLayers(void (Layer::*handler)(Touches), const std::vector<Touch>& touches);
  template <typename Visitor>
  static void Walk(const Node& node, const Transform& parentToScreen, const std::optional<Rect>& clip,
                   const Visitor& visit);
  template <typename Visitor, typename Descend>
  static void Walk(const Node& node, const Transform& parentToScreen, const std::optional<Rect>& clip,
                   const Visitor& visit, const Descend& descend);

  bool m_frozen = false;
  // Nodes that leave during a step are nulled here, and the gaps closed afterwards.
  std::vector<Node*> m_busy;
  std::vector<Node*> m_updating;
  std::uint32_t m_stepNumber = 0;  // Of the step under way, or the last.
  std::vector<std::unique_ptr<Node>> m_removed;
  std::vector<Finger> m_fingers;
};

}  // namespace engine
