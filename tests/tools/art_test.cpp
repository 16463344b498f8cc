// From SVG and recipes to pixels and atlases.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "art/atlas.h"
#include "art/packer.h"
#include "art/rasterize.h"
#include "art/recipe_table.h"

namespace tavin::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
// What a pixel equals where nothing was drawn.
constexpr Pixel kClear{};

// Parts for the cases below. "dot" falls back to the palette's blue where no --main is set, while
// "wash" has no fallback and so fails without one. "second" covers just the second pixel of a
// strip, and "loop" uses itself.
constexpr std::string_view kLibrary = R"svg(<svg><defs>
  <rect id="dot" width="1" height="1" fill="var(--main, var(--blue))"/>
  <linearGradient id="wash"><stop stop-color="var(--main)"/></linearGradient>
  <rect id="washed" width="1" height="1" fill="url(#wash)"/>
  <clipPath id="second"><use href="#dot" x="1"/></clipPath>
  <g id="loop"><use href="#loop"/></g>
</defs></svg>)svg";

// Takes a drawing the whole way from SVG text through Flatten to pixels, with the library, one
// other frame and a palette at hand. The flag's rectangle is eleven times as wide as its view box,
// so that it would spill over its neighbours if it were not cut at the frame's edges.
Frame Draw(std::string_view svg) {
  PartLibrary parts;
  parts.Add("library.svg", kLibrary);
  parts.AddDrawing("TOWN/flag.png", "flag.svg", R"(<svg width="1" height="1" viewBox="0 0 9 9">
                                                     <rect width="99" height="9" fill="#0f0"/></svg>)");
  const auto palette = ColourScope::FromPalette("name,colour\nred,#f00\ngreen,#0f0\nblue,#00f\n");
  const FlatDrawing drawing = Flatten({"drawing.svg", svg}, parts, palette);
  return {"frame.png", "drawing.svg", drawing, Rasterize(drawing)};
}

// One unit is one pixel here, so the expected vectors read as the strip from left to right.
Image DrawStrip(const std::string& content) {
  return Draw(R"(<svg width="3" height="1">)" + content + "</svg>").image;
}

// A recipe is turned into SVG first and then drawn like any other drawing, so both kinds share the
// same palette and parts.
Image DrawRecipe(std::string_view row) { return Draw(ParseRecipeTable("table.csv", row).at(0).svg).image; }

using Numbers = std::map<std::string, double>;

// Reads the dictionary that follows the frame's key in the property list. A value that is not a
// number reads as 0, and a frame that is not listed gives an empty map.
Numbers Entry(const Atlas& atlas, const std::string& frame) {
  pugi::xml_document list;
  list.load_string(atlas.propertyList.c_str());
  Numbers numbers;
  const auto entry = list.select_node(("//key[.='" + frame + "']").c_str()).node().next_sibling();
  for (const auto key : entry.children("key"))
    numbers[key.child_value()] = key.next_sibling().text().as_double();
  return numbers;
}

TEST(Art, EachUseOfAPartOrGradientTakesTheColoursAroundIt) {
  // The first dot takes red from the group, the second overrides it on itself, and the third
  // stands outside the group and falls back to blue.
  EXPECT_EQ(DrawStrip(R"svg(<g style="--main:var(--red)"><use href="#dot"/>
                              <use href="#dot" x="1" style="--main:#0f0"/></g>
                            <use href="#dot" x="2"/>)svg")
                .pixels,
            (std::vector{kRed, kGreen, kBlue}));
  // Both uses share one gradient, so its colour has to be worked out per use and not once for the
  // library. The pixel between them stays clear.
  EXPECT_EQ(DrawStrip(R"(<use href="#washed" style="--main:#f00"/>
                         <use href="#washed" x="2" style="--main:#0f0"/>)")
                .pixels,
            (std::vector{kRed, kClear, kGreen}));
}

