// The desktop host: its input, its pace, and the real program in a real window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/engine.h"
#include "core/messages.h"
#include "engine/backends/audio.h"
#include "engine/scroll_view.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/free_store.h"
#include "hosts/step_pacer.h"
#include "support/shell.h"
#include "support/temp_folder.h"
#include "support/town_player.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes each event as its phase, the number of fingers and their midpoint.
class Recorder : public Layer {
 public:
  Recorder() : Layer("Recorder") {}

  void TouchesBegan(Touches touches) override { Note("down", touches); }
  void TouchesMoved(Touches touches) override { Note("move", touches); }
  void TouchesEnded(Touches touches) override { Note("up", touches); }

  // Equal neighbours are stored once, so a pinch whose midpoint stands still shows a single "move"
  // however many steps it lasts.
  std::vector<std::string> events;
  // Gets an entry for each touch event, also for those that events leaves out, so the two don't
  // match by index.
  std::vector<float> gaps;

 private:
  // With one finger, front and back are the same touch, so the midpoint is its place and the gap
  // is 0.
  void Note(std::string_view phase, Touches touches) {
    const Vec2 first = touches.front().location, last = touches.back().location;
    const Vec2 middle = (first + last) * 0.5f;
    const std::string event = Format("%s %d at %.0f %.0f", phase, touches.size(), middle.x, middle.y);
    if (events.empty() || events.back() != event) events.push_back(event);
    gaps.push_back(Distance(first, last));
  }
};

// A window of 960 x 740 points on a dense display: the picture is 960 x 540, between bars of 100.
class DesktopInputTest : public testing::Test {
 protected:
  DesktopInputTest() {
    m_application.RendererNativeInit(1920, 1080);
    auto scene = std::make_unique<Scene>();
    m_recorder = scene->Add<Recorder>({});
    Director::Get().ReplaceScene(std::move(scene));
    // The window has 1480 pixels of height and the picture 1080, which leaves 200 above and below.
    // At two pixels to a point, mouse heights 100 to 640 cover the picture, and touches count y
    // upwards: 640 becomes 0 and 100 becomes 1080.
    m_input.SetWindowSize({960, 740}, {1920, 1480});
  }

  // Clears the whole event first, so that no field of the last one leaks into the next, and
  // returns it for the caller to fill in before it is handled.
  SDL_Event& Next(SDL_EventType type) {
    m_event = {};
    m_event.type = type;
    return m_event;
  }
  // SDL keeps motion and button coordinates in different members of one union, so they have to go
  // into the one that belongs to the type.
  void Mouse(SDL_EventType type, int x, int y) {
    if (type == SDL_MOUSEMOTION) {
      Next(type).motion.x = x;
      m_event.motion.y = y;
    } else {
      Next(type).button.button = SDL_BUTTON_LEFT;
      m_event.button.x = x;
      m_event.button.y = y;
    }
    m_input.Handle(m_event);
  }
  // Sets the precise amount alone, which can hold half a notch; the whole-number field stays 0.
  void Wheel(float notches) {
    Next(SDL_MOUSEWHEEL).wheel.preciseY = notches;
    m_input.Handle(m_event);
  }
  // SDL gives finger positions as shares from 0 to 1. The height is fixed at the middle, so
  // fingers are reported at y 540.
  void Finger(SDL_EventType type, SDL_FingerID id, float x) {
    Next(type).tfinger.fingerId = id;
    m_event.tfinger.x = x;
    m_event.tfinger.y = 0.5f;
    m_input.Handle(m_event);
  }
  void Window(SDL_WindowEventID what) {
    Next(SDL_WINDOWEVENT).window.event = what;
    m_input.Handle(m_event);
  }
  void Step(int count) {
    while (count-- > 0) m_input.Step();
  }

  // The order of these members matters: the application is given the saves' path, the store and
  // the audio, and the input is given the application, so each is built after what it uses and
  // destroyed before it.
  TempFolder m_saves;
  SilentAudio m_audio;
  FreeStore m_store;
  Application m_application{{TAVIN_ASSET_DIR, m_saves.Path()}, {[] { return 1; }, &m_store}, m_audio};
  DesktopInput m_input{m_application};
  // Added to the scene that the constructor hands to the director, so it isn't deleted here.
  Recorder* m_recorder;
  SDL_Event m_event{};
};

