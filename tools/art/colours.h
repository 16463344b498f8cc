// Named colours: the palette, the names that drawings set on top of it, and their tones.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavin::bake {

// The names set by one element. Whatever it does not set comes from the scope around it.
class ColourScope {
 public:
  explicit ColourScope(const ColourScope* outer = nullptr) : m_outer(outer) {}

  // The outermost scope, from the text of a `name,colour` table.
  static ColourScope FromPalette(std::string_view table);

  void Set(std::string_view name, std::string value);

  // Sets each `--name:value` of a style attribute in turn, and returns the other declarations.
  std::string TakeNames(std::string_view style);

  // Replaces every `var(--name)` and `var(--name, default)`. Fails on an unknown name.
  std::string Resolve(std::string_view text) const;

 private:
  std::optional<std::string> Find(std::string_view name) const;
  std::optional<std::string> FindOwn(std::string_view name) const;

  const ColourScope* m_outer;
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace tavin::bake
