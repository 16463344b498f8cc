// The picture book's 42 cards: who is on each page, and where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/human.h"
#include "core/ranks.h"
#include "engine/geometry.h"

namespace tavin {

enum class BookPage { kWarriors, kSnipers, kWizards, kBrownies };

struct Card {
  std::string portrait;  // On the page.
  std::string figure;    // In the detail view.
  engine::Vec2 place;
  Rating rating;
  Rank signBy;  // The badge whose place the sign takes.
  bool isBrownie = false;
  Human record;  // From the picture-book table; blank when that has none.
};

// In drawing order. The table must have been read and the portraits loaded.
std::vector<Card> CardsOf(BookPage page);

}  // namespace tavin