TEST_F(DesktopInputTest, TheMouseIsAFingerWithinTheLetterbox) {
  // No button is held, so this must leave no event.
  Mouse(SDL_MOUSEMOTION, 5, 5);
  Mouse(SDL_MOUSEBUTTONDOWN, 0, 640);
  // A notch during a drag must not add a pinch to the finger that is already down.
  Wheel(1);
  Mouse(SDL_MOUSEMOTION, 480, 370);
  Mouse(SDL_MOUSEBUTTONUP, 960, 100);
  EXPECT_THAT(m_recorder->events, ElementsAre("down 1 at 0 0", "move 1 at 960 540", "up 1 at 1920 1080"));
}

TEST_F(DesktopInputTest, TheWheelIsOnePinchUntilItRests) {
  Mouse(SDL_MOUSEMOTION, 100, 540);
  Wheel(1);
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 540);  // Too soon: the pinch would end as a tap.
  // One step short of the fifteen that end a pinch. The next notch has to start the count again,
  // or the second fourteen would bring an "up" too early.
  Step(14);
  Wheel(2);
  Step(14);
  EXPECT_THAT(m_recorder->events, ElementsAre("down 2 at 200 200", "move 2 at 200 200"));
  Step(1);
  EXPECT_EQ(m_recorder->events.back(), "up 2 at 200 200");
  // Positive notches may only move the fingers apart. Three notches in all widen the gap by 210,
  // which is 70 a notch.
  EXPECT_TRUE(std::ranges::is_sorted(m_recorder->gaps));
  EXPECT_NEAR(m_recorder->gaps.back() - m_recorder->gaps.front(), 210, 1);
}

TEST_F(DesktopInputTest, TheWheelScrollsAListAsADragWouldAndPinchesBesideIt) {
  auto* list = m_recorder->Add<TableView>(
      {}, Size{400, 400},
      TableSource{.cellSize = {400, 100}, .cellCount = [] { return 10; }, .fillCell = [](Node&, int) {}});
  list->ReloadData();
  // Ten rows of 100 in a view of 400 put the offset at 400 - 1000 = -600 while the first row is at
  // the top, so this gives the distance scrolled from there.
  const auto scrolled = [list] { return list->ContentOffset().y - (400 - 1000); };
  Mouse(SDL_MOUSEMOTION, 100, 540);
  // Two notches make 240, so one is worth 120, and the half notch back takes 60 off.
  Wheel(-2);
  EXPECT_EQ(scrolled(), 240) << "towards the later rows";
  Wheel(0.5f);
  EXPECT_EQ(scrolled(), 180);
  // 360 back from 180 would pass the first row, so the list has to stop at 0.
  Wheel(3);
  EXPECT_EQ(scrolled(), 0) << "no further than a drag";
  // More than the fifteen steps of rest that end a pinch, so even a late "up" would show in the
  // recorder.
  Step(20);
  EXPECT_TRUE(m_recorder->events.empty());

  // This is 1200, 200 in the picture, to the right of the list, which is 400 wide, so the notch
  // becomes a pinch again.
  Mouse(SDL_MOUSEMOTION, 600, 540);
  Wheel(1);
  EXPECT_THAT(m_recorder->events, ElementsAre("down 2 at 1200 200", "move 2 at 1200 200"));
}

TEST_F(DesktopInputTest, RealFingersMoveTogether) {
  // This id needs more than 32 bits. Cut to 32 it would be 0, the id of the second finger, and the
  // two would be taken for one.
  Finger(SDL_FINGERDOWN, 1LL << 40, 0.25f);
  Finger(SDL_FINGERDOWN, 0, 0.5f);
  // One finger moves, yet the move carries both: their midpoint is (480 + 1440) / 2 = 960.
  Finger(SDL_FINGERMOTION, 0, 0.75f);
  Step(1);
  Finger(SDL_FINGERUP, 0, 0.75f);
  EXPECT_THAT(m_recorder->events,
              ElementsAre("down 1 at 480 540", "down 1 at 960 540", "move 2 at 960 540", "up 1 at 1440 540"));
}

