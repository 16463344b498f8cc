#include "art/atlas.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <numeric>
#include <sstream>

#include "art/cutting.h"
#include "art/packer.h"
#include "support.h"

namespace tavin::bake {
namespace {

// Atlases whose frames are often shown far smaller than they are baked.
constexpr std::array<std::string_view, 2> kMipmappedAtlases{"OBJ_LIST", "FieldMob114"};

// A large atlas that a scene opens only now and then, and that the player then leafs through, is baked as
// several pages, so that its first frame waits only for what it shows first. Each group of frames, in the
// order of first use, gets pages of its own holding the tiles that no earlier group holds; frames that no
// group names come last.
struct PagedAtlas {
  std::string_view name;
  std::vector<std::vector<std::string_view>> groups;
  // Past this many pixels a group is shared among pages; none for an atlas whose frames are drawn together
  // once they are all in, so that they stay one run.
  std::size_t largestPage = kLargestPage;
};
const std::array kPagedAtlases{
    // The story opens on its first text and the page turner; the tutorial on its first page and buttons.
    PagedAtlas{"Prologue",
               {{"prologue_text1.png", "Left_a.png", "Left_b.png"},
                {"1p.png", "Start_half.png", "Start_one.png", "left_one.png", "left_half.png",
                 "right_half.png", "right_one.png"},
                {"prologue_text2.png"},
                {"2p.png"},
                {"3p.png"},
                {"4p.png"},
                {"5p.png"},
                {"6p.png"},
                {"7p.png"},
                {"8p.png"},
                {"9p.png"},
                {"10p.png"},
                {"11p.png"}}},
    // The launch's first picture is the loading screen's logo, which waits for nothing else; the town's
    // icons follow on a page of their own while the logo shows.
    PagedAtlas{"PLANET_ICON", {{"11p.png"}}, std::numeric_limits<std::size_t>::max()},
};

// A frame's cell is a multiple of its padding, so with 4 the first two mipmap levels never mix neighbours.
constexpr int kPadding = 1;
constexpr int kMipmapPadding = 4;

// A frame of this many pixels is stored as tiles, so that its clear and repeated parts cost nothing.
// Mipmaps would mix a tile with the strangers beside it, so those atlases keep their frames whole.
constexpr std::size_t kSmallestMosaic = 60'000;

// Where a cell lies.
struct Place {
  std::size_t page = 0;
  Box box;
};

// The images that a texture is packed from, each held once, numbered in the order they are first added.
class Cells {
 public:
  std::size_t Add(Image image) {
    std::string bytes(reinterpret_cast<const char*>(image.pixels.data()),
                      image.pixels.size() * sizeof(Pixel));
    const auto [known, isNew] = m_indices.try_emplace({image.width, std::move(bytes)}, m_images.size());
    if (isNew) m_images.push_back(std::move(image));
    return known->second;
  }

  std::size_t Count() const { return m_images.size(); }
  std::size_t Pixels(std::size_t cell) const { return m_images[cell].pixels.size(); }

  // Packs the cells from `first` up to `end` as the page `page`, and notes where each went.
  Image Paint(std::size_t page, std::size_t first, std::size_t end, std::vector<Place>& places) const {
    std::vector<Box> boxes;
    for (std::size_t i = first; i < end; ++i) boxes.push_back({0, 0, m_images[i].width, m_images[i].height});
    const Packing packing = Pack(boxes, kMaxTextureSide);
    Image texture{packing.width, packing.height};
    for (std::size_t i = first; i < end; ++i) {
      const Box& box = packing.boxes[i - first];
      for (int y = 0; y < box.height; ++y)
        std::copy_n(&m_images[i].At(0, y), box.width, &texture.At(box.x, box.y + y));
      places[i] = {page, box};
    }
    return texture;
  }

 private:
  std::vector<Image> m_images;
  std::map<std::pair<int, std::string>, std::size_t> m_indices;
};

// How a frame is stored: whole in one cell, or as tiles.
struct Storage {
  struct StoredTile {
    std::size_t cell;
    Box place;
  };

