/*
 * Turns var() references in drawing text into literal colours. A scope is filled from the palette
 * table or from an element's style, and Resolve looks each name up from the innermost scope
 * outwards. A name that a scope lacks but that ends in a tone suffix is derived from its base
 * colour, by way of hue, saturation and value.
 */
#include "art/colours.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "support.h"

namespace tavin::bake {
namespace {

using Rgb = std::array<double, 3>;

struct Hsv {
  double hue;  // In degrees.
  double saturation;
  double value;
};

constexpr double kSunHue = 55;
constexpr double kShadowHue = 250;

// As a painter mixes them, highlights lean towards yellow and shadows towards violet, so neither turns grey.
struct Tone {
  std::string_view suffix;
  // The hue turns by at most hueShift degrees. Saturation and value are multiplied by their gain
  // before the lift is added, so "-light" takes a value of 0.5 to 0.5 * 0.84 + 0.25 = 0.67.
  double towardsHue, hueShift;
  double saturationGain, saturationLift;
  double valueGain, valueLift;
};
constexpr std::array kTones{
    Tone{"-light", kSunHue, 6, 0.74, -0.03, 0.84, 0.25},
    Tone{"-dark", kShadowHue, 9, 0.92, 0.14, 0.83, 0},
    Tone{"-deep", kShadowHue, 18, 0.84, 0.25, 0.62, 0},
};

Rgb ParseColour(std::string_view colour) {
  if (colour == "white") return {1, 1, 1};
  if (colour == "black") return {0, 0, 0};
  const bool isShort = colour.size() == 4;
  unsigned bits = 0;
  const char* const end = colour.data() + colour.size();
  if (!colour.starts_with('#') || (!isShort && colour.size() != 7) ||
      std::from_chars(colour.data() + 1, end, bits, 16).ptr != end) {
    Fail("cannot take a tone of \"{}\": write it as #rgb or #rrggbb", colour);
  }
  // A short digit runs from 0 to 15, so dividing by 15 maps f to 1 just as ff / 255 does.
  if (isShort) return {(bits >> 8) / 15.0, (bits >> 4 & 15) / 15.0, (bits & 15) / 15.0};
  return {(bits >> 16) / 255.0, (bits >> 8 & 255) / 255.0, (bits & 255) / 255.0};
}

Hsv ToHsv(const Rgb& rgb) {
  const auto [r, g, b] = rgb;
  const auto [low, high] = std::ranges::minmax(rgb);
  const double range = high - low;
  // A grey has no hue and would divide by zero below. Giving it the shadow hue makes its dark
  // tones, which add saturation, come out violet.
  if (range == 0) return {kShadowHue, 0, high};
  // With red highest and more blue than green the sector is negative, down to -1; ToText adds 6 to
  // allow for that.
  const double sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  return {60 * sector, range / high, high};
}

std::string ToText(const Hsv& hsv) {
  // The offsets 5, 3 and 1 place red, green and blue around the hue circle. For hue 0 the sectors
  // are 5, 3 and 1, so red has absence 0 and the other two have 1.
  const auto channel = [&](int offset) {
    const double sector = std::fmod(offset + 6 + hsv.hue / 60, 6);
    const double absence = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    return std::lround(255 * hsv.value * (1 - hsv.saturation * absence));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(5), channel(3), channel(1));
}

std::string ApplyTone(const Tone& tone, std::string_view colour) {
  if (colour == "none") return "none";
  const Hsv base = ToHsv(ParseColour(colour));
  // The remainder picks the shorter way round. From blue at 240 towards 55 it is 175 rather than
  // -185, so "-light" moves the hue up by 6 to 246.
  const double turn = std::remainder(tone.towardsHue - base.hue, 360);
  return ToText({base.hue + std::clamp(turn, -tone.hueShift, tone.hueShift),
                 std::clamp(base.saturation * tone.saturationGain + tone.saturationLift, 0.0, 1.0),
                 std::min(base.value * tone.valueGain + tone.valueLift, 1.0)});
}

// The text starts just after an opening bracket, hence the depth of 1. Brackets nested in a
// default, as in "--a, var(--b))", are passed over.
std::size_t FindClosingBracket(std::string_view text) {
  int depth = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  Fail("\"var({}\" is not closed", text);
}

}  // namespace

ColourScope ColourScope::FromPalette(std::string_view table) {
  ColourScope palette;
  for (const auto line : Split(table, '\n')) {
    if (line.empty() || line.starts_with('#') || line == "name,colour") continue;
    const auto cells = Split(line, ',');
    if (cells.size() != 2) Fail("\"{}\" is not name,colour", line);
    palette.Set(cells[0], std::string(cells[1]));
  }
  return palette;
}

void ColourScope::Set(std::string_view name, std::string value) {
  m_values[std::string(name)] = std::move(value);
}

std::string ColourScope::TakeNames(std::string_view style) {
  std::string rest;
  for (const auto declaration : Split(style, ';')) {
    if (declaration.starts_with("--")) {
      const auto sides = Split(declaration.substr(2), ':');
      if (sides.size() != 2) Fail("\"{}\" is not --name:value", declaration);
      // Resolving before setting lets "--a:var(--a-dark)" darken the outer scope's colour, and
      // lets a declaration use names set before it. Stored values are not resolved again when they
      // are looked up.
      Set(sides[0], Resolve(sides[1]));
    } else if (!declaration.empty()) {
      rest.append(declaration).push_back(';');
    }
  }
  return rest;
}

std::string ColourScope::Resolve(std::string_view text) const {
  constexpr std::string_view kOpening = "var(";
  std::string resolved;
  for (auto start = text.find(kOpening); start != text.npos; start = text.find(kOpening)) {
    resolved += text.substr(0, start);
    text.remove_prefix(start + kOpening.size());
    const auto arguments = text.substr(0, FindClosingBracket(text));
    text.remove_prefix(arguments.size() + 1);

    const auto comma = arguments.find(',');
    // Only the first comma separates the default, which may hold commas itself. It is resolved
    // only when the name is not found.
    const auto name = Trim(arguments.substr(0, comma));
    if (const auto value = name.starts_with("--") ? Find(name.substr(2)) : std::nullopt) {
      resolved += *value;
    } else if (comma != arguments.npos) {
      resolved += Resolve(Trim(arguments.substr(comma + 1)));
    } else {
      Fail("unknown colour \"{}\"", name);
    }
  }
  return resolved.append(text);
}

std::optional<std::string> ColourScope::Find(std::string_view name) const {
  // A scope's derived tones come before anything further out: an element that sets "skin" also
  // changes "skin-dark", even if the palette lists that name. The outer scopes are not owned and
  // must outlive this one.
  for (const ColourScope* scope = this; scope; scope = scope->m_outer) {
    if (auto value = scope->FindOwn(name)) return value;
  }
  return std::nullopt;
}

std::optional<std::string> ColourScope::FindOwn(std::string_view name) const {
  // An exact entry wins over a derived tone. Otherwise suffixes come off from the end, so
  // "skin-dark-light" lightens the darkened skin.
  if (const auto found = m_values.find(name); found != m_values.end()) return found->second;
  for (const Tone& tone : kTones) {
    if (!name.ends_with(tone.suffix)) continue;
    if (const auto base = FindOwn(name.substr(0, name.size() - tone.suffix.size()))) {
      return ApplyTone(tone, *base);
    }
  }
  return std::nullopt;
}

}  // namespace tavin::bake