TEST_F(DesktopInputTest, MinimisingPausesAndClosingWarnsTheGameFirst) {
  Director& director = Director::Get();
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_FALSE(director.IsAnimating());
  Window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(director.IsAnimating());

  // Turns true only if the notice comes while the game is still running, so the last check proves
  // the order and not just that both happened.
  bool warned = false;
  const auto subscription =
      director.GetNotifications().Observe(kWindowClosing, [&] { warned = !director.HasEnded(); });
  m_input.Handle(Next(SDL_QUIT));
  EXPECT_TRUE(warned && director.HasEnded());
}

TEST_F(DesktopInputTest, TheStoreGrantsAPackAfterTheCall) {
  // The same pack number picks the question and the expected reply, so the reply has to be about
  // the pack that was asked for.
  g_nCurrentMSG = NthMessage(GAME_MSG_CONFIRM_STONE_PACK, 2);
  BuyMagicStone(2);
  m_store.Deliver();
  EXPECT_EQ(g_nCurrentMSG, NthMessage(GAME_MSG_PACK_PAID, 2));
}

TEST(StepPacerTest, SixtyStepsASecondAtAnyFrameRateButNoRaceAfterAStall) {
  for (const auto frameTime : {4ms, 16ms, 40ms, 200ms}) {
    StepPacer pacer;
    // The times are made by hand, so the test neither sleeps nor depends on the speed of the
    // machine.
    const StepPacer::Clock::time_point start(1h);
    int steps = 0;
    // Each frame time divides ten seconds evenly, so the last call falls on the tenth second. A
    // frame of 200 ms needs 12 steps at once, while at 4 ms about three calls in four give none.
    for (auto now = start; now <= start + 10s; now += frameTime) steps += pacer.TakeDueSteps(now);
    EXPECT_NEAR(steps, 600, 1);
    // Fifty seconds after the last call 3000 steps would be due, and all but one are dropped.
    EXPECT_EQ(pacer.TakeDueSteps(start + 1min), 1);
  }
}

// Quoted because the paths are pasted into shell commands and may hold spaces.
const std::string kGame = Quoted(TAVIN_BINARY_DIR "/tavin") + " --assets " + Quoted(TAVIN_ASSET_DIR);
// A virtual display of the test's own, which any number of tests running side by side can start.
const std::string kOnADisplay = Quoted(TAVIN_SOURCE_DIR "/scripts/virtual-display");

TEST(DesktopProgramTest, SaysWhatIsWrongInOneLine) {
  for (const auto& [options, complaint] : {std::pair{"", "no display"},
                                           {"--assets nowhere", "no assets in nowhere"},
                                           {"--save-dir in/saves", "can't keep saves"},
                                           {"--size 12", "not a size"},
                                           {"--size", "needs a value"},
                                           {"--fast", "unknown option --fast"}}) {
    // Takes away the display of whoever runs the test, so that no window opens even on a desktop.
    // The tested options come last, as a second --save-dir is expected to override the first.
    const ShellResult result = RunShell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kGame +
                                        " --save-dir . " + options);
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.errors, HasSubstr(complaint));
    // A single line break means that neither a library nor a second message has added to the
    // complaint.
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
  }
}

TEST(DesktopProgramTest, EscClosesTheWindowOfTheLoadingScreen) {
  // With -e the first failing command fails the test. kill -0 checks that the game still runs just
  // before Escape, so that an early exit can't pass for a close, and wait hands on the game's exit
  // status, which is a failure if the KILL after 60 seconds had to end it.
  const ShellResult result = RunShell(kOnADisplay + " sh -eu", Format(R"(
      unset SDL_VIDEODRIVER WAYLAND_DISPLAY
      XDG_DATA_HOME="$PWD" SDL_AUDIODRIVER=none timeout --signal=KILL 60 %s --size 640x360 &
      timeout 60 xdotool search --sync --onlyvisible --name '^Tavin$' windowfocus --sync
      sleep 0.3
      kill -0 $!
      xdotool key Escape
      wait $!
      test -d tavin)",
                                                                      kGame));
  EXPECT_EQ(result.status, 0) << result.output << result.errors;
  // SDL has no audio driver called none, so sound fails to open and the game has to go on in
  // silence.
  EXPECT_THAT(result.output + result.errors, HasSubstr("Playing without sound"));
}

