// tavin-bake: turns the sources under assets/ into the files that the game loads.
#include <algorithm>
#include <iostream>
#include <span>

#include "bake.h"
#include "support.h"

namespace tavin::bake {
namespace {

constexpr std::string_view kUsage = R"(usage: tavin-bake [--source DIR] [--out DIR] [--sheets DIR] [options]

  --source DIR    the folder that holds art/, sound/ and tables/ (default: assets)
  --out DIR       bake whatever has changed into DIR
  --only ATLAS    just this atlas, or "pictures"; may be repeated
  --fonts DIR     the folder that holds the Nanum fonts
  --sheets DIR    write labelled contact sheets, DIR/<ATLAS>-<page>.png
  --filter REGEX  sheets show only the frames whose name or source path matches
  --zoom N        sheets show frames at N times their baked size (default: 1)
)";

// Reads the arguments in pairs. A repeated option replaces its earlier value, except --only, which
// adds to the list.
Options ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  options.fonts = TAVIN_FONT_DIR;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    // With three arguments, i reaches 2 and 2 + 1 equals the size, so the lone last name is
    // reported before arguments[3] could be read.
    if (i + 1 == arguments.size()) Fail("{} needs a value\n{}", name, kUsage);
    const std::string_view value = arguments[i + 1];
    if (name == "--source") {
      options.source = value;
    } else if (name == "--out") {
      options.out = value;
    } else if (name == "--only") {
      options.only.emplace_back(value);
    } else if (name == "--fonts") {
      options.fonts = value;
    } else if (name == "--sheets") {
      options.sheets = value;
    } else if (name == "--filter") {
      options.filter = value;
    } else if (name == "--zoom") {
      // Text that is not a number becomes 0 and so meets the same error as a zoom of zero.
      options.zoom = ParseNumber(value).value_or(0);
      if (options.zoom <= 0) Fail("--zoom needs a number above zero");
    } else {
      Fail("unknown option {}\n{}", name, kUsage);
    }
  }
  if (options.out.empty() && options.sheets.empty()) Fail("give --out or --sheets\n{}", kUsage);
  return options;
}

void Run(std::span<const std::string_view> arguments) {
  // Looked for before any parsing, so --help works anywhere on the line, even beside a mistake.
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    std::cout << kUsage;
    return;
  }
  Options options = ParseOptions(arguments);
  // Any change to the baker may change what it writes, so its own bytes are its version.
  options.bakerVersion = std::to_string(std::hash<std::string>{}(ReadFile("/proc/self/exe")));
  if (!options.out.empty()) Bake(options, std::cout);
  if (!options.sheets.empty()) WriteSheets(options, std::cout);
}

}  // namespace
}  // namespace tavin::bake

int main(int argc, char** argv) {
  try {
    // Skips argv[0], the program's own name. The views point into argv, and the temporary vector
    // lives until Run returns.
    tavin::bake::Run(std::vector<std::string_view>(argv + 1, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    // Any standard exception from parsing, baking or drawing sheets ends here as one message and
    // exit code 1.
    std::cerr << "tavin-bake: " << error.what() << '\n';
    return 1;
  }
}
