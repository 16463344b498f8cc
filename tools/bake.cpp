#include "bake.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <pugixml.hpp>
#include <regex>

#include "art/atlas.h"
#include "art/catalogue.h"
#include "art/contact_sheet.h"
#include "art/rasterize.h"
#include "ledger.h"
#include "sound/sound_baker.h"
#include "support.h"

namespace tavin::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kFonts{"NanumSquareRoundB.ttf", "NanumGothic.ttf"};

// The game finds most frames by name in whichever atlas holds them, so two atlases may share a name only for
// one picture. These two names stand for a different picture in each of two atlases, and the game asks each
// atlas for its own: the logo and the last tutorial page, the popup's cover and the ending's speech window.
constexpr std::array<std::string_view, 2> kNamesAskedOfTheirAtlas{"11p.png", "button_a.png"};

// An atlas or a picture file.
struct Texture {
  std::string name;
  bool isPicture;
  std::vector<Frame> frames;

  std::string ListFile() const { return name + ".plist"; }
};

// The pictures that a baked property list names, one or several pages.
std::vector<std::string> ImagesOf(const fs::path& list) {
  pugi::xml_document document;
  if (!document.load_file(list.c_str())) return {};
  std::vector<std::string> files;
  for (const auto entry : document.select_nodes("/plist/dict/key[.='texture' or .='textures']")) {
    const pugi::xml_node value = entry.node().next_sibling();
    if (value.name() == std::string_view("string")) files.emplace_back(value.child_value());
    for (const pugi::xml_node page : value.children("string")) files.emplace_back(page.child_value());
  }
  return files;
}

Fingerprint FingerprintOf(const Options& options, std::string_view content) {
  return std::hash<std::string>{}(options.bakerVersion + std::string(content));
}

// Flattened drawings hold all that they use and nothing else, so editing a part or a palette colour
// touches only the textures that show it.
Fingerprint FingerprintOf(const Options& options, const Texture& texture) {
  std::string content;
  for (const Frame& frame : texture.frames) content.append(frame.name).append(frame.drawing.svg);
  return FingerprintOf(options, content);
}

std::vector<std::string> ChosenFolders(const Catalogue& catalogue, const Options& options) {
  const auto all = catalogue.Folders();
  for (const auto& folder : options.only) {
    if (std::ranges::find(all, folder) == all.end()) Fail("there is no atlas \"{}\"", folder);
  }
  return options.only.empty() ? all : options.only;
}

std::vector<Texture> ReadTextures(const Options& options) {
  const Catalogue catalogue(options.source / "art");
  std::vector<Texture> textures;
  for (const auto& folder : ChosenFolders(catalogue, options)) {
    auto frames = catalogue.ReadFrames(folder);
    if (folder == kPicturesFolder) {
      for (const Frame& frame : frames) textures.push_back({frame.name, true, {frame}});
    } else if (!frames.empty()) {
      textures.push_back({folder, false, std::move(frames)});
    }
  }
  return textures;
}

void CheckOneNameOnePicture(std::span<const Texture> textures) {
  std::map<std::string_view, const Frame*> firstOfName;
  for (const Texture& texture : textures) {
    if (texture.isPicture) continue;
    for (const Frame& frame : texture.frames) {
      const auto [first, isNew] = firstOfName.try_emplace(frame.name, &frame);
      if (isNew || std::ranges::find(kNamesAskedOfTheirAtlas, frame.name) != kNamesAskedOfTheirAtlas.end()) {
        continue;
      }
      const FlatDrawing& known = first->second->drawing;
      const FlatDrawing& drawing = frame.drawing;
      if (drawing.svg != known.svg || drawing.width != known.width || drawing.height != known.height ||
          drawing.density != known.density) {
        Fail("{}: the frame \"{}\" is another picture in {}", frame.origin, frame.name,
             first->second->origin);
      }
    }
  }
}

void RasterizeFrame(Frame& frame) {
  frame.image = Within(frame.origin, [&] { return Rasterize(frame.drawing); });
}

void RasterizeAll(std::vector<Texture>& textures) {
  std::vector<Frame*> frames;
  for (Texture& texture : textures) {
    for (Frame& frame : texture.frames) frames.push_back(&frame);
  }
  // Largest first, so that no core is left alone with a backdrop at the end.
  std::ranges::sort(frames, std::greater{}, [](const Frame* frame) {
    return frame->drawing.width * frame->drawing.height * frame->drawing.density * frame->drawing.density;
  });
  ParallelFor(frames.size(), [&](std::size_t i) { RasterizeFrame(*frames[i]); });
}

