/*
 * Plays the game through a Driver that steps it frame by frame, and keeps one save folder from
 * launch to launch. Actions and waits end in Notice, which gathers sounds and calls and throws if
 * an asset was missing. Lookups go through OnScreen, so a test finds only what a player could see.
 * What can't be done ends in Fail, whose exception lists what was on the screen.
 */
#include "support/player.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/messages.h"
#include "core/progress.h"
#include "core/saves.h"
#include "core/tables.h"

namespace tavin {
namespace {

constexpr int kRestFrames = 6;
constexpr int kPinchFrames = 10;

void FinishTutorial() {
  g_bPickTileTutorial = g_bPickResourceTutorial = g_bBaseWorkerTutorial = g_bPickOBJTutorial = true;
  g_bEnterDungeonTutorial = g_bSynthesisTutorial = g_bPetTutorial = true;
  g_bSummonHeroTutorial = g_bCALLSummonHeroTutorial = g_bEquipHeroTutorial = true;
  SaveTutorialFile();
}

void Append(std::vector<std::string>& list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

Player::Player() : m_options{.folders = {TAVIN_ASSET_DIR, SaveDir()}} {}

// Uses a whole launch to write saves, then kills it, so that the next launch has to read them back
// from the files. The tables are read first because `write` may look up or change their rows.
void Player::Prepare(const std::function<void()>& write) {
  Launch();
  for (const auto read :
       {ReadOBJCSV, ReadNaturalCSV, ReadHUMANCSV, ReadLifeListCSV, ReadQuestCSV, ReadSecretCSV}) {
    read();
  }
  write();
  Kill();
}

void Player::PrepareReturningPlayer(const std::function<void()>& write) {
  Prepare([&] {
    SaveProvisionAgree();
    SaveStartTime();
    ReadSoundfile(MissingVolumes::kFull);
    FinishTutorial();
    // Runs last, so a test can override the defaults set above.
    if (write) write();
  });
}

// Opens the save folder by itself, so it works with or without a running game.
std::optional<std::string> Player::ReadSave(std::string_view name) const {
  return Files({}, SaveDir()).ReadWritable(name, std::string::npos).bytes;
}

void Player::WriteSave(std::string_view name, std::string_view bytes) const {
  if (!Files({}, SaveDir()).WriteWritable(name, bytes)) throw std::runtime_error("can't write a save file");
}

// Kill comes before the new driver is made because it stores the clock in m_options, from which
// the driver is built.
void Player::Launch() {
  Kill();
  m_driver.emplace(m_options);
  Notice();
}

void Player::LaunchToTown() {
  Launch();
  WaitForScene("KMainStage");
  Wait(100);
  // Tapped only if the start notice is up, since a launch may come without it.
  if (g_nCurrentMSG == GAME_MSG_START_NOTICE) Tap("button_ok2.png");
}

// The time must be read before the driver is destroyed. Clearing m_noticed keeps one launch's
// sounds and calls out of the next.
void Player::Kill() {
  if (m_driver) m_options.startTime = m_driver->UnixMilliseconds();
  m_driver.reset();
  m_noticed = {};
}

void Player::Open(SceneId scene) {
  ReplaceScene(scene);
  // One step, so that the new scene is in place when the caller goes on.
  Game().Step();
  Notice();
}

void Player::Wait(std::int64_t milliseconds) {
  Game().Wait(milliseconds);
  Notice();
}

// A condition that already holds costs no frame, and one that comes true just as time runs out
// still counts, as it is checked before the deadline. The limit is in game time, so a slow machine
// doesn't cause a timeout.
void Player::WaitUntil(const std::function<bool()>& condition, std::int64_t limit) {
  const std::int64_t deadline = Game().UnixMilliseconds() + limit;
  while (!condition()) {
    if (Game().HasEnded()) Fail("the game has ended");
    if (Game().UnixMilliseconds() > deadline) Fail(Format("waited %d ms in vain", limit));
    Game().Step();
  }
  Notice();
}

void Player::WaitFor(std::string_view name, std::int64_t limit) {
  // While scenes change, a name may belong to the one that is leaving, so it doesn't count yet.
  WaitUntil([&] { return !Game().InTransition() && Sees(name); }, limit);
}

void Player::WaitForScene(std::string_view scene, std::int64_t limit) {
  WaitUntil([&] { return !Game().InTransition() && SceneName() == scene; }, limit);
}

void Player::Tap(Vec2 at) {
  Game().Tap(at);
  Notice();
}

void Player::Hold(Vec2 at, int milliseconds) {
  Game().Down(0, at);
  Game().Wait(milliseconds);
  Game().Up(0);
  Notice();
}

void Player::Drag(Vec2 from, Vec2 to, int milliseconds) {
  // At least one frame, so even a drag of 0 ms moves the finger. The last move has a fraction of 1
  // and ends at `to`.
  const int frames = std::max(1, milliseconds * kStepsPerSecond / 1000);
  Game().Down(0, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Game().Move(0, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Game().Step(kRestFrames);
  Game().Up(0);
  Notice();
}

void Player::Pinch(Vec2 center, float fromGap, float toGap) {
  const auto fingers = [&](int frame) {
    // Each finger is half the gap from the center, on a level line. From a gap of 100 to 200,
    // frame 5 of 10 has a gap of 150, with the fingers 75 to either side.
    const Vec2 reach{(fromGap + (toGap - fromGap) * static_cast<float>(frame) / kPinchFrames) / 2, 0};
    return std::array{Touch{0, center - reach}, Touch{1, center + reach}};
  };
  Game().Down(fingers(0));
  for (int frame = 1; frame <= kPinchFrames; ++frame) Game().Move(fingers(frame));
  Game().Up(std::array{0, 1});
  Notice();
}

void Player::Back() {
  Game().Back();
  Notice();
}

std::vector<Rect> Player::FindAll(std::string_view name) {
  std::vector<Rect> boxes;
  for (const Sighting& sighting : OnScreen()) {
    // Matches a frame's name or a label's entire text; SeesTextWith is for a part of one.
    if (sighting.frame == name || sighting.text == name) boxes.push_back(sighting.box);
  }
  return boxes;
}

Rect Player::Find(std::string_view name) {
  const std::vector<Rect> boxes = FindAll(name);
  // Fail throws, so back() is reached only with a box in the list. The last box is the one drawn
  // on top.
  if (boxes.empty()) Fail(Format("\"%s\" is not on the screen", name));
  return boxes.back();
}

bool Player::SeesTextWith(std::string_view part) {
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::set<std::string> Player::LoadedPictures() {
  std::set<std::string> loaded;
  for (const Texture* texture : Director::Get().GetAssets().Textures()) {
    loaded.insert(texture->file.filename().string());
  }
  return loaded;
}

std::set<std::string> Player::DrawnPictures() {
  std::set<std::string> drawn;
  for (const Batch& batch : Director::Get().Compose().scene.Batches()) {
    // Textures that don't come from a file have no picture name to report.
    if (!batch.texture->file.empty()) drawn.insert(batch.texture->file.filename().string());
  }
  return drawn;
}

std::vector<std::string> Player::Texts() {
  std::vector<std::string> texts;
  for (const Sighting& sighting : OnScreen()) {
    if (sighting.text) texts.push_back(*sighting.text);
  }
  return texts;
}

std::vector<std::string> Player::TakeSounds() {
  // Gathers what is still waiting in the driver, then hands over the list and leaves it empty, so
  // nothing is reported twice.
  Notice();
  return std::exchange(m_noticed.sounds, {});
}

std::vector<std::string> Player::TakeCalls() {
  Notice();
  return std::exchange(m_noticed.calls, {});
}

std::vector<Sighting> Player::OnScreen() {
  const Rect screen{{}, WinSize()};
  std::vector<Sighting> sightings = Game().Look();
  // A box that is partly on the screen stays; only those wholly outside are dropped.
  std::erase_if(sightings, [&](const Sighting& sighting) { return !screen.Intersects(sighting.box); });
  return sightings;
}

// Adds to the earlier lists, since many actions may pass before a test takes them. They are stored
// before the check, so they aren't lost when it throws.
void Player::Notice() {
  const Happenings happenings = Game().TakeHappenings();
  Append(m_noticed.sounds, happenings.sounds);
  Append(m_noticed.calls, happenings.calls);
  if (!happenings.missing.empty()) Fail(Format("the asset \"%s\" is missing", happenings.missing.front()));
}

void Player::Fail(std::string_view reason) {
  std::set<std::string> names;
  for (const Sighting& sighting : OnScreen()) {
    names.insert(sighting.text ? '"' + *sighting.text + '"' : sighting.frame.value_or(""));
  }
  std::string message = Format("%s; %s shows:", reason, SceneName());
  for (const std::string& name : names) message += ' ' + name;
  throw std::runtime_error(message);
}

}  // namespace tavin
