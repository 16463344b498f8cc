// Reads the options of a host program, and turns its failures into one line and an exit status.
#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "app/application.h"
#include "engine/geometry.h"

namespace tavin {

// All of `text` as a number, or nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// "1280x720". Throws std::runtime_error.
engine::Size ParseSize(std::string_view text);

// Every option takes one value; its handler may throw.
using OptionHandlers = std::map<std::string_view, std::function<void(std::string_view value)>>;

struct Program {
  std::string_view name;
  std::string_view usage;
  OptionHandlers options;
  std::function<void()> run;
};

// --save-dir, --assets and --size, which every program that runs the game from its folders takes.
OptionHandlers FolderAndSizeOptions(Folders& folders, engine::Size& size);

// Answers --help, or handles the options and runs the program. Returns the exit status.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace tavin
