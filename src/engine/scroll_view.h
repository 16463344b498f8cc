// A window onto taller content that a finger drags up and down, and the table of equal cells built on it.
//
// The position is the bottom left corner. A visible view sees a touch after the menus and before the layers,
// and lets it through: a touched cell is reported before the layer hears of the lift. A drag that starts on
// one of its menus scrolls it too.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/node.h"

namespace engine {

class ScrollView : public Node {
 public:
  explicit ScrollView(Size viewSize);

  // What scrolls: add children to this. Its content size is the length of the content.
  Node& Content() const { return *m_content; }
  // Where the content's corner is: y runs from view height - content height (the top on show) up to 0.
  Vec2 ContentOffset() const { return m_content->Position(); }
  void SetContentOffset(Vec2 offset);
  void OnScroll(std::function<void()> callback) { m_didScroll = std::move(callback); }

 protected:
  void Update() override;
  bool ClipsChildren() const override { return true; }

  float TopOffset() const { return Height() - m_content->Height(); }
  virtual void Scrolled() {}
  virtual void Tapped(Vec2 /*contentPoint*/) {}

 private:
  friend class Scene;

  // Whether a finger that went from one point of the screen to the other is dragging, not tapping.
  bool IsDrag(Vec2 from, Vec2 to) const;
  // In the view's own space.
  void Grab(Vec2 point);
  void Drag(Vec2 point);
  void Release(bool lifted);
  // A mouse wheel's turn, as a finger dragged this far up and lifted without a flick.
  void Scroll(float distance);

  Node* m_content;
  std::function<void()> m_didScroll;
  Vec2 m_finger;
  bool m_held = false;
  bool m_dragged = false;
  float m_draggedThisFrame = 0;
  float m_speed = 0;  // Units a frame.
};

struct TableSource {
  Size cellSize = {};
  std::function<int()> cellCount = {};
  // Adds the row's children to an empty cell, whose origin is its bottom left corner.
  std::function<void(Node& cell, int row)> fillCell = {};
  std::function<void(int row)> cellTouched = {};  // Optional.
};

// Rows run from the top down; only those in sight have a cell. The table is empty until it is first loaded.
class TableView : public ScrollView {
 public:
  TableView(Size viewSize, TableSource source);

  // Counts the rows and fills the cells anew, back at the top.
  void ReloadData();
  // The same where the table stands, without disturbing a drag.
  void ReloadInPlace();

 protected:
  void Scrolled() override;
  void Tapped(Vec2 contentPoint) override;

 private:
  void Recount();
  void Recycle(Node& cell);

  TableSource m_source;
  int m_rowCount = 0;
  std::map<int, Node*> m_cells;
  std::vector<Node*> m_spareCells;
};

}  // namespace engine
