/*
 * Turns a host program's arguments into calls of its option handlers, then runs the program and
 * maps the outcome to an exit status. RunProgram looks for --help before anything else; otherwise
 * the handlers fill in the caller's settings first and `run` reads them afterwards. A bad option,
 * a throwing handler and a failing `run` all surface as a std::exception, which ends as one log
 * line and EXIT_FAILURE.
 */
#include "hosts/command_line.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

namespace tavin {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

void HandleOptions(const Program& program, const std::vector<std::string_view>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const auto option = program.options.find(arguments[i]);
    if (option == program.options.end()) {
      throw std::runtime_error(engine::Format("unknown option %s (try --help)", arguments[i]));
    }
    // An option in last place has no partner: with `--size` alone, i + 1 is 1, the size of the
    // list, so the element past the end is never read.
    if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
      throw std::runtime_error(engine::Format("%s needs a value", arguments[i]));
    }
    option->second(arguments[i + 1]);
  }
}

}  // namespace

engine::Size ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
  // Without the test for npos, cross + 1 would wrap to 0 and the whole text would be read again as
  // the height, so that "720" passed for 720x720.
  const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw std::runtime_error(engine::Format("\"%s\" is not a size such as 1280x720, with sides from %d to %d",
                                            text, kSmallestSide, kLargestSide));
  }
  return {width, height};
}

OptionHandlers FolderAndSizeOptions(Folders& folders, engine::Size& size) {
  // The handlers keep references, so both arguments must outlive the returned map.
  return {{"--save-dir", [&folders](std::string_view value) { folders.saves = value; }},
          {"--assets", [&folders](std::string_view value) { folders.assets = value; }},
          {"--size", [&size](std::string_view value) { size = ParseSize(value); }}};
}

int RunProgram(const Program& program, int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    std::cout << program.usage;
    return EXIT_SUCCESS;
  }
  try {
    HandleOptions(program, arguments);
    program.run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::Log("%s: %s", program.name, std::string_view(error.what()));
    return EXIT_FAILURE;
  }
}

}  // namespace tavin
