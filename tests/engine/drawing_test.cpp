/*
 * Composes pictures of small scenes and checks the quads that come out: their order, area, corners
 * and texels. Most tests read the running scene or the director's draw list through the helpers of
 * one fixture. Several guard drawing that is kept from one picture to the next: they compose,
 * change nodes, compose again and compare the result exactly with that of new nodes or a new list,
 * so the picture before a change is part of the test. The last tests need no stage and check how
 * text is formatted.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/label.h"
#include "engine/menu.h"
#include "engine/progress_timer.h"
#include "stage.h"

namespace engine {
namespace {

// Turns what is drawn into values a test can compare. The helpers measure the whole scene and not
// one node, so a test has to hide or remove whatever should not count.
class Drawing : public Stage {
 protected:
  std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    for (const Sighting& sighting : director.RunningScene()->Look()) frames.push_back(*sighting.frame);
    return frames;
  }

  // Cuts each quad along the diagonal from corner 0 to corner 2 and adds both triangles. Either
  // winding counts, and a quad with two neighbouring corners in one place counts as a triangle.
  // Overlapping quads are counted twice.
  float PaintedArea() {
    const auto triangle = [](Vec2 a, Vec2 b) { return std::abs(a.x * b.y - a.y * b.x) / 2; };
    float area = 0;
    for (const Quad& quad : director.Compose().scene.Drawn()) {
      const auto corner = [&](int i) { return quad[i].position - quad[0].position; };
      area += triangle(corner(1), corner(2)) + triangle(corner(2), corner(3));
    }
    return area;
  }

  // Every corner of the picture composed now: where it lies and what of its texture it shows.
  using Corners = std::vector<std::tuple<float, float, float, float>>;
  // Keeps the floats unrounded and in drawing order, so comparing two lists allows no tolerance
  // and also catches a change of order.
  Corners ComposedCorners() {
    Corners corners;
    for (const Quad& quad : director.Compose().scene.Drawn()) {
      for (const Vertex& corner : quad) {
        corners.emplace_back(corner.position.x, corner.position.y, corner.texel.x, corner.texel.y);
      }
    }
    return corners;
  }

  // One change to the nodes under test, named for the failure message.
  struct Change {
    std::string_view what;
    std::function<void()> make;
  };
};

TEST_F(Drawing, ChildrenDrawByZOrderAndThenByOrderOfAdding) {
  Sprite* first = layer->Add<Sprite>({.z = 2}, "a1.png");
  layer->Add<Sprite>({.z = 1}, "a2.png");
  Sprite* hidden = layer->Add<Sprite>({.z = 1, .visible = false}, "a3.png");
  EXPECT_THAT(Frames(), ElementsAre("a2.png", "a1.png"));
  hidden->Show();
  // All three now share one z-order, so the order of adding decides, although the first sprite
  // came to it last.
  first->SetZOrder(1);
  EXPECT_THAT(Frames(), ElementsAre("a1.png", "a2.png", "a3.png"));
  EXPECT_EQ(director.Compose().scene.Batches().size(), 1);
}

// The order is kept from one picture to the next, and must come out as a fresh sort would, whether the
// z-orders move a little, as walkers' do, or all over the place, and whether members show or hide while
// the list is in order or after their z-orders moved.
TEST_F(Drawing, ACrowdThatKeepsMovingStillDrawsByZOrderAndThenByOrderOfAdding) {
  constexpr int kCrowd = 60;
  std::vector<Sprite*> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    // Members stand ten units apart, so the centre of a box gives back the index: 370 is member
    // 37.
    crowd.push_back(layer->Add<Sprite>({.at = {static_cast<float>(i) * 10, 0}, .z = i % 7}, "a1.png"));
  }
  const auto drawn = [&] {
    std::vector<int> members;
    for (const Sighting& sighting : director.RunningScene()->Look()) {
      members.push_back(static_cast<int>(std::lround(sighting.box.Center().x / 10)));
    }
    return members;
  };
  const auto sorted = [&] {
    std::vector<int> members;
    for (int i = 0; i < kCrowd; ++i) {
      if (crowd[i]->IsVisible()) members.push_back(i);
    }
    // The indices go in ascending, so a stable sort leaves equal z-orders in the order of adding.
    std::ranges::stable_sort(members, {}, [&](int i) { return crowd[i]->ZOrder(); });
    return members;
  };

  std::uint32_t dice = 7;
  for (const int reach : {1, 3, 1000}) {
    for (int round = 0; round < 4; ++round) {
      const auto flip = [&](int member) { crowd[member]->SetVisible(!crowd[member]->IsVisible()); };
      flip((round * 7 + 3) % kCrowd);
      flip((round * 13 + 40) % kCrowd);
      for (Sprite* member : crowd) {
        // Seeded alike for every run, so a failure repeats. The upper 16 bits are never negative
        // as an int and give a move from -reach to reach: for reach 1, a remainder of 0 to 2, less
        // 1.
        dice = dice * 1'103'515'245 + 12'345;
        member->SetZOrder(member->ZOrder() + static_cast<int>(dice >> 16) % (2 * reach + 1) - reach);
      }
      crowd[round * 5]->SetVisible(round % 2 == 1);
      flip((round * 11 + 1) % kCrowd);
      EXPECT_EQ(drawn(), sorted()) << "reach " << reach << ", round " << round;
      // No z-order has moved since the last look, so only showing and hiding is at work here. The
      // second flip undoes the first one of the round.
      flip((round * 17 + 20) % kCrowd);
      flip((round * 7 + 3) % kCrowd);
      EXPECT_EQ(drawn(), sorted()) << "reach " << reach << ", round " << round << ", shown and hidden";
    }
  }
}

TEST_F(Drawing, TheBoundingBoxIncludesScaleAndClockwiseRotation) {
  Sprite* sprite =
      layer->Add<Sprite>({.at = {500, 500}, .scale = 2, .rotation = 90, .anchor = kAnchorCorner}, "a1.png");
  // At scale 2 the frame measures 200 by 100. Turned clockwise about its corner at (500, 500), its
  // width points down to y 300 and its height right to x 600. Turned the other way, the box would
  // start at (400, 500).
  const Rect box = sprite->BoundingBox();
  EXPECT_EQ(sprite->ContentSize(), Size(100, 50));
  EXPECT_NEAR(Distance(box.origin, {500, 300}), 0, 0.01);
  EXPECT_NEAR(box.size.width, 100, 0.01);
  EXPECT_NEAR(box.size.height, 200, 0.01);
}

TEST_F(Drawing, ALayerScalesAboutItsAnchorWhileAFarBackgroundHardlyMoves) {
  auto* sky = layer->Add<ParallaxNode>({}, Vec2{0.01, 0});
  layer->SetAnchor({0.25, 0.5});
  layer->SetScale(2);
  // The anchor lies at (480, 540) and stays put. At scale 2 a point 200 to its right on the screen
  // is only 100 away within the layer, hence 580.
  EXPECT_EQ(layer->FromScreen({480, 540}), Vec2(480, 540));
  EXPECT_EQ(layer->FromScreen({680, 540}), Vec2(580, 540));

  const Vec2 before = sky->ToScreen().Apply(Vec2{});
  layer->SetPosition({300, 200});
  // The sky takes its share of the layer's move, 300 * 0.01 = 3 across and none of the 200
  // upwards, and the layer's scale does not enlarge it.
  EXPECT_NEAR(Distance(sky->ToScreen().Apply(Vec2{}), before + Vec2{3, 0}), 0, 0.01);
}

TEST_F(Drawing, AnAtlasHandleTellsTwoFramesOfOneNameApart) {
  PutAtlas("second", {"a1.png"});
  EXPECT_EQ(LoadAtlas("second.plist").Get("a1.png").texture->file.filename(), "second.png");
  // A handle answers from its own atlas, while the bare name still finds the first atlas's frame
  // after the second has been loaded.
  EXPECT_EQ(GetFrame("a1.png").texture->file.filename(), "first.png");

  // A missing atlas still yields a frame, but an empty one: it has no size and draws nothing, and
  // both the frame and the file are noted as missing.
  EXPECT_EQ(layer->Add<Sprite>({}, LoadAtlas("third.plist").Get("a1.png"))->ContentSize(), Size{});
  EXPECT_THAT(director.Compose().scene.Drawn(), IsEmpty());
  EXPECT_THAT(director.GetAssets().TakeMissing(), ElementsAre("a1.png", "third.plist"));
}

TEST_F(Drawing, TimersAndNineSlicesPaintTheirShare) {
  for (const auto shape : {ProgressTimer::Shape::kBar, ProgressTimer::Shape::kRadial}) {
    auto* timer = layer->Add<ProgressTimer>({}, "a1.png", shape);
    // The frame covers 100 * 50 = 5000, of which 37.5% is 1875. More than 100 counts as full and
    // NaN as empty. NaN has to come last: the timers stay in the layer, and one that still painted
    // would add to the areas measured after it.
    for (const auto& [percent, area] : {std::pair{37.5f, 1875}, {250.0f, 5000}, {NAN, 0}}) {
      timer->SetPercent(percent);
      // The radial angle is taken as if the picture were square: at 37.5% the hand points at a
      // corner, having passed 1/4 + 1/8 of the area. A true 135 degrees from the top would cover
      // 2187.5.
      EXPECT_NEAR(PaintedArea(), area, 0.1) << percent;
    }
  }
  auto* bar = layer->Add<NineSliceSprite>({}, GetFrame("a1.png"), Rect{{}, {17, 40}}, Rect{{2, 5}, {6, 10}});
  // The ends that do not stretch are 5 and 40 - 5 - 10 = 25 long. A length of 10 is less than
  // their 30, so they have to shrink; at full size they would paint more than 17 * 10.
  for (const int length : {300, 10}) {
    bar->SetContentSize({17, length});
    EXPECT_NEAR(PaintedArea(), 17 * length, 0.1);
  }
}

// The same pixels stored whole, and as three tiles.
class TrimmedFrame : public Drawing, public testing::WithParamInterface<std::string> {};
// Both forms have to pass the same checks. The tiles hold 140 * 30 + 50 * 70 + 90 * 70 = 14000
// pixels, as many as the whole 140 by 100.
INSTANTIATE_TEST_SUITE_P(
    Storage, TrimmedFrame,
    testing::Values(
        "<key>x</key><integer>8</integer><key>y</key><integer>4</integer>",
        "<key>tiles</key><string>8 4 140 30 0 0 140  8 34 50 70 0 30 50  58 34 90 70 50 30 90</string>"));

TEST_P(TrimmedFrame, KeepsItsSizeAndPaintsOnlyItsOwnPlace) {
  // 100 by 100, of which x 20..90 and y 10..60 are painted, at two pixels a unit.
  machine.Put("cut.plist", "<plist><dict><key>frames</key><dict><key>cut.png</key><dict>" + GetParam() + R"(
      <key>width</key><integer>140</integer><key>height</key><integer>100</integer>
      <key>designWidth</key><real>100</real><key>designHeight</key><real>100</real>
      <key>marginLeft</key><real>20</real><key>marginRight</key><real>10</real>
      <key>marginTop</key><real>40</real><key>marginBottom</key><real>10</real></dict></dict></dict></plist>)");
  LoadAtlas("cut.plist");
  const auto expectPainted = [&](float area) {
    EXPECT_NEAR(PaintedArea(), area, 0.1);
    for (const Quad& quad : director.Compose().scene.Drawn()) {
      for (const Vertex& v : quad) {
        // The top left of the painted part, x 20 and y 60, shows texel (8, 4). Texels run two to
        // the unit, and downwards while y runs up, so the corner at (90, 10) shows (148, 104).
        EXPECT_NEAR(Distance(v.texel, {8 + 2 * (v.position.x - 20), 4 + 2 * (60 - v.position.y)}), 0, 0.01);
      }
    }
    layer->RemoveAllChildren();
  };

  // The box takes in the blank margins, but only 70 * 50 = 3500 is painted.
  EXPECT_EQ(layer->Add<Sprite>({.at = {50, 50}}, "cut.png")->BoundingBox(), Rect({}, {100, 100}));
  expectPainted(3500);
  layer->Add<Menu>({.at = {50, 50}}, "cut.png", "cut.png", Note("tapped"));
  // This point lies in the blank margin and still hits the button.
  Tap({5, 95});
  EXPECT_THAT(Heard(), ElementsAre("tapped"));
  expectPainted(3500);

  using enum ProgressTimer::Shape;
  // Shares are of the full 100 by 100. A bar at 15% ends before the paint begins at x 20; at 50%
  // it shows x 20 to 50, so 30 * 50. The radial hand turns clockwise from the top about (50, 50):
  // at 12.5% it has passed a painted triangle 10 wide and 10 high, and at 62.5% the right half's
  // 40 * 50 and 750 of the left.
  for (const auto& [shape, percent, area] : {std::tuple{kBar, 15.0f, 0},
                                             {kBar, 50, 1500},
                                             {kRadial, 12.5f, 50},
                                             {kRadial, 62.5f, 2750},
                                             {kRadial, 100, 3500}}) {
    SCOPED_TRACE(percent);
    layer->Add<ProgressTimer>({.at = {50, 50}}, "cut.png", shape, percent);
    expectPainted(area);
  }

  auto* panel = layer->Add<NineSliceSprite>({.at = {50, 50}}, GetFrame("cut.png"), Rect{{}, {100, 100}},
                                            Rect{{30, 30}, {40, 40}});
  panel->SetContentSize({200, 140});
  // The borders of 30 keep their size while the middle grows from 40 by 40 to 140 by 80. Painted
  // are 10 + 140 + 20 = 170 across and 20 + 30 * 2 = 80 upwards. The stretched middle no longer
  // shows two pixels to the unit, so only the area is checked.
  EXPECT_NEAR(PaintedArea(), 170 * 80, 0.1);
  panel->SetContentSize({100, 100});
  expectPainted(3500);
}

TEST_F(Drawing, LabelsWrapAtSpacesAndInsideWordsThatAreTooLong) {
  struct Case {
    std::string_view text;
    int longestLine, lines;
  };
  // The box is ten letters wide.
  for (const Case& c : {Case{"one two", 7, 1}, Case{"one two three", 7, 2}, Case{"abcdefghijklm", 10, 2},
                        Case{"it’s\u3000도트도트도트도", 7, 2}, Case{"", 0, 1}}) {
    layer->RemoveAllChildren();
    layer->Add<Label>({}, c.text, TextStyle{.size = 20, .box = {100, 400}, .align = TextAlign::kLeft});
    const Rect box = director.RunningScene()->Look().at(0).box;
    EXPECT_FLOAT_EQ(box.size.width, 10 * c.longestLine) << c.text;
    EXPECT_FLOAT_EQ(box.size.height, 23 * c.lines) << c.text;
    // The 100 by 400 box is centred on the node, so the text starts at its left edge, -50, and
    // stands in the middle of its height.
    EXPECT_NEAR(box.Left(), -50, 0.01);
    EXPECT_NEAR(box.Center().y, 0, 0.01);
  }
}

// The machine's outlined letter is its inked pixel in a ring of outline, on a blank margin.
TEST_F(Drawing, AnOutlinedLetterIsOneQuadWhoseGlyphHoldsTheLetterOverItsOutline) {
  constexpr Color kFill{255, 255, 0};
  constexpr Color kOutline{0, 0, 80};
  layer->Add<Label>({}, "ab c", TextStyle{.size = 20, .color = kFill, .outline = kOutline});
  layer->Add<Label>({}, "ab", TextStyle{.size = 20, .color = kFill});
  const DrawList& list = director.Compose().scene;
  const std::vector<Quad> quads = list.Drawn();
  // The space draws no quad, which leaves three letters of the first label and two of the second.
  ASSERT_EQ(quads.size(), 5);
  // A single batch means that outlined and plain letters share one texture, which lets `page`
  // below serve for both labels.
  EXPECT_EQ(list.Batches().size(), 1);

  // The letter's and the outline's coverage, `dx, dy` pixels from the glyph's top left corner.
  const Texture& page = *list.Batches()[0].texture;
  const auto at = [&](const Quad& quad, int dx, int dy) {
    const Vec2 corner = quad[3].texel;
    // Pixels are stored row by row, each with the letter's coverage first and the outline's
    // second.
    const auto pixel =
        static_cast<std::size_t>(((corner.y + dy) * page.pageSize + corner.x + dx)) * Texture::kGlyphChannels;
    return std::pair<int, int>{page.coverage[pixel], page.coverage[pixel + 1]};
  };
  for (int letter = 0; letter < 3; ++letter) {
    const Quad& quad = quads[letter];
    EXPECT_TRUE(quad[0].tint == kFill && quad[0].outline == kOutline);
    // Two pixels in, past margin and ring, letter and outline both cover; one pixel in only the
    // outline does, and the outermost pixel is blank. A plain letter has no ring, so its ink
    // starts one pixel in.
    EXPECT_EQ(at(quad, 2, 2), std::pair(255, 255));
    EXPECT_EQ(at(quad, 1, 2), std::pair(0, 255));
    EXPECT_EQ(at(quad, 0, 2), std::pair(0, 0));
  }
  for (int letter = 3; letter < 5; ++letter) EXPECT_EQ(at(quads[letter], 1, 1), std::pair(255, 0));
}

// Labels find their glyphs by font, size and outline together: a letter at another size or with an outline
// has a picture of its own.
TEST_F(Drawing, ALetterAtAnotherSizeOrWithAnOutlineHasAGlyphOfItsOwn) {
  layer->Add<Label>({}, "aa", TextStyle{.size = 20});
  layer->Add<Label>({}, "a", TextStyle{.size = 40});
  layer->Add<Label>({}, "a", TextStyle{.size = 20, .outline = Color{}});
  const std::vector<Quad> quads = director.Compose().scene.Drawn();
  ASSERT_EQ(quads.size(), 4);
  const auto pixels = [&](std::size_t letter) {
    const Quad& quad = quads[letter];
    // The top left and bottom right texels tell which part of the page a letter shows.
    return std::array{quad[3].texel.x, quad[3].texel.y, quad[1].texel.x, quad[1].texel.y};
  };
  EXPECT_EQ(pixels(0), pixels(1));
  EXPECT_NE(pixels(0), pixels(2));
  EXPECT_NE(pixels(0), pixels(3));
  EXPECT_NE(pixels(2), pixels(3));
}

// A turned label's letters, moved with it, stand where its new place puts them.
TEST_F(Drawing, ALabelsLettersGoWhereItGoes) {
  auto* label = layer->Add<Label>({.rotation = 30}, "ab c", TextStyle{.size = 20});
  const Corners before = ComposedCorners();
  const Vec2 offset{300.5f, -40.25f};
  label->SetPosition(offset);
  const Corners after = ComposedCorners();
  ASSERT_EQ(after.size(), before.size());
  ASSERT_FALSE(after.empty());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const auto [x, y, u, v] = after[i];
    const auto [x0, y0, u0, v0] = before[i];
    // Places may differ by rounding, as the offset is added here to finished corners; texels may
    // not differ at all.
    EXPECT_NEAR(x, x0 + offset.x, 1e-3) << i;
    EXPECT_NEAR(y, y0 + offset.y, 1e-3) << i;
    EXPECT_EQ(std::pair(u, v), std::pair(u0, v0)) << i;
  }
}

// A label keeps its letters' quads from one picture to the next. Whatever has changed since, it draws to the
// bit what a new label in its place would.
TEST_F(Drawing, ALabelThatHasChangedDrawsWhatANewOneInItsPlaceWould) {
  const TextStyle style{.size = 20, .color = {255, 255, 0}, .outline = Color{0, 0, 80}};
  auto* label = layer->Add<Label>({.at = {100, 100}}, "ab c", style);
  const auto quads = [&] {
    // The corners compared below carry no colours, so these are checked here for each picture.
    for (const Quad& quad : director.Compose().scene.Drawn()) {
      for (const Vertex& corner : quad) {
        EXPECT_TRUE(corner.tint == style.color && corner.outline == *style.outline && corner.alpha == 255);
      }
    }
    return ComposedCorners();
  };
  quads();

  // Remembers the box last given to the label, because a new label needs the same one.
  Size box;
  const std::vector<Change> changes{
      {"moved",
       [&] {
         label->SetPosition({333.3f, 41.7f});
       }},
      {"moved again",
       [&] {
         label->SetPosition({-12.9f, 1000.1f});
       }},
      {"given a new text", [&] { label->SetText("xyz  1\n2"); }},
      {"scaled", [&] { label->SetScale(2.5f); }},
      {"turned", [&] { label->SetRotation(30); }},
      {"boxed",
       [&] {
         label->SetBox(box = {30, 100});
       }},
      {"on a denser screen",
       [&] {
         director.SetFrameSize({3840, 2160});
       }},
  };
  for (const Change& change : changes) {
    change.make();
    // Taken before the new label is added. The old one is then hidden, so each of the two pictures
    // holds only one label.
    const auto kept = quads();
    auto* fresh =
        layer->Add<Label>({.at = label->Position(), .scale = label->Scale(), .rotation = label->Rotation()},
                          label->Text(), style);
    fresh->SetBox(box);
    label->Hide();
    EXPECT_EQ(kept, quads()) << change.what;
    EXPECT_FALSE(kept.empty());
    fresh->RemoveFromParent();
    label->Show();
  }
}

// Whatever has changed about a sprite or a bar since the last picture, each draws to the bit what a new one
// in its place would: a node that keeps anything of its drawing from one picture to the next must not show
// it.
TEST_F(Drawing, ASpriteOrBarThatHasChangedDrawsWhatANewOneInItsPlaceWould) {
  using enum ProgressTimer::Shape;
  auto* sprite = layer->Add<Sprite>({.at = {100, 100}}, "a1.png");
  auto* bar = layer->Add<ProgressTimer>({.at = {300, 200}, .scale = 0.5f}, "a2.png", kBar, 40);
  ComposedCorners();

  const std::vector<Change> changes{
      {"moved",
       [&] {
         sprite->SetPosition({333.3f, 41.7f});
         bar->SetPosition({-12.9f, 1000.1f});
       }},
      {"scaled",
       [&] {
         sprite->SetScale(2.5f);
         bar->SetScale(0.75f, 1.5f);
       }},
      {"turned",
       [&] {
         sprite->SetRotation(30);
         bar->SetRotation(-12.5f);
       }},
      {"filled further", [&] { bar->SetPercent(77.7f); }},
      {"emptied", [&] { bar->SetPercent(0); }},
      {"filled again", [&] { bar->SetPercent(12.5f); }},
      {"given another frame",
       [&] {
         sprite->SetFrame("a3.png");
         bar->SetFrame("a1.png");
       }},
      {"moved by its parent",
       [&] {
         layer->SetPosition({7.5f, -3});
       }},
      {"anchored elsewhere",
       [&] {
         sprite->SetAnchor({0.25f, 1});
         bar->SetAnchor({0, 0});
       }},
  };
  for (const Change& change : changes) {
    change.make();
    const auto kept = ComposedCorners();
    const Placement placement{
        .at = sprite->Position(), .rotation = sprite->Rotation(), .anchor = sprite->Anchor()};
    auto* freshSprite = layer->Add<Sprite>(placement, sprite->CurrentFrame());
    // The scale is set apart from the placement because the bar's comes to differ between the
    // axes, 0.75 by 1.5.
    freshSprite->SetScale(sprite->ScaleXY().x, sprite->ScaleXY().y);
    // Added after the new sprite, as the old bar was after the old sprite, because corners are
    // compared in drawing order.
    auto* freshBar = layer->Add<ProgressTimer>(
        {.at = bar->Position(), .rotation = bar->Rotation(), .anchor = bar->Anchor()},
        bar->CurrentFrame().name, kBar, bar->Percent());
    freshBar->SetScale(bar->ScaleXY().x, bar->ScaleXY().y);
    sprite->Hide();
    bar->Hide();
    EXPECT_EQ(kept, ComposedCorners()) << change.what;
    EXPECT_FALSE(kept.empty());
    freshSprite->RemoveFromParent();
    freshBar->RemoveFromParent();
    sprite->Show();
    bar->Show();
  }
}

// A list keeps its quads from one picture to the next, and a node that draws the same again leaves its own
// where they are. Whatever comes, goes, moves or changes among many nodes, in regions of the list within
// regions, the kept list draws what a list made afresh for each picture draws. The same tree is built twice:
// one runs and is composed by the director, the other is drawn into a new list each time.
TEST_F(Drawing, AKeptListDrawsWhatAFreshOneWouldWhateverChanges) {
  // Holds plain pointers, so a label taken out of the scene has to leave `labels` in the same
  // change.
  struct Tree {
    Node* crowd = nullptr;
    Node* group = nullptr;  // Within the crowd, with a region of its own too.
    std::vector<Sprite*> sprites;
    std::vector<Label*> labels;
    std::vector<Label*> grouped;
    std::vector<ProgressTimer*> bars;
  };
  const TextStyle style{.size = 20, .color = {255, 255, 0}};
  // Two texts of one width, so that a label given the other stays where it was.
  const std::vector<std::string_view> texts{"", "a", "LV20[4321]", "a longer text of many letters",
                                            "LV20[1234]"};
  // This frame lies on another texture, so giving a sprite another frame can also split or join
  // batches.
  PutAtlas("second", {"b1.png"});
  LoadAtlas("second.plist");
  const std::vector<std::string_view> frames{"a1.png", "a2.png", "b1.png"};
  const auto build = [&](Node& root) {
    Tree tree;
    root.Add<Sprite>({.at = {10, 10}}, "a1.png");
    tree.crowd = root.Add<Node>({.at = {5, 5}});
    root.Add<Label>({.at = {50, 50}}, "after the crowd", style);
    // Sprites start at z-orders 0 to 2, bars at 3, the group at 4 and labels at 5, so the group's
    // region begins in the midst of the crowd's.
    for (int i = 0; i < 20; ++i) {
      const Vec2 at{static_cast<float>(37 * i % 500), static_cast<float>(11 * i)};
      tree.sprites.push_back(tree.crowd->Add<Sprite>({.at = at, .z = i % 3}, frames[i % 3]));
      tree.labels.push_back(tree.crowd->Add<Label>({.at = at + Vec2{0, 20}, .z = 5}, texts[i % 5], style));
    }
    for (int i = 0; i < 6; ++i) {
      using enum ProgressTimer::Shape;
      tree.bars.push_back(tree.crowd->Add<ProgressTimer>({.at = {40.0f * i, 300}, .z = 3}, frames[i % 3],
                                                         i % 2 == 0 ? kBar : kRadial, 50));
    }
    tree.group = tree.crowd->Add<Node>({.z = 4});
    for (int i = 0; i < 17; ++i) {
      tree.grouped.push_back(tree.group->Add<Label>({.at = {3.0f * i, 200}}, texts[(i + 2) % 5], style));
    }
    return tree;
  };
  // Draws each choice from `random`. Both trees hold lists of equal length, so equally seeded
  // generators change them alike; an extra draw for one tree would set the two apart from then on.
  const auto change = [&](Tree& tree, std::mt19937& random) {
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    for (int i = 0; i < 4; ++i) {
      Sprite* sprite = tree.sprites[pick(tree.sprites.size())];
      Label* label = tree.labels[pick(tree.labels.size())];
      Node* either = random() % 2 == 0 ? static_cast<Node*>(sprite) : label;
      switch (pick(9)) {
        case 0: either->SetPosition(either->Position() + Vec2{static_cast<float>(pick(5)), -1.5f}); break;
        case 1: label->SetText(texts[pick(texts.size())]); break;
        case 2: either->SetVisible(!either->IsVisible()); break;
        case 3: sprite->SetFrame(frames[pick(frames.size())]); break;
        case 4: either->SetZOrder(static_cast<int>(pick(6))); break;
        case 5: either->SetRotation(static_cast<float>(pick(3)) * 10); break;
        case 6: either->SetAnchor({0.25f * static_cast<float>(pick(3)), 0.5f}); break;
        case 7:
          tree.labels.push_back(tree.crowd->Add<Label>({.at = {7, static_cast<float>(pick(300))}, .z = 5},
                                                       texts[pick(texts.size())], style));
          break;
        default:
          // Leaves at least two labels, since `pick` cannot divide by an empty list's size.
          // Erasing the pointer at once keeps later changes from picking a removed label.
          if (tree.labels.size() > 2) {
            const std::size_t gone = pick(tree.labels.size());
            tree.labels[gone]->RemoveFromParent();
            tree.labels.erase(tree.labels.begin() + static_cast<std::ptrdiff_t>(gone));
          }
      }
    }
    tree.grouped[pick(tree.grouped.size())]->SetText(texts[pick(texts.size())]);
    tree.bars[pick(tree.bars.size())]->SetPercent(std::array{0.0f, 12.5f, 50.0f, 100.0f}[pick(4)]);
    if (pick(10) == 0) tree.group->SetPosition({static_cast<float>(pick(9)), 0});
  };
  // Reads the storage through the batches, so quads that no batch covers do not count. The result
  // is flat: the same quads divided into other batches compare equal as long as their textures
  // match.
  const auto drawn = [](const DrawList& list) {
    std::vector<std::tuple<const Texture*, float, float, float, float, int, int>> corners;
    const std::span<const Quad> storage = list.Storage();
    for (const Batch& batch : list.Batches()) {
      for (std::size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
        for (const Vertex& corner : storage[i]) {
          corners.emplace_back(batch.texture, corner.position.x, corner.position.y, corner.texel.x,
                               corner.texel.y, corner.tint.r + corner.outline.b, corner.alpha);
        }
      }
    }
    return corners;
  };

  Tree kept = build(*layer);
  auto twin = std::make_unique<Scene>();
  Tree fresh = build(*twin->Add<Layer>({}, "Twin"));
  std::mt19937 keptRandom(7);
  std::mt19937 freshRandom(7);
  for (int picture = 0; picture < 300; ++picture) {
    if (picture > 0) {
      change(kept, keptRandom);
      change(fresh, freshRandom);
    }
    // A region that must grow in the middle of a picture, before nodes that reuse their quads, and all of
    // them shrinking.
    if (picture == 100 || picture == 200) {
      for (Tree* tree : {&kept, &fresh}) {
        // At picture 200 the crowd's labels shrink to one letter each; at 100 three labels of the
        // group take the longest text instead.
        for (Label* label : tree->labels) {
          if (picture == 200) label->SetText(texts[1]);
        }
        for (int i = 0; i < (picture == 100 ? 3 : 0); ++i) tree->grouped[i]->SetText(texts[3]);
      }
    }
    DrawList list;
    twin->DrawInto(list);
    const auto keptCorners = drawn(director.Compose().scene);
    const auto freshCorners = drawn(list);
    ASSERT_EQ(keptCorners.size(), freshCorners.size()) << "picture " << picture;
    // Index of the first corner that differs, four corners to a quad, or the length of the list
    // when none does.
    const auto differ = std::ranges::mismatch(keptCorners, freshCorners).in1 - keptCorners.begin();
    ASSERT_EQ(differ, std::ssize(keptCorners)) << "picture " << picture;
  }
}

TEST(Formatting, TakesAnyIntegerAndPrintsNegativesUnsignedWhenAsked) {
  // The argument counts, not the width its conversion names: 2^40 passes whole through %d, and -1
  // under %llu becomes 2^64 - 1.
  EXPECT_EQ(Format("%s %d [%llu]", std::string("LV"), std::int64_t{1} << 40, -1),
            "LV 1099511627776 [18446744073709551615]");
}

// The plain conversions are written without the library, and the rest by it: both print as printf would.
TEST(Formatting, PrintsPlainAndOtherConversionsAlike) {
  // The least long long has no positive counterpart, so negating it as a signed number cannot give
  // its digits. %u takes -1 as 64 bits and does not stop at 4294967295. 2.25 is exact in binary
  // and lies halfway, so it rounds to the even 2.2. Arguments left over are ignored.
  const struct {
    std::string formatted;
    std::string_view expected;
  } cases[] = {
      {Format("LV%d%s[%llu]", 12, "Sister", 4'000'000'000LL), "LV12Sister[4000000000]"},
      {Format("%i, %ld and %lli", -3, -40, std::numeric_limits<long long>::min()),
       "-3, -40 and -9223372036854775808"},
      {Format("%u and %lu", -1, 7), "18446744073709551615 and 7"},
      {Format("%d%% of %s", 50, std::string("the gate")), "50% of the gate"},
      {Format("no conversion"), "no conversion"},
      {Format("%s", ""), ""},
      {Format("%3d|%-3d|%03d", 7, 7, 7), "  7|7  |007"},
      {Format("%x %.1f %c", 255, 2.25, 'A'), "ff 2.2 A"},
      {Format("%s", "kept", "left over"), "kept"},
  };
  for (const auto& [formatted, expected] : cases) EXPECT_EQ(formatted, expected);
}

}  // namespace
}  // namespace engine