// Returns a line for the report.
std::string WriteTexture(const Options& options, const Texture& texture, Ledger& ledger) {
  const Atlas atlas = Within(texture.name, [&] {
    return texture.isPicture ? BuildPicture(texture.frames.front())
                             : BuildAtlas(texture.name, texture.frames);
  });
  const Fingerprint inputs = FingerprintOf(options, texture);
  std::size_t pixels = 0;
  for (const auto& [file, image] : atlas.pages) {
    SaveImage(image, options.out / file);
    ledger.Record(file, inputs);
    pixels += image.pixels.size();
  }
  WriteFile(options.out / texture.ListFile(), atlas.propertyList);
  ledger.Record(texture.ListFile(), inputs);
  const Image& first = atlas.pages.front().image;
  return fmt::format("{:<22}{:>4} frames {:>5} x {:<5}{:6.2f} megapixels{}\n", texture.name,
                     texture.frames.size(), first.width, first.height, pixels / 1e6,
                     atlas.pages.size() > 1 ? fmt::format(" on {} pages", atlas.pages.size()) : "");
}

void BakeArt(const Options& options, Ledger& ledger, std::ostream& report) {
  auto textures = ReadTextures(options);
  CheckOneNameOnePicture(textures);
  std::erase_if(textures, [&](const Texture& texture) {
    const Fingerprint inputs = FingerprintOf(options, texture);
    if (!ledger.IsCurrent(texture.ListFile(), inputs)) return false;
    const auto images = ImagesOf(options.out / texture.ListFile());
    // Each is asked about, so that none of a current texture's pages passes for stale.
    return !images.empty() && std::ranges::count_if(images, [&](const std::string& image) {
                                return ledger.IsCurrent(image, inputs);
                              }) == std::ssize(images);
  });
  RasterizeAll(textures);
  std::vector<std::string> lines(textures.size());
  ParallelFor(textures.size(), [&](std::size_t i) { lines[i] = WriteTexture(options, textures[i], ledger); });
  for (const auto& line : lines) report << line;
}

void BakeSounds(const Options& options, Ledger& ledger) {
  const auto recipes = FilesBelow(options.source / "sound", ".sound");
  ParallelFor(recipes.size(), [&](std::size_t i) {
    const std::string file = recipes[i].stem();
    const Fingerprint inputs = FingerprintOf(options, ReadFile(recipes[i]));
    if (ledger.IsCurrent(file, inputs)) return;
    BakeSound(recipes[i], options.out / file);
    ledger.Record(file, inputs);
  });
}

void CopyTablesAndFonts(const Options& options, Ledger& ledger) {
  auto files = FilesBelow(options.source / "tables", ".csv");
  for (const auto font : kFonts) files.push_back(options.fonts / font);
  for (const fs::path& file : files) {
    const std::string content = ReadFile(file);
    const Fingerprint inputs = FingerprintOf(options, content);
    if (ledger.IsCurrent(file.filename(), inputs)) continue;
    WriteFile(options.out / file.filename(), content);
    ledger.Record(file.filename(), inputs);
  }
}

}  // namespace

void Bake(const Options& options, std::ostream& report) {
  Ledger ledger(options.out);
  if (!options.only.empty()) {
    BakeArt(options, ledger, report);
    return;
  }
  // The music is one long job for one core, so it starts first and runs beside the art.
  auto sounds = std::async(std::launch::async, [&] { BakeSounds(options, ledger); });
  BakeArt(options, ledger, report);
  CopyTablesAndFonts(options, ledger);
  sounds.get();
  ledger.RemoveUnwanted();
}

void WriteSheets(const Options& options, std::ostream& report) {
  const Catalogue catalogue(options.source / "art");
  const std::regex filter(options.filter);
  for (const auto& folder : ChosenFolders(catalogue, options)) {
    auto frames = catalogue.ReadFrames(folder);
    std::erase_if(frames, [&](const Frame& frame) {
      return !std::regex_search(frame.name, filter) && !std::regex_search(frame.origin, filter);
    });
    if (frames.empty()) continue;
    ParallelFor(frames.size(), [&](std::size_t i) { RasterizeFrame(frames[i]); });
    const int pages = WriteContactSheets(options.sheets, folder, frames, options.zoom);
    report << fmt::format("{}-N.png: {} frames on {} page(s)\n", (options.sheets / folder).string(),
                          frames.size(), pages);
  }
}

}  // namespace tavin::bake
