/*
 * Parses property lists into atlases, whose frames are cut into textured pieces, and keeps these
 * in maps that answer look-ups by name. Both loaders go through Load, which reads a list on its
 * first request. LoadAtlas then enters the frames in the table that GetFrame searches, while
 * LoadPicture fits its own to the screen and leaves that table alone. Failed look-ups end in
 * Missing, so callers get a usable reference either way. Frames, textures and name keys are handed
 * on by pointer or view, so the containers that own them must not move them.
 */
#include "engine/assets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <span>

#include "engine/director.h"
#include "engine/log.h"

namespace engine {
namespace {

// In a property list's <dict> each value follows its <key>.
pugi::xml_node ValueOf(pugi::xml_node dict, std::string_view key) {
  for (const pugi::xml_node entry : dict.children("key")) {
    if (entry.child_value() == key) return entry.next_sibling();
  }
  return {};
}

// An absent key gives 0, since pugixml lets a null node be asked for its text.
float NumberOf(pugi::xml_node dict, std::string_view key) { return ValueOf(dict, key).text().as_float(); }

// Whole numbers apart by white space.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : m_next(text.data()), m_end(text.data() + text.size()) {}

  // False, and the rest unread, at the end of the text or at anything else.
  template <typename... Numbers>
  bool Read(Numbers&... numbers) {
    return (ReadOne(numbers) && ...);
  }

 private:
  bool ReadOne(int& number) {
    // from_chars doesn't skip white space itself.
    while (m_next != m_end && (*m_next == ' ' || *m_next == '\n' || *m_next == '\t' || *m_next == '\r'))
      ++m_next;
    const auto [end, error] = std::from_chars(m_next, m_end, number);
    if (error != std::errc()) return false;
    m_next = end;
    return true;
  }

  const char* m_next;
  const char* m_end;
};

// docs/art.md describes the entry of a frame. An atlas of several pages names the page of each piece.
std::vector<Piece> ReadPieces(pugi::xml_node entry, Size size, std::span<Texture> pages) {
  const auto number = [&](std::string_view key) { return NumberOf(entry, key); };
  const auto page = [&](int index) {
    // A bad index costs only what lies on that page: a plain frame comes back without pieces, a
    // mosaic loses the one tile.
    return index >= 0 && index < std::ssize(pages) ? &pages[index] : nullptr;
  };
  // Measured from the design's lower left corner, with y upwards. A design 100 wide with margins
  // of 10 left and 20 right is painted from 10, 70 wide.
  const Rect painted{{number("marginLeft"), number("marginBottom")},
                     {size.width - number("marginLeft") - number("marginRight"),
                      size.height - number("marginTop") - number("marginBottom")}};
  const pugi::xml_node tiles = ValueOf(entry, "tiles");
  if (!tiles) {
    // An entry without a page reads as 0, the first page.
    Texture* texture = page(ValueOf(entry, "page").text().as_int());
    if (!texture) return {};
    return {{texture, {number("x"), number("y"), number("width"), number("height")}, painted}};
  }

  // Design units for each unit of the mosaic's own width and height: 200 painted over a painted
  // width of 100 gives 0.5.
  const Vec2 unit{painted.size.width / number("width"), painted.size.height / number("height")};
  const bool paged = pages.size() > 1;
  std::vector<Piece> pieces;
  // A large mosaic has thousands of lines, read as the scene that shows it is built.
  NumberReader numbers(tiles.child_value());
  // A line holds seven numbers, or eight with the page if there are several pages. A line cut
  // short ends the loop, and the tiles before it are kept.
  for (int x, y, width, height, left, top, span, index = 0;
       numbers.Read(x, y, width, height, left, top, span) && (!paged || numbers.Read(index));) {
    Texture* texture = page(index);
    if (!texture) continue;
    const Vec2 corner{x, y};
    const Size extent{width, height};
    // The tile's top counts down from the painted top, but the area starts at its lower edge. With
    // the painted top at 50, a unit of 0.5, top 10 and height 20, it starts at 50 - 30 * 0.5 = 35
    // and is 10 high. Its width comes from span rather than from the width in the texture, so a
    // tile may be stretched sideways.
    pieces.push_back({texture,
                      {corner.x, corner.y, extent.width, extent.height},
                      {{painted.Left() + left * unit.x, painted.Top() - (top + height) * unit.y},
                       {span * unit.x, height * unit.y}}});
  }
  // Tiles never overlap, so their order is free: a page's tiles together are one run of one texture.
  if (paged) std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.texture; });
  return pieces;
}

// Scales the pieces about the frame's origin along with its size, so they keep their places in it:
// 480 by 320 grown to 400 has a factor of 1.25 and becomes 600 by 400.
void GrowToHeight(Frame& frame, float height) {
  const float factor = height / frame.size.height;
  frame.size = {frame.size.width * factor, height};
  for (Piece& piece : frame.pieces) piece.area = Transform{.a = factor, .d = factor}.Apply(piece.area);
}

Assets& RunningAssets() { return Director::Get().GetAssets(); }

}  // namespace

