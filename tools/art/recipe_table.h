// Recipe tables: one row composes one frame from parts. docs/art.md gives the syntax.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavin::bake {

// A row, rewritten as the drawing that it stands for.
struct Recipe {
  std::string frame;
  std::string origin;  // The table and the line.
  std::string svg;
};

std::vector<Recipe> ParseRecipeTable(std::string_view origin, std::string_view table);

}  // namespace tavin::bake
