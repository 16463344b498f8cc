// From SVG and recipes to pixels and atlases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art/atlas.h"
#include "art/packer.h"
#include "art/rasterize.h"
#include "art/recipe_table.h"

namespace tavin::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};

constexpr std::string_view kLibrary = R"svg(<svg><defs>
  <rect id="dot" width="1" height="1" fill="var(--main, var(--blue))"/>
  <linearGradient id="wash"><stop stop-color="var(--main)"/></linearGradient>
  <rect id="washed" width="1" height="1" fill="url(#wash)"/>
  <clipPath id="second"><use href="#dot" x="1"/></clipPath>
  <g id="loop"><use href="#loop"/></g>
</defs></svg>)svg";

Frame Draw(std::string_view svg) {
  PartLibrary parts;
  parts.Add("library.svg", kLibrary);
  const auto palette = ColourScope::FromPalette("name,colour\nred,#f00\ngreen,#0f0\nblue,#00f\n");
  const FlatDrawing drawing = Flatten({"drawing.svg", svg}, parts, palette);
  return {"frame.png", "drawing.svg", drawing, Rasterize(drawing)};
}

Image DrawStrip(const std::string& content) {
  return Draw(R"(<svg width="3" height="1">)" + content + "</svg>").image;
}

Image DrawRecipe(std::string_view row) { return Draw(ParseRecipeTable("table.csv", row).at(0).svg).image; }

TEST(Art, EachUseOfAPartOrGradientTakesTheColoursAroundIt) {
  EXPECT_EQ(DrawStrip(R"svg(<g style="--main:var(--red)"><use href="#dot"/>
                              <use href="#dot" x="1" style="--main:#0f0"/></g>
                            <use href="#dot" x="2"/>)svg")
                .pixels,
            (std::vector{kRed, kGreen, kBlue}));
  EXPECT_EQ(DrawStrip(R"(<use href="#washed" style="--main:#f00"/>
                         <use href="#washed" x="2" style="--main:#0f0"/>)")
                .pixels,
            (std::vector{kRed, kClear, kGreen}));
}

TEST(Art, APartCanShapeAClip) {
  EXPECT_EQ(DrawStrip(R"svg(<rect width="3" height="1" fill="#f00" clip-path="url(#second)"/>)svg").pixels,
            (std::vector{kClear, kRed, kClear}));
}

TEST(Art, TonesRunFromLightToDeepAndFollowTheInnermostColour) {
  ColourScope outer;
  outer.Set("main", "#808080");
  const auto red = [&](const char* tone) { return std::stoi(outer.Resolve(tone).substr(1, 2), nullptr, 16); };
  EXPECT_GT(red("var(--main-light)"), red("var(--main)"));
  EXPECT_GT(red("var(--main)"), red("var(--main-dark)"));
  EXPECT_GT(red("var(--main-dark)"), red("var(--main-deep)"));

  outer.Set("main-dark", "#123456");
  ColourScope inner(&outer);
  EXPECT_EQ(inner.Resolve("var(--main-dark)"), "#123456");
  inner.Set("main", "none");
  EXPECT_EQ(inner.Resolve("var(--main-dark)"), "none");
}

TEST(Art, RecipesPlaceMirrorStretchTurnAndColourTheirLayers) {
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
    boxes.push_back({0, 0, 10 + i * 37 % 90, 10 + i * 53 % 70});
    area += boxes.back().width * boxes.back().height;
  }
  const Packing packing = Pack(boxes, 1024);
  Image sheet{packing.width, packing.height};
  for (const Box& box : packing.boxes) {
    ASSERT_TRUE(box.Right() <= sheet.width && box.Bottom() <= sheet.height);
    for (int y = box.y; y < box.Bottom(); ++y) std::fill_n(&sheet.At(box.x, y), box.width, kRed);
  }
  EXPECT_EQ(std::ranges::count(sheet.pixels, kRed), area);
  EXPECT_LT(sheet.pixels.size(), area * 1.15);
  EXPECT_THROW(Pack(boxes, 256), std::runtime_error);
}

TEST(Art, ATileIsSolidOutToTheEdgeOfItsPadding) {
  const Frame tile = Draw(R"(<svg width="5" height="5" data-density="1.5">
                               <rect width="5" height="5" fill="#f00"/></svg>)");
  const Atlas atlas = BuildAtlas("OBJ_LIST", {&tile, 1});
  EXPECT_EQ(atlas.texture.pixels, std::vector(16 * 16, kRed));

  pugi::xml_document list;
  ASSERT_TRUE(list.load_string(atlas.propertyList.c_str()));
  const auto value = [&](const std::string& key) {
    return list.select_node(("//key[.='" + key + "']").c_str()).node().next_sibling();
  };
  EXPECT_STREQ(value("mipmaps").name(), "true");
  EXPECT_EQ(value("x").text().as_int(), 4);
  EXPECT_EQ(value("width").text().as_int(), 8);
  EXPECT_EQ(value("designWidth").text().as_double(), 5);
}

}  // namespace
}  // namespace tavin::bake
