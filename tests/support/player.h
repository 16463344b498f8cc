// Plays the real game by touch, in a save folder of its own. A test fixture derives from it:
//
//   class ShopTest : public testing::Test, public Player {};
//   TEST_F(ShopTest, Opens) {
//     PrepareReturningPlayer([] { g_nMagicStone = 50; SaveMagic(); });
//     LaunchToTown();
//     Tap("shop.png");
//     WaitForScene("KShop");
//   }
//
// A `name` is a frame's name or a label's whole text. Whatever can't be done throws std::runtime_error, which
// says what was on the screen; so does the game's asking for an asset that doesn't exist.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "core/scenes.h"
#include "hosts/drive/driver.h"
#include "support/temp_folder.h"

namespace tavin {

class Player {
 public:
  static constexpr int kPatience = 10'000;  // Milliseconds of game time.

  Player();

  // Saves. `write` runs in a launch of its own with the town's tables read: it sets globals and saves them.
  const std::filesystem::path& SaveDir() const { return m_saves.Path(); }
  void Prepare(const std::function<void()>& write);
  // The terms are agreed, the sound is on and the guided tutorial is over; the rest is a new game's.
  void PrepareReturningPlayer(const std::function<void()>& write = {});
  // A save file's bytes; nothing when it doesn't exist.
  std::optional<std::string> ReadSave(std::string_view name) const;
  void WriteSave(std::string_view name, std::string_view bytes) const;

  // Launching. A running game is killed first; the clock runs on from launch to launch.
  DriverOptions& Options() { return m_options; }
  void Launch();
  // Through the loading screen and the start notice.
  void LaunchToTown();
  void Kill();
  // A short cut past the buttons that lead to a scene.
  void Open(SceneId scene);
  Driver& Game() { return m_driver.value(); }

  // Time.
  void Wait(std::int64_t milliseconds);
  // Checks before every frame.
  void WaitUntil(const std::function<bool()>& condition, std::int64_t limit = kPatience);
  void WaitFor(std::string_view name, std::int64_t limit = kPatience);
  // And for the end of its transition.
  void WaitForScene(std::string_view scene, std::int64_t limit = kPatience);

  // Touch.
  void Tap(Vec2 at);
  void Tap(std::string_view name) { Tap(Find(name).Center()); }
  void Hold(Vec2 at, int milliseconds);
  // The finger rests before it lifts, so a list doesn't coast.
  void Drag(Vec2 from, Vec2 to, int milliseconds = 300);
  void Pinch(Vec2 center, float fromGap, float toGap);
  void Back();

  // Sight. Only what is at least partly on the screen counts; boxes come in drawing order.
  std::string_view SceneName() { return Game().SceneName(); }
  std::vector<Sighting> OnScreen();
  std::vector<Rect> FindAll(std::string_view name);
  // The one drawn last.
  Rect Find(std::string_view name);
  bool Sees(std::string_view name) { return !FindAll(name).empty(); }
  bool SeesTextWith(std::string_view part);
  std::vector<std::string> Texts();
  void Shot(const std::filesystem::path& file) { Game().Shot(file); }
  // Picture files by name: all that are loaded, and those that the frame on show draws.
  std::set<std::string> LoadedPictures();
  std::set<std::string> DrawnPictures();

  // The running scene's layer of that class, for reading its state.
  template <typename LayerType>
  LayerType& LayerOf() {
    for (Layer* layer : Game().Layers()) {
      if (auto* found = dynamic_cast<LayerType*>(layer)) return *found;
    }
    Fail("the scene has no such layer");
  }

  // Since the last call, in this launch.
  std::vector<std::string> TakeSounds();
  std::vector<std::string> TakeCalls();

  // Collects what has happened, and fails on a missing asset.
  void Notice();
  [[noreturn]] void Fail(std::string_view reason);

 private:
  TempFolder m_saves;
  DriverOptions m_options;
  std::optional<Driver> m_driver;
  Happenings m_noticed;
};

}  // namespace tavin