TEST(Art, APartCanShapeAClip) {
  // The clip is the dot moved to x 1. Just its shape counts, so the blue that the dot would have
  // does not show.
  EXPECT_EQ(DrawStrip(R"svg(<rect width="3" height="1" fill="#f00" clip-path="url(#second)"/>)svg").pixels,
            (std::vector{kClear, kRed, kClear}));
}

TEST(Art, AnotherFrameIsDrawnCentredAndWithinItsOwnEdges) {
  // Centred on 1.5, the frame of one pixel fills exactly the middle one. Placed by its corner it
  // would straddle two pixels, and uncut its rectangle would run on over the third.
  EXPECT_THAT(DrawStrip(R"(<use href="#TOWN/flag.png" x="1.5" y="0.5"/>)").pixels,
              testing::ElementsAre(kClear, kGreen, kClear));
}

TEST(Art, TonesRunFromLightToDeepAndFollowTheInnermostColour) {
  ColourScope outer;
  outer.Set("main", "#808080");
  // Characters 1 and 2 of "#rrggbb" are the red channel in hexadecimal, 128 for the plain colour.
  const auto red = [&](const char* tone) { return std::stoi(outer.Resolve(tone).substr(1, 2), nullptr, 16); };
  EXPECT_GT(red("var(--main-light)"), red("var(--main)"));
  EXPECT_GT(red("var(--main)"), red("var(--main-dark)"));
  EXPECT_GT(red("var(--main-dark)"), red("var(--main-deep)"));

  // A tone that was set by name wins over a derived one and is inherited, but only until an inner
  // scope sets its own main colour. From then on the tone follows that colour, and "none" has no
  // darker shade, so it stays "none".
  outer.Set("main-dark", "#123456");
  ColourScope inner(&outer);
  EXPECT_EQ(inner.Resolve("var(--main-dark)"), "#123456");
  inner.Set("main", "none");
  EXPECT_EQ(inner.Resolve("var(--main-dark)"), "none");
}

TEST(Art, RecipesPlaceMirrorStretchTurnAndColourTheirLayers) {
  // A row gives name, width, height, density, shared colours and layers; a layer gives part,
  // position, scale and turn. The -1 mirrors the dot to the left of x 2, onto the middle pixel.
  // The 1x2 dot turned by 90 degrees lies to the left of x 3 and covers the last two pixels. Later
  // layers lie on top. At density 2 one unit gives four pixels, and an opacity of 0.2 makes an
  // alpha of 51 out of 255.
  const std::pair<const char*, std::vector<Pixel>> cases[] = {
      {"a.png,3,1,1,main=red,dot; dot 2 0 main=#0f0", {kRed, kClear, kGreen}},
      {"a.png,3,1,1,,dot 2 0 -1", {kClear, kBlue, kClear}},
      {"a.png,3,1,1,,dot 0 0 3x1; dot 1 0 main=red", {kBlue, kRed, kBlue}},
      {"a.png,3,1,1,,dot 3 0 1x2 90", {kClear, kBlue, kBlue}},
      {"a.png,1,1,2,,dot opacity=0.2", std::vector(4, Pixel{0, 0, 255, 51})},
  };
  for (const auto& [row, pixels] : cases) EXPECT_EQ(DrawRecipe(row).pixels, pixels) << row;
}

TEST(Art, ErrorsNameTheSourceAndTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<use href="#nothing"/>)", "unknown part \"nothing\""},
      {R"(<use href="#washed"/>)", "unknown colour \"--main\""},
      {R"(<use href="#loop"/>)", "contains itself"},
      {"\n<g>", ":2:"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { DrawStrip(fault.first); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("drawing.svg"), HasSubstr(fault.second))));
  }
  EXPECT_THAT([] { DrawRecipe("# A comment.\na.png,1,1,1,,dot 1 one"); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("table.csv:2"), HasSubstr("\"one\""))));
}

