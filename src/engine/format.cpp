#include "engine/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace engine {
namespace {

// The most characters that an integer takes: the digits of the largest unsigned one, or a sign and those of
// the most negative signed one.
constexpr std::size_t kLongestNumber = std::numeric_limits<unsigned long long>::digits10 + 1;

// The conversions that the game's texts use, %d, %i, %u and %s, with no flags, width or precision and at most
// a long or long long size, are written here: a unit's caption is formatted whenever its hit points change, a
// few times in each frame of a battle, and the library's general path takes several times as long. Anything
// else, and arguments that don't match their conversions one for one, are left to the library, so the two
// never differ. As in the library, %u prints a negative number as the unsigned one of the same bits.
std::optional<std::string> FormatPlainly(std::string_view pattern,
                                         std::initializer_list<FormatArgument> arguments) {
  std::string text;
  text.reserve(pattern.size() + kLongestNumber);
  const FormatArgument* argument = arguments.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t percent = std::min(pattern.find('%', at), pattern.size());
    text.append(pattern, at, percent - at);
    if (percent == pattern.size()) break;
    std::size_t conversion = percent + 1;
    if (conversion < pattern.size() && pattern[conversion] == '%') {
      text += '%';
      at = conversion + 1;
      continue;
    }
    // A size, l or ll, changes nothing here: every integer is printed whole.
    while (conversion < percent + 3 && conversion < pattern.size() && pattern[conversion] == 'l') {
      ++conversion;
    }
    if (conversion == pattern.size() || argument == arguments.end()) return std::nullopt;
    const char type = pattern[conversion];
    const bool sized = conversion > percent + 1;
    if (const auto* words = std::get_if<std::string_view>(&argument->value); words && type == 's' && !sized) {
      text += *words;
    } else if (const auto* number = std::get_if<long long>(&argument->value)) {
      std::array<char, kLongestNumber> digits;
      std::to_chars_result written;
      if (type == 'd' || type == 'i') {
        written = std::to_chars(digits.data(), digits.data() + digits.size(), *number);
      } else if (type == 'u') {
        written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                static_cast<unsigned long long>(*number));
      } else {
        return std::nullopt;
      }
      text.append(digits.data(), written.ptr);
    } else {
      return std::nullopt;
    }
    ++argument;
    at = conversion + 1;
  }
  if (argument != arguments.end()) return std::nullopt;
  return text;
}

}  // namespace

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  if (std::optional<std::string> text = FormatPlainly(pattern, arguments)) return std::move(*text);
  // Kept between calls so that its memory is too.
  thread_local fmt::dynamic_format_arg_store<fmt::printf_context> store;
  store.clear();
  for (const FormatArgument& argument : arguments) {
    std::visit([](auto value) { store.push_back(value); }, argument.value);
  }
  return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
}

}  // namespace engine
