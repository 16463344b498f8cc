// Type-safe printf formatting: any integer suits %d or %llu, and any string suits %s.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// Erases the argument types, which keeps the formatting library out of every other file.
struct FormatArgument {
  template <typename T>
  requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
      : value(static_cast<long long>(number)) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string_view text) : value(text) {}

  std::variant<long long, double, std::string_view> value;
};

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatArguments(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
