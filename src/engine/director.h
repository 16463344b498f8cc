// The running engine: it owns the scene on show and the services that outlive scenes.
//
// A host makes one director, feeds it input, calls Step sixty times a second and gives Compose's picture to a
// renderer as often as the display likes. Only one director exists at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets.h"
#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/fonts.h"
#include "engine/notifications.h"
#include "engine/ports.h"
#include "engine/scene.h"

namespace engine {

inline constexpr int kStepsPerSecond = 60;

struct Platform {
  FontPort& fonts;
  AudioPort& audio;
  std::filesystem::path assetDir;
  std::filesystem::path writableDir;
};

struct Transition {
  enum class Kind { kNone, kCrossFade, kFade };  // A fade goes through black.
  Kind kind = Kind::kNone;
  float seconds = 0;
};

class Director {
 public:
  explicit Director(const Platform& platform);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  static Director& Get();

  // Services.
  const Files& GetFiles() const { return m_files; }
  Assets& GetAssets() { return m_assets; }
  Fonts& GetFonts() { return m_fonts; }
  AudioPort& GetAudio() { return m_audio; }
  Notifications& GetNotifications() { return m_notifications; }

  // The screen. The frame is the drawing surface in pixels; it may be resized at any time. SetDesignWidth
  // fixes the window size in design units once, its height following the frame's shape at that moment.
  void SetFrameSize(Size pixels) { m_frameSize = pixels; }
  void SetDesignWidth(float width);
  Size WinSize() const { return m_winSize; }
  float PixelsPerUnit() const { return m_frameSize.width / m_winSize.width; }

  // Scenes. The old scene stops at once and is destroyed when it is no longer drawn. The new one runs at
  // once, but nothing takes input until the transition is over.
  void ReplaceScene(std::unique_ptr<Scene> scene, Transition transition = {});
  Scene* RunningScene() const { return m_scene.get(); }
  bool InTransition() const { return m_outgoing != nullptr; }

  // The frame loop. While it is stopped or has ended, steps and input do nothing.
  void Step();
  void StopAnimation();
  void StartAnimation() { m_animating = true; }
  bool IsAnimating() const { return m_animating; }
  void End();
  bool HasEnded() const { return m_ended; }

  // Input.
  void TouchesBegan(Touches touches);
  void TouchesMoved(Touches touches);
  void TouchesEnded(Touches touches);
  void BackKeyPressed();
  // A mouse wheel over a scroll view scrolls it as a drag this far up would. False when there is none.
  bool ScrollAt(Vec2 point, float distance);

  // Good until the next call.
  const Picture& Compose();

 private:
  bool TakesInput() const;

  Files m_files;
  Assets m_assets;
  Fonts m_fonts;
  AudioPort& m_audio;
  Notifications m_notifications;

  Size m_frameSize{1, 1};
  Size m_winSize{1, 1};
  bool m_animating = true;
  bool m_ended = false;

  std::unique_ptr<Scene> m_scene;
  std::unique_ptr<Scene> m_outgoing;
  std::vector<std::unique_ptr<Scene>> m_retired;  // May still be on the call stack.
  Transition m_transition;
  int m_transitionSteps = 0;
  Picture m_picture;
};

inline Size WinSize() { return Director::Get().WinSize(); }

}  // namespace engine