TEST(DesktopProgramTest, AWindowLargerThanTheScreenShrinksOntoItInItsShape) {
  // The unquoted substitution joins the lines of the geometry, so each size prints its x, y, width
  // and height on one line. A killed game ends with a failing status, which "|| true" keeps from
  // ending the script under -e.
  const ShellResult result = RunShell(kOnADisplay + " -s '-screen 0 1920x1080x24' sh -eu", Format(R"sh(
      unset SDL_VIDEODRIVER WAYLAND_DISPLAY
      for size in 720x1280 2560x720 1280x720; do
        XDG_DATA_HOME="$PWD" SDL_AUDIODRIVER=none timeout --signal=KILL 60 %s --size $size 2>/dev/null &
        window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavin$')
        sleep 0.3
        echo $size $(xdotool getwindowgeometry --shell $window | grep -v -e WINDOW -e SCREEN | cut -d= -f2)
        kill $!
        wait $! || true
      done)sh",
                                                                                                  kGame));
  ASSERT_EQ(result.status, 0) << result.output << result.errors;
  // 720x1280 is scaled by 1080 / 1280 to 607.5 x 1080, cut to 607, and centred at (1920 - 607) / 2
  // = 656. 2560x720 is scaled by 0.75, and 1280x720 fits as it is.
  EXPECT_EQ(result.output, "720x1280 656 0 607 1080\n2560x720 0 270 1920 540\n1280x720 320 180 1280 720\n");
}

// Root can read a file whatever its rights, but not a folder, so one stands in place of a save file here.
TEST(DesktopProgramTest, ASaveFileThatCannotBeReadIsNamedInABoxAndKept) {
  // The box is looked up by its title among the top-level windows, in up to 300 tries 0.1 seconds
  // apart. The exit status is caught with || so that -e doesn't stop the script before the checks
  // that the folder is still there, alone and empty.
  const ShellResult result = RunShell(kOnADisplay + " sh -eu", Format(R"sh(
      unset SDL_VIDEODRIVER WAYLAND_DISPLAY
      mkdir -p saves/TavinProvision.txt
      SDL_AUDIODRIVER=none timeout --signal=KILL 60 %s --save-dir saves --size 640x360 &
      box=
      for attempt in $(seq 300); do
        for window in $(xdotool search --maxdepth 1 --class ''); do
          [ "$(xdotool getwindowname $window)" != "Tavin can't read its saved game" ] || box=$window
        done
        [ -z "$box" ] || break
        sleep 0.1
      done
      xdotool windowfocus --sync $box key Return
      status=0
      wait $! || status=$?
      test $status -eq 1
      test "$(ls -A saves)" = TavinProvision.txt
      test -z "$(ls -A saves/TavinProvision.txt)")sh",
                                                                      kGame));
  EXPECT_EQ(result.status, 0) << result.output << result.errors;
  EXPECT_THAT(result.errors,
              HasSubstr("tavin: Tavin can't read the saved game in saves, so it has stopped "
                        "without changing anything. TavinProvision.txt: it is a folder, not a "
                        "file. Once you can read and write these files, start Tavin again.\n"));
}

// The screen as Xvfb keeps it in its frame buffer file: 32-bit pixels after a header and a colour map.
class ScreenFile {
 public:
  // Reads the whole file at once. One that can't be opened yields no bytes, and so ends in the
  // same exception as one that is cut short of 25 fields of 4 bytes.
  explicit ScreenFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    m_bytes.assign(std::istreambuf_iterator<char>(stream), {});
    if (m_bytes.size() < kHeaderFields * 4) throw std::runtime_error("no screen in " + file.string());
  }

  // The share of the pixels in a box, counted in pixels from the top left, that differ clearly between the
  // two: a list's rows let a little of the moving sky behind them through.
  double ShareChanged(const ScreenFile& other, int left, int top, int width, int height) const {
    // A channel has to differ by 25 or more of its 255 levels, in either direction.
    constexpr int kClearly = 24;
    int changed = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          if (std::abs(Byte(x, y, channel) - other.Byte(x, y, channel)) > kClearly) {
            ++changed;
            // One channel is enough, and leaving here keeps a pixel from being counted up to three
            // times.
            break;
          }
        }
      }
    }
    return static_cast<double>(changed) / (width * height);
  }

 private:
  // Positions in the header, counted in fields of 4 bytes: the line length at 12 starts at byte
  // 48. kHeaderFields is the least length of the header, not a position.
  static constexpr std::size_t kHeaderFields = 25, kHeaderSize = 0, kBytesPerLine = 12, kColours = 19;
  static constexpr std::size_t kColourSize = 12;

  // Lines are found by the length that the header gives. The cast matters where char is signed:
  // 200 would read as -56 and spoil the differences. at() throws for a place beyond the end of the
  // file.
  int Byte(int x, int y, int channel) const {
    const std::size_t pixels = Field(kHeaderSize) + Field(kColours) * kColourSize;
    return static_cast<unsigned char>(m_bytes.at(pixels + y * Field(kBytesPerLine) + x * 4 + channel));
  }
  // Fields have their highest byte first: 0, 0, 15, 0 gives 15 * 256 = 3840, the length of a line
  // of 960 pixels.
  std::size_t Field(std::size_t index) const {
    std::size_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(m_bytes.at(index * 4 + i));
    return value;
  }

  std::string m_bytes;
};

