/*
 * Builds the backdrop of one side of the planet: drifting stars, the planet in the middle of the
 * screen and a statue beside it. The statue's frames follow the global boundary level, read when
 * the layer is built and again, for the body, at each CheckCrash.
 */
#include "town/planet/scenery.h"

#include <algorithm>

#include "core/progress.h"

namespace tavin {
namespace {

struct Statue {
  int firstLevel;  // The level of the first picture.
  std::array<std::string_view, 5> cracking;
  std::string_view hair;
  std::string_view freed, freedHair;
  float direction;  // Right or left of the planet.
};

// Looked up by Side, so the entries must keep the order of its values.
constexpr std::array<Statue, 2> kStatues{{
    {1,
     {"rizezi_RE_rock_cut001.png", "rizezi_RE_rock_cut002.png", "rizezi_RE_rock_cut003.png",
      "rizezi_RE_rock_cut004.png", "rizezi_RE_rock_cut005.png"},
     "rizezi_RE_rock_hair_cut2.png",
     "rizezi_RE_rock_noface_cut.png",
     "rizezi_RE_rock_hair_cut.png",
     1},
    {kFirstBackLevel,
     {"rizezi_RE_back_cut001.png", "rizezi_RE_back_cut002.png", "rizezi_RE_back_cut003.png",
      "rizezi_RE_back_cut004.png", "rizezi_RE_back_cut005.png"},
     "rizezi_RE_back_hair_cut.png",
     "rizezi_RE_back_a000_cut.png",
     "rizezi_RE_back_a000_cut1.png",
     -1},
}};

bool IsFreed() { return g_nCurBoundaryLevel >= kEndingLevel; }

// Until the statue is freed, levels outside the five pictures are clamped to the nearest: on the
// front, levels 0 and 1 both show cut001, and level 4 shows cut004.
std::string_view BodyFrame(const Statue& statue) {
  if (IsFreed()) return statue.freed;
  return statue
      .cracking[std::clamp<int>(g_nCurBoundaryLevel - statue.firstLevel, 0, statue.cracking.size() - 1)];
}

constexpr std::string_view kPlanetPicture = "planet4_stroke.png";

const Frame& LoadStars() {
  const Frame& stars = LoadPicture("bg5.jpg");
  if (stars.texture) stars.texture->nearest = true;
  return stars;
}

void InitPlanet(Node& layer) {
  constexpr float kDriftSeconds = 4;
  const Frame& stars = LoadStars();
  const Vec2 across{stars.size.width, 0};
  auto* universe = layer.Add<ParallaxNode>({}, Vec2{0.01, 0});
  universe->Add<Sprite>({.anchor = kAnchorCorner}, stars);
  // The second copy starts where the first ends, to fill what the slide to the left uncovers.
  universe->Add<Sprite>({.at = across, .anchor = kAnchorCorner}, stars);
  universe->Run(RepeatForever(Sequence(MoveBy(kDriftSeconds, -across), MoveBy(kDriftSeconds, across))));

  layer.Add<Sprite>({.at = WinSize().Center(), .z = 2}, LoadPicture(kPlanetPicture));
}

}  // namespace

void Scenery::LoadPictures() {
  LoadStars();
  LoadPicture(kPlanetPicture);
}

Scenery::Scenery(Node& layer, Side side) : m_side(side) {
  InitPlanet(layer);
  InitRizezi(layer);
}

void Scenery::InitRizezi(Node& layer) {
  const Statue& statue = kStatues[m_side];
  const Size size = FrameSize(BodyFrame(statue));
  // Offsets count in widths and heights of the body's frame, even for the hair. With a body 200
  // wide, 1.75 means 350 right of the centre on the front and 350 left on the back.
  const auto place = [&](double widths, double heights) {
    return WinSize().Center() + Vec2{statue.direction * widths * size.width, heights * size.height};
  };
  m_pRizeziSprite = layer.Add<Sprite>({.at = place(1.75, 1 / 2.7), .z = 10}, BodyFrame(statue));
  layer.Add<Sprite>({.at = place(1.25, 0.825), .z = 10}, IsFreed() ? statue.freedHair : statue.hair);
  if (IsFreed() && m_side == kFrontSide) {
    layer.Add<Sprite>({.at = place(1.63, 1 / 1.4), .z = 11}, "rizezi_RE_rock_eye001.png");
  }
}

// Reads the level anew, so call it after the level has changed.
void Scenery::CheckCrash() { m_pRizeziSprite->SetFrame(BodyFrame(kStatues[m_side])); }

}  // namespace tavin
