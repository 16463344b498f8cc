/*
 * Plays the waking as a chain of frame animations, each ending in a callback that starts the next:
 * the stone's five frames, the mask's six, the eyes' nine, and then the caller's own callback. The
 * pieces are made once, on the given layer, and the stages only swap their frames and show or hide
 * them. The callbacks hold `this`, so the statue must outlive the animations.
 */
#include "screens/ending/waking_statue.h"

#include "core/sounds.h"

namespace tavin {
namespace {

constexpr float kScale = 3;
constexpr float kSecondsPerFrame = 0.5f;

// From back to front: the hair behind her, her freed figure, her eyes, the stone, and the mask over her face.
constexpr int kHairZ = 3;
constexpr int kFigureZ = 4;
constexpr int kEyesZ = 5;
constexpr int kStoneZ = 10;
constexpr int kMaskZ = 11;

Action PlayFrames(std::string_view prefix, int count, std::function<void()> then) {
  return Sequence(Animate(NumberedFrames(prefix, count), kSecondsPerFrame), Call(std::move(then)));
}

}  // namespace

WakingStatue::WakingStatue(Node& layer, Vec2 middle, float fit) {
  // Offsets shrink with the pieces: at a fit of 0.5 a piece is drawn at 1.5 and stands half as far
  // from the middle.
  const auto add = [&](std::string_view frame, int z, Vec2 offset = {}) {
    return layer.Add<Sprite>({.at = middle + offset * fit, .z = z, .scale = kScale * fit}, frame);
  };
  const Size stone = FrameSize("rizezi_RE_rock_cut001.png");
  const Size eyes = FrameSize("rizezi_RE_rock_eye001.png");
  const Size mask = FrameSize("rizezi_RE_rock_crash01.png");

  m_pHair = add("rizezi_RE_rock_hair_cut2.png", kHairZ, {-1.6 * stone.width, 1.3 * stone.height});
  m_pFigure = add("rizezi_RE_rock_noface_cut.png", kFigureZ);
  m_pEyes = add("rizezi_RE_rock_eye001.png", kEyesZ, {-eyes.width, 7.8 * eyes.height});
  m_pStone = add("rizezi_RE_rock_cut001.png", kStoneZ);
  m_pMask = add("rizezi_RE_rock_crash01.png", kMaskZ, {-0.85 * mask.width, 4.01 * mask.height});
  m_pFigure->Hide();
  m_pMask->Hide();
}

void WakingStatue::RizeziCrashStart(std::function<void()> awake) {
  // Kept here because it is needed only two stages later, when the eyes open.
  m_awake = std::move(awake);
  PlayEffectSound("glass.ogg");
  m_pStone->Run(PlayFrames("rizezi_RE_rock_cut00", 5, [this] { RizeziCrashFinish(); }));
}

void WakingStatue::RizeziCrashFinish() {
  m_pStone->SetFrame("rizezi_plus_cut.png");
  m_pMask->Show();
  StartFaceCrash();
}

void WakingStatue::StartFaceCrash() {
  // Appears while the stone and the mask still stand in front of it, so that it is there when they
  // go.
  m_pFigure->Show();
  PlayEffectSound("glass.ogg");
  m_pMask->Run(PlayFrames("rizezi_RE_rock_crash0", 6, [this] { FaceCrashFinish(); }));
}

void WakingStatue::FaceCrashFinish() {
  m_pMask->Hide();
  m_pStone->Hide();
  m_pHair->SetFrame("rizezi_RE_rock_hair_cut.png");
  StartOpenEyes();
}

void WakingStatue::Hide() { HideAll({m_pHair, m_pFigure, m_pEyes, m_pStone, m_pMask}); }

void WakingStatue::StartOpenEyes() { m_pEyes->Run(PlayFrames("rizezi_RE_rock_eye00", 9, m_awake)); }

}  // namespace tavin
