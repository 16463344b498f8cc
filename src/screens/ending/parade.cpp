#include "screens/ending/parade.h"

#include "core/catalogue.h"

namespace tavin {
namespace {

constexpr int kFirstUnitRow = 5;
constexpr float kSwayDegrees = 2.5f;
constexpr float kSwaySeconds = 0.5f;
constexpr float kBuildingScale = 4.5f;
constexpr float kUnitsEndX = -200;
constexpr float kBuildingsEndX = -300;

// Whoever has left the screen is gone for good.
void EndingMoveFinished(Node& marcher) { marcher.RemoveFromParent(); }

void March(Sprite* marcher, float endX, int seconds) {
  marcher->Run(Sequence(MoveTo(static_cast<float>(seconds), {endX, marcher->Position().y}),
                        Call([marcher] { EndingMoveFinished(*marcher); })));
}

// They queue up beyond the right edge, and one leaves by the left each second. Each stands half its unscaled
// height below the top of the ground's picture, so the big ones walk at the front of the path.
void MarchUnits(Node& layer, float groundHeight) {
  float x = WinSize().width;
  for (int index = kFirstUnitRow; index < std::ssize(g_pKHumanICON); ++index) {
    const Human& row = g_pKHumanICON[index];
    auto* unit = layer.Add<Sprite>({.z = 11, .scale = row.m_fScale}, row.m_strFrame);
    x += unit->Width();
    unit->SetPosition({x, groundHeight - unit->Height() / 2});
    unit->Run(
        RepeatForever(Sequence(RotateTo(kSwaySeconds, -kSwayDegrees), RotateTo(kSwaySeconds, kSwayDegrees))));
    March(unit, kUnitsEndX, index + 7);
  }
}

// Behind the units, one every two seconds.
void MarchBuildings(Node& layer, float groundHeight) {
  float x = WinSize().width;
  for (int index = 0; index < std::ssize(g_pKICON); ++index) {
    const KICon& row = g_pKICON[index];
    auto* building = layer.Add<Sprite>({.z = 9, .scale = kBuildingScale * row.m_fScale}, row.m_strFrame);
    x += 2 * building->Width();
    building->SetPosition({x, groundHeight + building->Height() / 2});
    March(building, kBuildingsEndX, 2 * index + 10);
  }
}

}  // namespace

void StartParade(Node& layer) {
  const float groundHeight = FrameSize("land.png").height;
  layer.Add<Sprite>({.at = {WinSize().width / 2, groundHeight / 1.5}, .z = 2, .scale = 1.5f}, "land.png");
  MarchUnits(layer, groundHeight);
  MarchBuildings(layer, groundHeight);
}

}  // namespace tavin
