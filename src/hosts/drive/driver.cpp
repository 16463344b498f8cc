/*
 * Plays the game by stepping its director, while the driver itself serves as the application's
 * clock, sound device and Java part. Time moves only with the count of frames in Step, so the same
 * calls give the same clock. Touch methods first check their ids against m_fingers, then send the
 * event and run one frame. Sounds and Java calls gather in m_happenings until TakeHappenings hands
 * them over, and a window is opened only when something is drawn.
 */
#include "hosts/drive/driver.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/engine.h"
#include "core/saves.h"

namespace tavin {
namespace {

constexpr int kTapFrames = 3;

// The comma appears only when both arguments are there: a text "a" and a number 12 give "Method(a,
// 12)", the number alone "Method(12)".
std::string Describe(const JavaCall& call) {
  return Format("%s(%s%s%s)", call.method, call.text.value_or(""),
                std::string_view(call.text && call.number ? ", " : ""),
                call.number ? std::to_string(*call.number) : "");
}

}  // namespace

// The application is handed `this` three times. It is the last member, so the others are ready
// before it is built and still exist while it is destroyed.
Driver::Driver(const DriverOptions& options)
    : m_size(options.size),
      m_startTime(options.startTime),
      m_onScreen(options.onScreen),
      m_application(options.folders, {[this] { return UnixMilliseconds(); }, this}, *this) {
  PrepareFolders(options.folders);
  m_application.RendererNativeInit(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
}

void Driver::Step(std::int64_t frames) {
  for (; frames > 0 && !HasEnded(); --frames) {
    // Counted before the step, so that the game reads the new frame's time during it.
    ++m_frames;
    Engine().Step();
  }
}

// Adding 999 rounds up: at 60 steps a second, 17 ms gives (1020 + 999) / 1000 = 2 frames, 100 ms
// gives 6 and 0 ms none.
void Driver::Wait(std::int64_t milliseconds) { Step((milliseconds * kStepsPerSecond + 999) / 1000); }

void Driver::Down(Touches touches) {
  // All ids are checked before anything is stored or sent, so a throw leaves the fingers as they
  // were.
  for (const Touch& touch : touches) ExpectFinger(touch.id, false);
  m_fingers.insert(m_fingers.end(), touches.begin(), touches.end());
  Engine().TouchesBegan(touches);
  Step();
}

void Driver::Move(Touches touches) {
  for (const Touch& touch : touches) ExpectFinger(touch.id, true);
  for (const Touch& touch : touches) *std::ranges::find(m_fingers, touch.id, &Touch::id) = touch;
  Engine().TouchesMoved(touches);
  Step();
}

void Driver::Up(std::span<const int> ids) {
  for (const int id : ids) ExpectFinger(id, true);
  const auto lifts = [ids](const Touch& finger) { return std::ranges::count(ids, finger.id) > 0; };
  std::vector<Touch> lifted;
  // The caller gives only ids, so the places where the fingers lift are the last ones stored; they
  // must be copied out before the erase.
  std::ranges::copy_if(m_fingers, std::back_inserter(lifted), lifts);
  std::erase_if(m_fingers, lifts);
  Engine().TouchesEnded(lifted);
  Step();
}

void Driver::Tap(Vec2 at) {
  // The lowest free id is used, so a tap works while other fingers are held.
  int id = 0;
  while (IsDown(id)) ++id;
  Down(id, at);
  // Down has already run one of the frames.
  Step(kTapFrames - 1);
  Up(id);
}

void Driver::Back() {
  Engine().BackKeyPressed();
  Step();
}

void Driver::Background() {
  m_application.EnterBackground();
  Step();
}

void Driver::Foreground() {
  m_application.EnterForeground();
  Step();
}

void Driver::AnswerPurchase(bool paid) {
  if (!paid) return OnPurchaseFailure();
  // Without an earlier request for a pack, a paid answer does nothing.
  if (m_lastPack) OnPurchaseSuccess(*m_lastPack);
}

Happenings Driver::TakeHappenings() {
  m_happenings.missing = Engine().GetAssets().TakeMissing();
  return std::exchange(m_happenings, {});
}

void Driver::Draw() {
  if (!m_window) OpenWindow();
  m_application.Draw();
}

Bitmap Driver::Capture() {
  Draw();
  return m_application.ReadPixels();
}

void Driver::RenewContext() {
  OpenWindow();
  // Opening a window destroys the old one and its context, so the renderer has to be set up again
  // for the new one.
  m_application.RendererNativeInit(static_cast<int>(m_size.width), static_cast<int>(m_size.height));
}

std::string Driver::StopReason() const {
  std::string message = UnreadableSavesMessage();
  std::ranges::replace(message, '\n', ' ');
  return message;
}

bool Driver::IsDown(int id) const { return std::ranges::count(m_fingers, id, &Touch::id) > 0; }

void Driver::ExpectFinger(int id, bool down) const {
  if (IsDown(id) == down) return;
  throw std::runtime_error(Format(down ? "finger %d is not down" : "finger %d is already down", id));
}

void Driver::Present() const {
  if (m_window) m_window->Present();
}

void Driver::OpenWindow() {
  m_window.emplace(m_onScreen ? GlWindow::Kind::kOnScreen : GlWindow::Kind::kOffscreen, "Tavin", m_size);
}

SoundId Driver::PlayEffect(const std::filesystem::path& file, bool loop) {
  m_happenings.sounds.push_back(file.filename());
  ++m_lastSound;
  // Only looping effects are remembered, since StopEffect and StopAllEffects are what end them;
  // IsAnEffectLooping reads this list.
  if (loop) m_loopingEffects.push_back(m_lastSound);
  return m_lastSound;
}

void Driver::PlayMusic(const std::filesystem::path& file, bool /*loop*/) {
  m_happenings.sounds.push_back(file.filename());
}

bool Driver::Call(const JavaCall& call) {
  // The call is recorded even after BreakJava; only the returned value tells the game that it
  // failed.
  m_happenings.calls.push_back(Describe(call));
  if (const std::optional<int> pack = PackBoughtBy(call)) m_lastPack = pack;
  return m_javaWorks;
}

}  // namespace tavin
