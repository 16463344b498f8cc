// Runs the real game from launch on a virtual clock, with no display or sound device, and no way into it but
// the player's. One driver exists at a time; destroying it is like killing the app.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/backends/audio.h"
#include "engine/backends/gl_window.h"

namespace tavin {

struct DriverOptions {
  Folders folders = {};
  engine::Size size = kDesignSize;
  std::int64_t startTime = 1'700'000'000'000;  // Unix milliseconds.
  bool onScreen = false;  // Draws in a window on the display, in place of an offscreen surface.
};

// What the game has done, in order.
struct Happenings {
  std::vector<std::string> sounds;   // File names.
  std::vector<std::string> calls;    // Such as "UpdateTavinPowerLeaderboard(12)".
  std::vector<std::string> missing;  // Assets asked for and not found.
};

// Methods throw std::runtime_error when asked for the impossible, and then have changed nothing.
class Driver : private engine::SilentAudio, private JavaPart {
 public:
  explicit Driver(const DriverOptions& options);

  // Time. Nothing is drawn. A wait is rounded up to whole frames.
  void Step(std::int64_t frames = 1);
  void Wait(std::int64_t milliseconds);
  std::int64_t UnixMilliseconds() const { return m_startTime + m_frames * 1000 / engine::kStepsPerSecond; }

  // Input, in design units: one event, then one frame. Fingers that land in one call are a gesture.
  void Down(engine::Touches touches);
  void Move(engine::Touches touches);
  void Up(std::span<const int> ids);
  void Down(int id, engine::Vec2 at) { Down(std::array{engine::Touch{id, at}}); }
  void Move(int id, engine::Vec2 to) { Move(std::array{engine::Touch{id, to}}); }
  void Up(int id) { Up(std::array{id}); }
  // Down, three frames, up, one frame.
  void Tap(engine::Vec2 at);
  void Back();
  void Background();
  void Foreground();

  // What the Java part would report. A purchase's answer is for the pack last asked for.
  void SignIn() { OnSignIn(); }
  void AnswerPurchase(bool paid);
  // From now on every call fails, as when its method is missing or throws.
  void BreakJava() { m_javaWorks = false; }

  // What the sound device has been told.
  float EffectsVolume() const { return m_effectsVolume; }
  float MusicVolume() const { return m_musicVolume; }
  bool IsAnEffectLooping() const { return !m_loopingEffects.empty(); }

  // The screen.
  bool HasEnded() { return Engine().HasEnded(); }
  // Why the game stopped by itself, on one line: what it tells the player when a save file that is there
  // can't be read. Empty otherwise.
  std::string StopReason() const;
  bool InTransition() { return Engine().InTransition(); }
  // Of the scene's first layer; in a transition, the incoming scene's.
  // Empty before the first scene, which a save file that can't be read keeps from being built.
  std::string_view SceneName() {
    const std::vector<engine::Layer*> layers = Layers();
    return layers.empty() ? std::string_view() : layers.front()->Name();
  }
  std::vector<engine::Layer*> Layers() {
    engine::Scene* scene = Engine().RunningScene();
    return scene ? scene->Layers() : std::vector<engine::Layer*>();
  }
  // Nothing before the first scene.
  std::vector<engine::Sighting> Look() {
    engine::Scene* scene = Engine().RunningScene();
    return scene ? scene->Look() : std::vector<engine::Sighting>();
  }
  // Since the last call.
  Happenings TakeHappenings();

  // Drawing, through the real renderer. The first call makes the GL context and loads the textures.
  void Draw();
  engine::Bitmap Capture();
  // Shows what was drawn, in a window on the display.
  void Present() const;
  // Whether the pictures are drawn in a window that is shown on a display.
  bool IsOnScreen() const { return m_window && m_window->IsOnScreen(); }
  void Shot(const std::filesystem::path& file) { Capture().SavePng(file); }
  // Destroys the GL context and gives the game a new one, as a phone may.
  void RenewContext();

 private:
  engine::Director& Engine() { return m_application.GetDirector(); }
  bool IsDown(int id) const;
  void ExpectFinger(int id, bool down) const;
  void OpenWindow();

  engine::SoundId PlayEffect(const std::filesystem::path& file, bool loop) override;
  void StopEffect(engine::SoundId id) override { std::erase(m_loopingEffects, id); }
  void StopAllEffects() override { m_loopingEffects.clear(); }
  void SetEffectsVolume(float volume) override { m_effectsVolume = volume; }
  void SetMusicVolume(float volume) override { m_musicVolume = volume; }
  void PlayMusic(const std::filesystem::path& file, bool loop) override;
  bool Call(const JavaCall& call) override;

  engine::Size m_size;
  std::int64_t m_startTime;
  bool m_onScreen;
  std::int64_t m_frames = 0;
  std::vector<engine::Touch> m_fingers;
  Happenings m_happenings;
  engine::SoundId m_lastSound = 0;
  std::vector<engine::SoundId> m_loopingEffects;
  float m_effectsVolume = 1;
  float m_musicVolume = 1;
  bool m_javaWorks = true;
  std::optional<int> m_lastPack;
  std::optional<engine::GlWindow> m_window;
  Application m_application;
};

}  // namespace tavin
