/*
 * Rewrites each row of a comma-separated table as a small SVG document. ParseRow makes the root
 * from the size, density and colours, and LayerElement makes one use element per layer, with
 * Transform and Declaration supplying its attributes. The output depends on conventions that
 * flattening resolves later: links by id, colour names in styles and data-density on the root.
 */
#include "art/recipe_table.h"

#include <cctype>

#include "support.h"

namespace tavin::bake {
namespace {

constexpr std::string_view kHeader = "frame,width,height,density,colours,layers";

double Number(std::string_view word) {
  const auto value = ParseNumber(word);
  if (!value) Fail("\"{}\" is not a number", word);
  return *value;
}

// `main=leaf` names another colour; `main=#fc3`, `main=none` and `line=2` stand as they are.
std::string Declaration(std::string_view setting) {
  const auto sides = Split(setting, '=');
  if (sides.size() != 2 || sides[1].empty()) Fail("\"{}\" is not name=colour", setting);
  const auto value = sides[1];
  // So main=leaf gives --main:var(--leaf); while main=#fc3 gives --main:#fc3; instead. A bracket
  // marks a function such as url(#shine), which also starts with a letter but is no name.
  const bool isName = std::isalpha(static_cast<unsigned char>(value.front())) && value != "none" &&
                      value.find('(') == value.npos;
  return isName ? fmt::format("--{}:var(--{});", sides[0], value) : fmt::format("--{}:{};", sides[0], value);
}

// From `[x y [scale [rotation]]]`.
std::string Transform(const std::vector<std::string_view>& words) {
  // No words at all is allowed and leaves the part at the origin, unscaled; a lone x is refused
  // because y is missing.
  if (words.size() == 1 || words.size() > 4) Fail("a part is placed by x y [scale [rotation]]");
  const auto word = [&](std::size_t index, std::string_view fallback) {
    return index < words.size() ? words[index] : fallback;
  };
  const auto scales = Split(word(2, "1"), 'x');
  if (scales.size() > 2) Fail("\"{}\" is not a scale", word(2, "1"));
  const double scaleX = Number(scales[0]);
  // A single negative scale mirrors left and right; it does not turn the part upside down.
  const double scaleY = scales.size() == 2 ? Number(scales[1]) : std::abs(scaleX);
  // SVG applies the list from the right: scale, then rotation, then the move, so x and y are not
  // scaled. The words 10 20 -2 90 give translate(10 20) rotate(90) scale(-2 2).
  return fmt::format("translate({} {}) rotate({}) scale({} {})", Number(word(0, "0")), Number(word(1, "0")),
                     Number(word(3, "0")), scaleX, scaleY);
}

std::string LayerElement(std::string_view layer) {
  const auto words = Words(layer);
  std::vector<std::string_view> placement;
  std::string style;
  for (std::size_t i = 1; i < words.size(); ++i) {
    constexpr std::string_view kOpacity = "opacity=";
    // Must be tested before the general case, which would take opacity for a colour name. Settings
    // and placement words may be mixed, but the placement words keep their order.
    if (words[i].starts_with(kOpacity)) {
      style += fmt::format("opacity:{};", Number(words[i].substr(kOpacity.size())));
    } else if (words[i].find('=') != std::string_view::npos) {
      style += Declaration(words[i]);
    } else {
      placement.push_back(words[i]);
    }
  }
  return fmt::format(R"(<use href="#{}" transform="{}" style="{}"/>)", words[0], Transform(placement), style);
}

Recipe ParseRow(const std::string& origin, std::string_view row) {
  const auto cells = Split(row, ',');
  if (cells.size() != 6 || cells[0].empty()) Fail("a row is {}", kHeader);
  std::string style;
  for (const auto setting : Words(cells[4])) style += Declaration(setting);
  std::string layers;
  for (const auto layer : Split(cells[5], ';')) {
    // Layers are written in table order, so later ones are painted over earlier ones. Empty layers
    // are skipped, which permits a trailing semicolon.
    if (!layer.empty()) layers += Within(layer, [&] { return LayerElement(layer); });
  }
  return {
      std::string(cells[0]), origin,
      fmt::format(R"(<svg width="{}" height="{}" data-density="{}" style="{}">{}</svg>)", Number(cells[1]),
                  Number(cells[2]), cells[3].empty() ? 1 : Number(cells[3]), style, layers)};
}

}  // namespace

std::vector<Recipe> ParseRecipeTable(std::string_view origin, std::string_view table) {
  std::vector<Recipe> recipes;
  int lineNumber = 0;
  for (const auto line : Split(table, '\n')) {
    // Counted before lines are skipped, so that messages give the line's true number in the table.
    ++lineNumber;
    if (line.empty() || line.starts_with('#') || line == kHeader) continue;
    const auto place = fmt::format("{}:{}", origin, lineNumber);
    recipes.push_back(Within(place, [&] { return ParseRow(place, line); }));
  }
  return recipes;
}

}  // namespace tavin::bake
