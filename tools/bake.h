// The two things the baker does: fill the game's asset folder, and write contact sheets of the art.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tavin::bake {

struct Options {
  std::filesystem::path source = "assets";
  std::filesystem::path fonts;
  std::filesystem::path out;
  std::vector<std::string> only;  // Folders of the art; none means all assets.
  std::string bakerVersion;       // Whatever another version baked is redone.

  std::filesystem::path sheets;
  std::string filter;  // A regular expression, sought in each frame's name and source path.
  double zoom = 1;
};

// Brings `options.out` up to date, and reports each texture that it writes.
void Bake(const Options& options, std::ostream& report);

// Writes contact sheets to `options.sheets`.
void WriteSheets(const Options& options, std::ostream& report);

}  // namespace tavin::bake
