/*
 * Looks effects up by id and plays them on sprites that are used again and again. Get fills an
 * entry on its first request and returns a reference that sprites and running animations keep, so
 * entries must stay in the map. A sprite plays its own effect with Play, or borrows another's
 * through Restart, which Flash and Loop share. The free functions at the end work out headings and
 * flight paths.
 */
#include "battle/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/catalogue.h"

namespace tavin::battle {
namespace {

constexpr float kArcSpeed = 2000;
constexpr float kShortestFlight = 0.01f;

const Frame& FirstFrame(const Effect& effect) {
  static const Frame kEmpty;
  return effect.frames.empty() ? kEmpty : *effect.frames.front();
}

}  // namespace

const Effect& EffectLibrary::Get(int uid) {
  const auto [entry, isNew] = m_effects.try_emplace(uid);
  Effect& effect = entry->second;
  // An id without a row stays in the map as the empty effect, so the table is searched for it
  // once.
  if (!isNew || uid < 1) return effect;

  if (const int index = FindEffectUID(uid); index >= 0) {
    const KEffect& row = g_pKEFFECT[index];
    effect.scale = row.m_fScale;
    for (int i = 0; i < row.m_nFrameCount; ++i) effect.frames.push_back(&m_atlas.Get(row.m_strFrames[i]));
  }
  return effect;
}

EffectSprite::EffectSprite(const Effect& effect) : Sprite(FirstFrame(effect)), m_effect(effect) {}

void EffectSprite::Play(Vec2 at, float secondsPerFrame, Callback done) {
  ShowAt(at);
  RunThenHide(Frames(secondsPerFrame), std::move(done));
}

void EffectSprite::Flash(const Effect& effect, Vec2 at, float magnify) {
  if (Restart(effect, at, magnify)) RunThenHide(Animate(std::cref(effect.frames), kEffectFrameSeconds), {});
}

void EffectSprite::Loop(const Effect& effect, Vec2 at) {
  if (Restart(effect, at, 1)) Run(RepeatForever(Animate(std::cref(effect.frames), kEffectFrameSeconds)));
}

void EffectSprite::Clear() {
  StopAllActions();
  Hide();
}

void EffectSprite::Fly(Vec2 from, Action flight, Callback arrived) {
  ShowAt(from);
  // The first turn then measures from the start of this flight, not from where the last one ended.
  m_oldPosition = from;
  RunThenHide(std::move(flight), std::move(arrived));
}

void EffectSprite::TurnAlongPath() {
  // A sprite that hasn't moved has no direction: Heading would give 0 and stand it upright.
  if (Position() == m_oldPosition) return;
  SetRotation(Heading(Position() - m_oldPosition));
  m_oldPosition = Position();
}

void EffectSprite::SpinAlongPath(float degrees) {
  if (Position() == m_oldPosition) return;
  SetRotation(Rotation() + degrees);
  m_oldPosition = Position();
}

bool EffectSprite::Restart(const Effect& effect, Vec2 at, float magnify) {
  // An empty effect leaves whatever was playing alone.
  if (effect.frames.empty()) return false;
  StopAllActions();
  SetFrame(FirstFrame(effect));
  SetScale(effect.scale * magnify);
  ShowAt(at);
  return true;
}

float Heading(Vec2 direction) {
  // With x before y, 0 is up and angles grow clockwise: {1, 0} gives 90 and {0, -1} gives 180.
  return static_cast<float>(std::atan2(direction.x, direction.y) * 180 / std::numbers::pi);
}

float ArcSeconds(float distance) { return std::max(distance / kArcSpeed, kShortestFlight); }

Action StraightFlight(float distance, Vec2 target) { return MoveTo(ArcSeconds(distance / 2), target); }

bool IsLongShot(Vec2 from, Vec2 target) { return target.x - from.x > WinSize().width / 4; }

Action Lob(float seconds, Vec2 from, Vec2 target) {
  const Vec2 way = target - from;
  // The rise follows the target's height on the field, not the distance: at y = 250 both control
  // points lie 100 above the start.
  const float rise = target.y / 2.5f;
  return BezierBy(seconds, {way.x * 0.33, rise}, {way.x * 0.66, rise}, way);
}

}  // namespace tavin::battle
