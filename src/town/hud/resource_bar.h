// The counters along the top and the left of the town, and the two ways in which resources grow: the
// brownies' work, once a second, and a tap on a resource's button.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/economy.h"
#include "core/engine.h"
#include "town/plaque.h"

namespace tavin {

class KHUD;

enum ResourceKind : int { kEther, kANU, kQuark };
inline constexpr int kResourceKinds = 3;

// What all the brownies together make in one tick.
Resources Production();

class ResourceBar {
 public:
  explicit ResourceBar(KHUD& hud);

  void Update();

  // Awake points and population make way for the list window.
  void ShowAwakePop() { SetAwakePopVisible(true); }
  void CloseAwakePop() { SetAwakePopVisible(false); }

  const Node& Button(ResourceKind kind) const { return *m_taps[kind].button; }

 private:
  struct Tap {
    Menu* button = nullptr;
    Sprite* sparkle = nullptr;  // The button takes no tap while this plays.
  };
  struct Counter {
    Plaque* label = nullptr;
    std::optional<std::int64_t> shown = {};
  };

  void InitResourceUI();
  void SetAwakePopVisible(bool visible) {
    m_pAwakePopIcons->SetVisible(visible);
    m_pAwakePopLabels->SetVisible(visible);
  }
  void CheckResourceIncrease();
  void ResourceClick(ResourceKind kind);
  void ResourceClickFinish(ResourceKind kind);
  // Rewrites the labels whose numbers have changed.
  void SetResourceTTF();

  KHUD& m_hud;
  // The icons stand at 5 and their labels at 1, as the other counters do.
  Node* m_pAwakePopIcons;
  Node* m_pAwakePopLabels;
  std::array<Tap, kResourceKinds> m_taps;
  std::array<Counter, kResourceKinds> m_totals;
  Counter m_stones, m_awake, m_population;
  std::int32_t m_nLastTickTime;
};

}  // namespace tavin
