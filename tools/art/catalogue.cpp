/*
 * Loads the drawing sources once, then flattens a folder's worth on request. The constructor reads
 * the palette and shared parts, then registers the drawings of the other subfolders with the part
 * library and keeps pointers to them. ReadFrames follows those pointers later and leaves each
 * frame's image empty.
 */
#include "art/catalogue.h"

#include <algorithm>
#include <cstring>

#include "art/recipe_table.h"
#include "support.h"

namespace tavin::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPartsFolder = "parts";

// A .jpg or .png before the last extension is kept as the frame's own: "a.jpg.svg" gives "a.jpg",
// while "a.svg" gives "a.png".
std::string FrameNameOf(const fs::path& drawing) {
  const fs::path stem = drawing.stem();
  return stem.string() + (stem.extension() == ".jpg" || stem.extension() == ".png" ? "" : ".png");
}

// The drawings and recipes below `folder`, in the natural order of their frames' names.
std::vector<Recipe> ReadSources(const fs::path& folder) {
  std::vector<Recipe> sources;
  for (const auto& file : FilesBelow(folder, ".svg")) {
    sources.push_back({FrameNameOf(file), file.string(), ReadFile(file)});
  }
  for (const auto& file : FilesBelow(folder, ".csv")) {
    std::ranges::move(ParseRecipeTable(file.string(), ReadFile(file)), std::back_inserter(sources));
  }

  // Sorting puts equal names side by side, which the search for twins below relies on.
  std::ranges::stable_sort(sources, [](const Recipe& a, const Recipe& b) {
    return strverscmp(a.frame.c_str(), b.frame.c_str()) < 0;
  });
  if (const auto twin = std::ranges::adjacent_find(sources, {}, &Recipe::frame); twin != sources.end()) {
    Fail("{}: the frame \"{}\" is already drawn by {}", std::next(twin)->origin, twin->frame, twin->origin);
  }
  return sources;
}

}  // namespace

Catalogue::Catalogue(const fs::path& artFolder) {
  const fs::path palette = artFolder / "palette.csv";
  m_palette = Within(palette.string(), [&] { return ColourScope::FromPalette(ReadFile(palette)); });
  for (const auto& file : FilesBelow(artFolder / kPartsFolder, ".svg")) {
    m_parts.Add(file.string(), ReadFile(file));
  }
  for (const auto& entry : fs::directory_iterator(artFolder)) {
    const std::string folder = entry.path().filename();
    if (!entry.is_directory() || folder == kPartsFolder) continue;
    auto& drawings = m_folders[folder];
    for (const auto& [frame, origin, svg] : ReadSources(entry.path())) {
      // The folder in the key keeps equal frame names of two folders apart. Only the address is
      // stored, so the source must not move when later drawings are added.
      drawings.push_back({frame, &m_parts.AddDrawing(folder + "/" + frame, origin, svg)});
    }
  }
}

std::vector<std::string> Catalogue::Folders() const {
  std::vector<std::string> folders;
  for (const auto& [name, drawings] : m_folders) folders.push_back(name);
  return folders;
}

std::vector<Frame> Catalogue::ReadFrames(const std::string& folder) const {
  const auto& drawings = m_folders.at(folder);
  std::vector<Frame> frames(drawings.size());
  // Each task fills its own slot, so the order holds without a lock. The parts and palette are
  // shared between tasks, so Flatten must only read them.
  ParallelFor(drawings.size(), [&](std::size_t i) {
    const auto& [name, source] = drawings[i];
    frames[i] = {name, source->Origin(), Flatten(*source, m_parts, m_palette), {}};
  });
  return frames;
}

}  // namespace tavin::bake