class DesktopWindowTest : public testing::Test, public TownPlayer {};

// The window fills a screen of the same size, so that design units are two pixels each.
TEST_F(DesktopWindowTest, TheWheelScrollsAListInTheWindow) {
  PrepareReturningPlayer();
  const TempFolder saves, shots;
  // Copied before the rehearsal, which plays on the original folder and may write to it, so that
  // the program starts from the same saves.
  std::filesystem::copy(SaveDir(), saves.Path());

  // Rehearsed here, to learn where the buttons are.
  std::string clicks;
  const auto click = [&](std::string_view button) {
    // The place is read before the tap, which can take the button away. Design y counts upwards
    // and the screen's downwards: a centre at 400, 300 is clicked at 200, (1080 - 300) / 2 = 390.
    const Vec2 at = Find(button).Center();
    clicks +=
        Format("xdotool mousemove %.0f %.0f click 1\nsleep 1\n", at.x / 2, (kDesignSize.height - at.y) / 2);
    Tap(button);
  };
  Launch();
  WaitForScene("KMainStage");
  Wait(100);
  click("button_ok2.png");
  if (Sees("up.png")) click("up.png");
  click("list.png");
  const Rect table = Planet().Lists().CurrentTable()->BoundingBox();
  // A pixel is left out on each side, so that rounding can't take in what lies around the list.
  const int left = static_cast<int>(table.Left() / 2) + 1,
            top = static_cast<int>((1080 - table.Top()) / 2) + 1;
  const int width = static_cast<int>(table.size.width / 2) - 2,
            height = static_cast<int>(table.size.height / 2) - 2;
  Kill();

  // In X, buttons 5 and 4 are the wheel down and up. The pointer goes to the middle of the list
  // first, since the wheel acts on what lies under it. Xvfb keeps the screen in a file in the
  // folder given by -fbdir, so a plain copy is a screenshot.
  const ShellResult result = RunShell(
      kOnADisplay + " -s '-screen 0 960x540x24 -fbdir .' sh -eu",
      Format(R"sh(
      unset SDL_VIDEODRIVER WAYLAND_DISPLAY
      SDL_AUDIODRIVER=none timeout --signal=KILL 90 %s --save-dir %s --size 960x540 &
      timeout 60 xdotool search --sync --onlyvisible --name '^Tavin$' >/dev/null
      sleep 6
      %s
      cp Xvfb_screen0 top
      xdotool mousemove %d %d click --repeat 2 5
      sleep 1
      cp Xvfb_screen0 scrolled
      xdotool click --repeat 2 4
      sleep 1
      cp Xvfb_screen0 back
      kill $!
      cp top scrolled back %s)sh",
             kGame, Quoted(saves.Path()), clicks, left + width / 2, top + height / 2, Quoted(shots.Path())));
  ASSERT_EQ(result.status, 0) << result.output << result.errors;
  // The rows, without the scroll bar at their right, which shows only once the list has moved.
  const ScreenFile before(shots.Path() / "top");
  const auto changed = [&](std::string_view shot) {
    return before.ShareChanged(ScreenFile(shots.Path() / shot), left, top, width * 4 / 5, height);
  };
  // Two notches down must change over a tenth of the pixels, and two up must bring the same rows
  // back to the same place.
  EXPECT_GT(changed("scrolled"), 0.1);
  EXPECT_LT(changed("back"), 0.01);
}

}  // namespace
}  // namespace tavin
