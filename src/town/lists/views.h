// The eight pages of the list window.
#pragma once

namespace tavin {

enum VIEW_STATE : int {
  VIEW_STATE_NONE = 0,
  VIEW_STATE_OBJECT = 1,
  VIEW_STATE_NATURAL = 2,
  VIEW_STATE_PET = 3,
  VIEW_STATE_QUEST = 4,
  VIEW_STATE_SECRET = 5,
  VIEW_STATE_WORK = 6,
  VIEW_STATE_SOLDIER = 7,
  VIEW_STATE_HERO = 8,
};
inline constexpr int kViewCount = 8;

constexpr bool IsCatalogue(VIEW_STATE view) {
  return view == VIEW_STATE_OBJECT || view == VIEW_STATE_NATURAL;
}

}  // namespace tavin
