#include "art/catalogue.h"

#include <algorithm>
#include <cstring>

#include "art/recipe_table.h"
#include "support.h"

namespace tavin::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartsFolder = "parts";

std::string FrameNameOf(const fs::path& drawing) {
  const fs::path stem = drawing.stem();
  return stem.string() + (stem.extension() == ".jpg" || stem.extension() == ".png" ? "" : ".png");
}

}  // namespace

Catalogue::Catalogue(fs::path artFolder) : m_artFolder(std::move(artFolder)) {
  const fs::path palette = m_artFolder / "palette.csv";
  m_palette = Within(palette.string(), [&] { return ColourScope::FromPalette(ReadFile(palette)); });
  for (const auto& file : FilesBelow(m_artFolder / kPartsFolder, ".svg")) {
    m_parts.Add(file.string(), ReadFile(file));
  }
}

std::vector<std::string> Catalogue::Folders() const {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(m_artFolder)) {
    const std::string name = entry.path().filename();
    if (entry.is_directory() && name != kPartsFolder) folders.push_back(name);
  }
  std::ranges::sort(folders);
  return folders;
}

std::vector<Frame> Catalogue::ReadFrames(const std::string& folder) const {
  std::vector<Recipe> sources;
  for (const auto& file : FilesBelow(m_artFolder / folder, ".svg")) {
    sources.push_back({FrameNameOf(file), file.string(), ReadFile(file)});
  }
  for (const auto& file : FilesBelow(m_artFolder / folder, ".csv")) {
    std::ranges::move(ParseRecipeTable(file.string(), ReadFile(file)), std::back_inserter(sources));
  }

  std::ranges::stable_sort(sources, [](const Recipe& a, const Recipe& b) {
    return strverscmp(a.frame.c_str(), b.frame.c_str()) < 0;
  });
  if (const auto twin = std::ranges::adjacent_find(sources, {}, &Recipe::frame); twin != sources.end()) {
    Fail("{}: the frame \"{}\" is already drawn by {}", std::next(twin)->origin, twin->frame, twin->origin);
  }

  std::vector<Frame> frames(sources.size());
  ParallelFor(sources.size(), [&](std::size_t i) {
    const Recipe& source = sources[i];
    frames[i] = {source.frame, source.origin, Flatten({source.origin, source.svg}, m_parts, m_palette), {}};
  });
  return frames;
}

}  // namespace tavin::bake