Atlas::Atlas(Assets& assets, const Files& files, std::string_view propertyList) : m_assets(assets) {
  pugi::xml_document document;
  if (!document.load_file(files.AssetPath(propertyList).c_str())) {
    assets.Missing(propertyList);
    return;
  }
  const pugi::xml_node root = document.child("plist").child("dict");
  // A property list writes a boolean as an empty element, so the answer is the element's name, not
  // its text.
  const bool mipmaps = ValueOf(root, "mipmaps").name() == std::string_view("true");
  const auto addPage = [&](const char* file) {
    Texture& page = m_pages.emplace_back();
    page.file = files.AssetPath(file);
    page.mipmaps = mipmaps;
  };
  if (const pugi::xml_node pages = ValueOf(root, "textures")) {
    for (const pugi::xml_node page : pages.children("string")) addPage(page.child_value());
  } else {
    addPage(ValueOf(root, "texture").child_value());
  }

  for (const pugi::xml_node key : ValueOf(root, "frames").children("key")) {
    const pugi::xml_node entry = key.next_sibling();
    const Size size{NumberOf(entry, "designWidth"), NumberOf(entry, "designHeight")};
    std::vector<Piece> pieces = ReadPieces(entry, size, m_pages);
    // A frame without pieces still gets a texture, the first page.
    Texture* texture = pieces.empty() ? &m_pages.front() : pieces.front().texture;
    m_frames[key.child_value()] = {key.child_value(), texture, size, std::move(pieces)};
  }
}

const Frame& Atlas::Get(std::string_view frame) const {
  const auto found = m_frames.find(frame);
  return found != m_frames.end() ? found->second : m_assets.Missing(frame);
}

Atlas& Assets::Load(std::string_view propertyList) {
  // A list that fails to load keeps its empty atlas here, so it isn't read again. Map entries stay
  // where they are as others are added, which keeps the returned reference and the pointers into
  // the atlas valid.
  const auto [entry, isNew] = m_atlases.try_emplace(std::string(propertyList), *this, m_files, propertyList);
  Atlas& atlas = entry->second;
  if (isNew && !atlas.m_frames.empty()) {
    for (const Texture& page : atlas.m_pages) m_textures.push_back(&page);
  }
  return atlas;
}

const Atlas& Assets::LoadAtlas(std::string_view propertyList) {
  // Asked before Load, which adds the entry.
  const bool isNew = !m_atlases.contains(propertyList);
  const Atlas& atlas = Load(propertyList);
  if (isNew) {
    // If two atlases share a name, emplace keeps the frame that was entered first. The table's
    // keys are views of the atlas's own strings.
    for (const auto& [name, frame] : atlas.m_frames) m_frames.emplace(name, &frame);
  }
  return atlas;
}

// The list for "bg5.jpg" is "bg5.jpg.plist", and the frame wanted from it bears the picture's full
// name.
const Frame& Assets::LoadPicture(std::string_view file) {
  Atlas& atlas = Load(std::string(file) + ".plist");
  const Size screen = WinSize();
  for (auto& [name, frame] : atlas.m_frames) {
    const bool isBackdrop = frame.size.width >= screen.width;
    // Changes the stored frame, so references handed out before see the new size. A repeated call
    // finds the height already reached and does nothing.
    if (isBackdrop && frame.size.height < screen.height) GrowToHeight(frame, screen.height);
  }
  return atlas.Get(file);
}

const Frame& Assets::GetFrame(std::string_view name) {
  const auto found = m_frames.find(name);
  return found != m_frames.end() ? *found->second : Missing(name);
}

std::optional<std::filesystem::path> Assets::FindSound(std::string_view file) {
  std::filesystem::path path = m_files.AssetPath(file);
  // Only sounds that were found are remembered, so an absent one is looked for on disk at each
  // request.
  if (!m_sounds.contains(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
      Missing(file);
      return std::nullopt;
    }
    m_sounds.emplace(file);
  }
  return path;
}

std::vector<std::string> Assets::SoundNames() const {
  // A sound's format is told from its content, but its name ends as a sound's does.
  constexpr std::array<std::string_view, 4> kSoundExtensions{".ogg", ".m4a", ".wav", ".mp3"};
  std::vector<std::string> names;
  std::error_code error;
  // A directory that can't be opened gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(m_files.AssetPath(""), error)) {
    if (entry.is_regular_file(error) &&
        std::ranges::count(kSoundExtensions, entry.path().extension().string()) > 0) {
      names.push_back(entry.path().filename());
    }
  }
  std::ranges::sort(names);
  return names;
}

const Frame& Assets::Missing(std::string_view name) {
  static const Frame kEmptyFrame;
  // m_logged is never emptied, unlike m_missing: after TakeMissing a name can be reported again
  // but isn't logged again.
  if (m_logged.emplace(name).second) Log("Missing asset \"%s\"", name);
  m_missing.emplace(name);
  return kEmptyFrame;
}

std::vector<std::string> Assets::TakeMissing() {
  std::vector<std::string> names(m_missing.begin(), m_missing.end());
  m_missing.clear();
  return names;
}

const Atlas& LoadAtlas(std::string_view propertyList) { return RunningAssets().LoadAtlas(propertyList); }

const Frame& LoadPicture(std::string_view file) { return RunningAssets().LoadPicture(file); }

const Frame& GetFrame(std::string_view name) { return RunningAssets().GetFrame(name); }

FrameList NumberedFrames(std::string_view prefix, int count) {
  FrameList frames;
  for (int number = 1; number <= count; ++number) {
    // A missing picture adds the empty frame, so the list still has count entries and number n
    // stays at index n - 1.
    frames.push_back(&GetFrame(Format("%s%d%s", prefix, number, ".png")));
  }
  return frames;
}

}  // namespace engine
