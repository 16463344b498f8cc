// The short animations that show hits, heals, missiles and skills, and the sprites that play them.
//
// An id that names no row of the effect table gives the empty effect. It shows nothing, touches nothing and
// ends at once, so whatever waits for it goes on.
#pragma once

#include <functional>
#include <unordered_map>

#include "core/engine.h"

namespace tavin::battle {

inline constexpr float kEffectFrameSeconds = 0.1f;
inline constexpr float kQuickFrameSeconds = 0.05f;

struct Effect {
  FrameList frames;
  float scale = 1;
};

// Looks each row's frames up once.
class EffectLibrary {
 public:
  EffectLibrary() : m_atlas(LoadAtlas()) {}
  static const Atlas& LoadAtlas() { return engine::LoadAtlas("EFFECT.plist"); }

  const Effect& Get(int uid);

 private:
  const Atlas& m_atlas;
  std::unordered_map<int, Effect> m_effects;
};

// Made hidden with its unit, and used again and again for the whole battle.
class EffectSprite : public Sprite {
 public:
  using Callback = std::function<void()>;

  explicit EffectSprite(const Effect& effect);

  bool Exists() const { return !m_effect.frames.empty(); }
  float RowScale() const { return m_effect.scale; }
  // A hidden sprite has its hit box too.
  bool Touches(const Node& other) const { return Exists() && BoundingBox().Intersects(other.BoundingBox()); }

  // Its own animation, once.
  auto Frames(float secondsPerFrame) const { return Animate(std::cref(m_effect.frames), secondsPerFrame); }
  // Shows its own animation once, hides, and calls `done`.
  void Play(Vec2 at, float secondsPerFrame, Callback done = {});
  // Show another unit's effect in place of whatever was playing: once, or until Clear.
  void Flash(const Effect& effect, Vec2 at, float magnify = 1);
  void Loop(const Effect& effect, Vec2 at);
  void Clear();

  // Missiles. Fly ends as Play does.
  void Fly(Vec2 from, Action flight, Callback arrived);
  // Call one of these every frame.
  void TurnAlongPath();
  void SpinAlongPath(float degrees);

 private:
  // Every hit flashes an effect, so the action and what follows it are one block.
  template <typename Played>
  void RunThenHide(Played action, Callback done) {
    Run(Sequence(std::move(action), Call([this, done = std::move(done)] {
                   Hide();
                   if (done) done();
                 })));
  }
  bool Restart(const Effect& effect, Vec2 at, float magnify);

  const Effect& m_effect;
  Vec2 m_oldPosition;
};

// What a unit shoots or heals with, again and again: one effect sprite, sent out by Fly or Play. Between
// shots it rests, with no action on it, where its last turn left it, so that its turn along its path, asked
// every frame of the fight, would change nothing; it isn't asked then, which spares a frame after a draw
// two lines from memory for each of some two hundred units. Everything that moves the sprite goes through
// here, so that it can't move while it rests.
class Missile {
 public:
  Missile() = default;
  explicit Missile(EffectSprite& sprite) : m_sprite(&sprite) {}

  Vec2 Position() const { return m_sprite->Position(); }
  void SetRotation(float degrees) const { m_sprite->SetRotation(degrees); }
  void Hide() const { m_sprite->Hide(); }

  void Play(Vec2 at, float secondsPerFrame, EffectSprite::Callback done = {}) {
    m_resting = false;
    m_sprite->Play(at, secondsPerFrame, std::move(done));
  }
  void Fly(Vec2 from, Action flight, EffectSprite::Callback arrived) {
    m_resting = false;
    m_sprite->Fly(from, std::move(flight), std::move(arrived));
  }
  // Every frame.
  void TurnAlongPath() {
    if (m_resting) return;
    m_sprite->TurnAlongPath();
    m_resting = !m_sprite->HasTasks();
  }

 private:
  EffectSprite* m_sprite = nullptr;
  bool m_resting = false;
};

// The rotation that points an upright picture along `direction`.
float Heading(Vec2 direction);

// A missile covers 2000 units a second on an arc, and twice that on a straight line. Both take the distance
// toward the other side's end of the field; a target behind the shooter is reached at once.
float ArcSeconds(float distance);
Action StraightFlight(float distance, Vec2 target);
// The player's side lobs what has more than a quarter of the field to cross.
bool IsLongShot(Vec2 from, Vec2 target);
Action Lob(float seconds, Vec2 from, Vec2 target);

}  // namespace tavin::battle