TEST(Art, PackingIsTightAndNothingOverlaps) {
  std::vector<Box> boxes;
  int area = 0;
  for (int i = 0; i < 120; ++i) {
    // Varied sizes that are the same in each run: widths from 10 to 99 and heights from 10 to 79.
    // Box 3, for example, is 31 by 29.
    boxes.push_back({0, 0, 10 + i * 37 % 90, 10 + i * 53 % 70});
    area += boxes.back().width * boxes.back().height;
  }
  const Packing packing = Pack(boxes, 1024);
  Image sheet{packing.width, packing.height};
  for (const Box& box : packing.boxes) {
    // Stops here before the fill below could write outside the sheet.
    ASSERT_TRUE(box.Right() <= sheet.width && box.Bottom() <= sheet.height);
    for (int y = box.y; y < box.Bottom(); ++y) std::fill_n(&sheet.At(box.x, y), box.width, kRed);
  }
  // Each pixel counts once however often it was painted, so any overlap makes the count fall short
  // of the summed areas.
  EXPECT_EQ(std::ranges::count(sheet.pixels, kRed), area);
  EXPECT_LT(sheet.pixels.size(), area * 1.15);
  // The boxes' total area is far more than the 65,536 pixels of a sheet of 256 by 256.
  EXPECT_THROW(Pack(boxes, 256), std::runtime_error);
}

TEST(Art, ATileIsSolidOutToTheEdgeOfItsPadding) {
  const Frame tile = Draw(R"(<svg width="5" height="5" data-density="1.5">
                               <rect width="5" height="5" fill="#f00"/></svg>)");
  const Atlas atlas = BuildAtlas("OBJ_LIST", {&tile, 1});
  // Five units at density 1.5 are 7.5 pixels, stored as 8. With 4 pixels of padding on each side
  // the page is 16 by 16, and all of it has to be full red, the rounded edge included.
  EXPECT_EQ(atlas.pages.front().image.pixels, std::vector(16 * 16, kRed));

  EXPECT_THAT(atlas.propertyList, HasSubstr("<true"));
  // The maps have to be equal as a whole, so the entry may hold no margins either.
  EXPECT_EQ(
      Entry(atlas, "frame.png"),
      (Numbers{{"x", 4}, {"y", 4}, {"width", 8}, {"height", 8}, {"designWidth", 5}, {"designHeight", 5}}));
}

TEST(Art, ALargeFrameIsPutTogetherExactlyFromFarFewerPixels) {
  // The gradient runs straight down, so pieces side by side look alike and can share pixels. The
  // lower left part is clear, and the circle breaks the pattern.
  const Frame panel = Draw(R"svg(<svg width="610" height="305">
      <linearGradient id="fade" x2="0" y2="1"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
      <path d="M0 0H610V305H300V200H0Z" fill="url(#fade)"/><circle cx="95" cy="100" r="40" fill="#0f0"/></svg>)svg");
  const Atlas atlas = BuildAtlas("DIALOG_UI", {&panel, 1});
  EXPECT_LT(atlas.pages.front().image.pixels.size(), panel.image.pixels.size() / 2);

  Image rebuilt{610, 305};
  // Skips the 8 characters of the tag. The loop then reads seven numbers per tile and ends at the
  // closing tag, where no number can be read.
  std::istringstream tiles(atlas.propertyList.substr(atlas.propertyList.find("<string>\n") + 8));
  for (int x, y, width, height, left, top, span; tiles >> x >> y >> width >> height >> left >> top >> span;) {
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < span; ++column) {
        // A stored tile may be narrower than the span it fills. With a width of 1 and a span of
        // 30, all 30 columns read the same stored column.
        const Pixel pixel = atlas.pages.front().image.At(x + column * width / span, y + row);
        if (pixel.a > 0) rebuilt.At(left + column, top + row) = pixel;
      }
      if (left > 0) {
        // The pixel beside a stored tile has to be as opaque as the tile's neighbour in the
        // picture, so that smoothing across the edge does not show a seam. Tiles at the left edge
        // have no such neighbour.
        ASSERT_EQ(atlas.pages.front().image.At(x - 1, y + row).a, panel.image.At(left - 1, top + row).a)
            << "the border";
      }
    }
  }
  EXPECT_TRUE(rebuilt == panel.image);
}