  Box kept;  // The part of the image that trimming left.
  std::size_t cell = 0;
  int padding = 0;
  std::vector<StoredTile> tiles = {};
};

Storage Store(const Image& whole, bool mipmaps, Cells& cells) {
  Storage storage{.kept = VisibleBox(whole), .padding = mipmaps ? kMipmapPadding : kPadding};
  const Image image = Window(whole, storage.kept);
  if (!mipmaps && image.pixels.size() >= kSmallestMosaic) {
    for (Tile& tile : CutIntoTiles(image))
      storage.tiles.push_back({cells.Add(std::move(tile.cell)), tile.place});
  } else {
    const int padding = storage.padding;
    const auto padded = [&](int side) { return (side + padding - 1) / padding * padding + 2 * padding; };
    storage.cell = cells.Add(Window(image, {-padding, -padding, padded(image.width), padded(image.height)}));
  }
  return storage;
}

std::string TileList(const Storage& storage, std::span<const Place> places, bool paged) {
  std::string list;
  for (const auto& [index, place] : storage.tiles) {
    const auto& [page, cell] = places[index];
    list += fmt::format("\n{} {} {} {} {} {} {}", cell.x + kTileBorder, cell.y + kTileBorder,
                        cell.width - 2 * kTileBorder, place.height, place.x, place.y, place.width);
    if (paged) list += fmt::format(" {}", page);
  }
  return list;
}

pugi::xml_node AddEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void Describe(const Frame& frame, const Storage& storage, std::span<const Place> places, bool paged,
              pugi::xml_node entry) {
  const Box& kept = storage.kept;
  if (storage.tiles.empty()) {
    const auto& [page, cell] = places[storage.cell];
    AddEntry(entry, "x", "integer").text() = cell.x + storage.padding;
    AddEntry(entry, "y", "integer").text() = cell.y + storage.padding;
    if (page > 0) AddEntry(entry, "page", "integer").text() = page;
  } else {
    AddEntry(entry, "tiles", "string").text() = TileList(storage, places, paged).c_str();
  }
  AddEntry(entry, "width", "integer").text() = kept.width;
  AddEntry(entry, "height", "integer").text() = kept.height;

  const auto addLength = [&](const char* key, double units) {
    if (units > 0) AddEntry(entry, key, "real").text() = fmt::format("{:g}", units).c_str();
  };
  const double across = frame.drawing.width / frame.image.width;
  const double down = frame.drawing.height / frame.image.height;
  addLength("designWidth", frame.drawing.width);
  addLength("designHeight", frame.drawing.height);
  addLength("marginLeft", kept.x * across);
  addLength("marginRight", (frame.image.width - kept.Right()) * across);
  addLength("marginTop", kept.y * down);
  addLength("marginBottom", (frame.image.height - kept.Bottom()) * down);
}

std::string PropertyList(std::span<const Atlas::Page> pages, bool mipmaps, std::span<const Frame> frames,
                         std::span<const Storage> storages, std::span<const Place> places) {
  pugi::xml_document document;
  auto plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const auto root = plist.append_child("dict");
  const bool paged = pages.size() > 1;
  if (paged) {
    auto files = AddEntry(root, "textures", "array");
    for (const Atlas::Page& page : pages) files.append_child("string").text() = page.file.c_str();
  } else {
    AddEntry(root, "texture", "string").text() = pages.front().file.c_str();
  }
  AddEntry(root, "mipmaps", mipmaps ? "true" : "false");
  const auto list = AddEntry(root, "frames", "dict");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Describe(frames[i], storages[i], places, paged, AddEntry(list, frames[i].name, "dict"));
  }
  std::ostringstream text;
  document.save(text, " ");
  return std::move(text).str();
}

// The indices of `frames` in groups of first use: one group for a whole atlas, unless it is baked in pages.
std::vector<std::vector<std::size_t>> GroupsOfFirstUse(const PagedAtlas* paged,
                                                       std::span<const Frame> frames) {
  std::vector<std::size_t> rest(frames.size());
  std::iota(rest.begin(), rest.end(), 0);
  if (!paged) return {rest};

  std::vector<std::vector<std::size_t>> groups;
  for (const auto& names : paged->groups) {
    auto& group = groups.emplace_back();
    for (const std::string_view frame : names) {
      const auto named = std::ranges::find(rest, frame, [&](std::size_t i) { return frames[i].name; });
      if (named == rest.end()) continue;
      group.push_back(*named);
      rest.erase(named);
    }
  }
  groups.push_back(std::move(rest));
  return groups;
}

}  // namespace

Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames,
                 std::optional<std::size_t> largestPageAsked) {
  const bool mipmaps = std::ranges::find(kMipmappedAtlases, name) != kMipmappedAtlases.end();
  const auto found = std::ranges::find(kPagedAtlases, name, &PagedAtlas::name);
  const PagedAtlas* paged = found != kPagedAtlases.end() ? &*found : nullptr;
  const std::size_t largestPage =
      paged ? largestPageAsked.value_or(paged->largestPage) : std::numeric_limits<std::size_t>::max();
  Cells cells;
  std::vector<Storage> storages(frames.size());
  // The cells that each group adds, from the cell after the last group's up to this one.
  std::vector<std::size_t> groupEnds;
  for (const auto& group : GroupsOfFirstUse(paged, frames)) {
    for (const std::size_t i : group) storages[i] = Store(frames[i].image, mipmaps, cells);
    groupEnds.push_back(cells.Count());
  }

  // A group larger than a page is shared evenly among as few pages as it needs, which decode side by side.
  std::vector<std::size_t> pageEnds;
  for (std::size_t first = 0; const std::size_t end : groupEnds) {
    std::size_t pixels = 0;
    for (std::size_t i = first; i < end; ++i) pixels += cells.Pixels(i);
    const std::size_t cuts = pixels > 0 ? (pixels - 1) / largestPage : 0;
    const std::size_t share = pixels / (cuts + 1);
    for (std::size_t onPage = 0, cut = 0, i = first; i < end; ++i) {
      // Pages are cut between cells, at the one that goes over the page's share by more than half itself.
      if (cut < cuts && onPage > 0 && onPage + cells.Pixels(i) / 2 > share) {
        pageEnds.push_back(i);
        onPage = 0;
        ++cut;
      }
      onPage += cells.Pixels(i);
    }
    if (end > first) pageEnds.push_back(end);
    first = end;
  }
  if (pageEnds.empty()) pageEnds.push_back(0);

  std::vector<Place> places(cells.Count());
  std::vector<Atlas::Page> pages;
  for (std::size_t first = 0; const std::size_t end : pageEnds) {
    const std::string file =
        pageEnds.size() == 1 ? name + ".png" : fmt::format("{}-{}.png", name, pages.size() + 1);
    pages.push_back({file, cells.Paint(pages.size(), first, end, places)});
    first = end;
  }
  std::string list = PropertyList(pages, mipmaps, frames, storages, places);
  return {std::move(pages), std::move(list)};
}

Atlas BuildPicture(const Frame& frame) {
  const Storage storage{VisibleBox(frame.image)};
  const Place place{0, {0, 0, storage.kept.width, storage.kept.height}};
  std::vector<Atlas::Page> pages{{frame.name, Window(frame.image, storage.kept)}};
  std::string list = PropertyList(pages, false, {&frame, 1}, {&storage, 1}, {&place, 1});
  return {std::move(pages), std::move(list)};
}

}  // namespace tavin::bake