// An atlas baked in pages: the tiles of each group of frames first used together come after the earlier
// groups', each tile is stored once on all the pages together, and each frame comes back exactly.
TEST(Art, AnAtlasInPagesStoresEachTileOnceInTheOrderOfFirstUse) {
  // The gradient runs diagonally, so no two tiles within one frame are alike. Whatever is shared
  // is shared between the two frames.
  const auto draw = [](const char* name, const char* lower) {
    Frame frame = Draw(fmt::format(R"svg(<svg width="300" height="210">
        <linearGradient id="fade" x2="1" y2="1"><stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
        <rect width="300" height="210" fill="url(#fade)"/><circle cx="150" cy="150" r="50" fill="{}"/></svg>)svg",
                                   lower));
    frame.name = name;
    return frame;
  };
  Frame button = Draw(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#0f0"/></svg>)");
  button.name = "Left_a.png";
  Frame stranger = button;
  stranger.name = "stranger.png";
  // A different picture from the button's, because equal pictures may share one place.
  stranger.image.pixels.assign(stranger.image.pixels.size(), kBlue);
  // In natural order, which is not the order of first use. The two differ only in the circle.
  const std::vector<Frame> frames{draw("1p.png", "#0f0"), button, draw("prologue_text1.png", "#ff0"),
                                  stranger};
  const Atlas atlas = BuildAtlas("Prologue", frames, 40'000);
  ASSERT_GT(atlas.pages.size(), 3);

  pugi::xml_document list;
  list.load_string(atlas.propertyList.c_str());
  std::vector<std::string> files;
  for (const auto file : list.select_nodes("//key[.='textures']/following-sibling::array[1]/string")) {
    files.emplace_back(file.node().child_value());
  }
  ASSERT_EQ(files.size(), atlas.pages.size());
  for (std::size_t page = 0; page < files.size(); ++page) {
    EXPECT_EQ(files[page], atlas.pages[page].file);
    // File names count from 1, while the page numbers in the entries below count from 0.
    EXPECT_EQ(files[page], fmt::format("Prologue-{}.png", page + 1));
  }

  // Where each frame's tiles lie, by page and corner.
  std::map<std::string, std::set<std::tuple<int, int, int>>> cellsOf;
  for (const Frame* frame : {&frames[0], &frames[2]}) {
    const auto entry = list.select_node(("//key[.='" + frame->name + "']").c_str()).node().next_sibling();
    std::istringstream tiles(entry.select_node("key[.='tiles']").node().next_sibling().child_value());
    Image rebuilt{frame->image.width, frame->image.height};
    // In an atlas of several pages each tile has an eighth number, its page.
    for (int x, y, width, height, left, top, span, page;
         tiles >> x >> y >> width >> height >> left >> top >> span >> page;) {
      ASSERT_LT(page, atlas.pages.size());
      cellsOf[frame->name].insert({page, x, y});
      for (int row = 0; row < height; ++row) {
        for (int column = 0; column < span; ++column) {
          rebuilt.At(left + column, top + row) =
              atlas.pages[page].image.At(x + column * width / span, y + row);
        }
      }
    }
    EXPECT_TRUE(rebuilt == frame->image) << frame->name;
  }
  const auto& first = cellsOf["prologue_text1.png"];
  const auto& second = cellsOf["1p.png"];
  int lastPageOfFirst = 0, sharedTiles = 0;
  for (const auto& [page, x, y] : first) lastPageOfFirst = std::max(lastPageOfFirst, page);
  for (const auto& cell : second) {
    if (first.contains(cell)) {
      ++sharedTiles;
    } else {
      // A tile that the earlier frame does not use has to lie on a later page than all of that
      // frame's tiles, so the earlier frame can be shown without loading the later pages.
      EXPECT_GT(std::get<0>(cell), lastPageOfFirst);
    }
  }
  // The frame is 10 by 7 tiles of 30 pixels. The circle reaches from 100 to 200 both ways and so
  // touches 4 by 4 of them, which leaves 54 to share.
  EXPECT_EQ(sharedTiles, 70 - 16) << "all but those that the circle touches";

  // No two places hold the same tile.
  std::set<std::string> contents;
  std::set<std::tuple<int, int, int>> all = first;
  all.insert(second.begin(), second.end());
  for (const auto& [page, x, y] : all) {
    std::string content;
    for (int row = -1; row <= 30; ++row) {
      const Pixel* start = &atlas.pages[page].image.At(x - 1, y + row);
      // Compares each tile with its border of one pixel, 32 by 32 in all, since tiles that differ
      // just in the border are different ones.
      content.append(reinterpret_cast<const char*>(start), 32 * sizeof(Pixel));
    }
    EXPECT_TRUE(contents.insert(content).second) << "page " << page << " at " << x << ", " << y;
  }

  // A whole frame names its page; a frame that no group names goes last.
  EXPECT_LE(Entry(atlas, "Left_a.png")["page"], lastPageOfFirst);
  EXPECT_EQ(Entry(atlas, "stranger.png")["page"], atlas.pages.size() - 1);
}

TEST(Art, ClearMarginsAreLeftOutAndEqualPicturesStoredOnce) {
  const auto square = [](const char* name, const std::string& attributes) {
    Frame frame = Draw(R"(<svg width="40" height="20" data-density="2"><rect width="3" height="3" )" +
                       attributes + "/></svg>");
    frame.name = name;
    return frame;
  };
  // At density 2 each square is 6 pixels wide. One clear unit is kept on each side, which makes 10
  // pixels, and the left margin is 10 - 1 = 9 units, the right one 40 - 13 - 1 = 26.
  const Frame frames[] = {square("red", R"(x="10" y="4" fill="#f00")"),
                          square("moved", R"(x="30" y="9" fill="#f00")"), square("corner", R"(fill="#00f")"),
                          square("clear", R"(fill="none")")};
  const Atlas atlas = BuildAtlas("LOCK", frames);

  Numbers red = Entry(atlas, "red");
  EXPECT_THAT(red, IsSupersetOf(Numbers{{"width", 10},
                                        {"height", 10},
                                        {"designWidth", 40},
                                        {"designHeight", 20},
                                        {"marginLeft", 9},
                                        {"marginRight", 26},
                                        {"marginTop", 3},
                                        {"marginBottom", 12}}));
  // The kept border is 2 pixels, so the red begins at offset 2 and offset 1 is still clear.
  EXPECT_EQ(atlas.pages.front().image.At(red["x"] + 2, red["y"] + 2), kRed);
  EXPECT_EQ(atlas.pages.front().image.At(red["x"] + 1, red["y"] + 2).a, 0);
  EXPECT_THAT(Entry(atlas, "moved"),
              IsSupersetOf(Numbers{{"x", red["x"]}, {"y", red["y"]}, {"marginLeft", 29}}));

  // This square touches the top and left edges, where there is no clear unit to keep. A frame with
  // nothing in it still gets a picture one pixel wide.
  Numbers corner = Entry(atlas, "corner");
  EXPECT_EQ(atlas.pages.front().image.At(corner["x"], corner["y"]), kBlue);
  EXPECT_EQ(corner["marginLeft"] + corner["marginTop"], 0);
  EXPECT_EQ(Entry(atlas, "clear")["width"], 1);
}

}  // namespace
}  // namespace tavin::bake
