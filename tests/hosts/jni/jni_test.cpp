// libtavin.so in a real Java VM that checks every JNI call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/economy.h"
#include "core/saves.h"
#include "support/player.h"
#include "support/shell.h"

namespace tavin {
namespace {

using testing::HasSubstr;
using testing::Not;

// Half the design size each way, so a script's pixel is two design units.
constexpr Size kSurface{960, 540};

// Java can't see the screen, so each script is rehearsed in this process to learn where the buttons are.
class JniTest : public testing::Test, public Player {
 protected:
  void Say(std::string_view commands) { m_script += std::string(commands) + '\n'; }

  // Lets the same time pass in the rehearsal and in the script, to keep the two in step. At 60
  // steps a second, 3300 ms become 198 frames.
  void Pass(int milliseconds) {
    Wait(milliseconds);
    Say(Format("frames %d", milliseconds * kStepsPerSecond / 1000));
  }

  // The place is found before the tap, which may change the screen. Script y counts downwards: a
  // centre at 960, 270 is written as tap 480 405.
  void Press(std::string_view name, int thenMilliseconds = 100) {
    const Vec2 pixel = Find(name).Center() * (kSurface.width / kDesignSize.width);
    Say(Format("tap %.0f %.0f", pixel.x, kSurface.height - pixel.y));
    Tap(name);
    Pass(thenMilliseconds);
  }

  // Signed in before the surface exists.
  void StartInTown() {
    // The 42 goes into the save, and comes back as the score that Java is later expected to be
    // sent.
    PrepareReturningPlayer([] {
      g_llTOTALAWAKEPOINT = 42;
      SaveResourcefile();
    });
    // Has to come before Launch, so that Java starts from the saves the rehearsal starts from.
    std::filesystem::copy(SaveDir(), m_javaSaves.Path());
    Launch();
    Game().SignIn();
    Say(Format("signin init %.0f %.0f", kSurface.width, kSurface.height));
    // Outlasts the three seconds of logo, so that the button of the next scene can be found.
    Pass(3300);
    Press("button_ok2.png");
  }

  // With -Xcheck:jni the VM prints a WARNING for a doubtful JNI call without failing, so the
  // output is searched for the word as well.
  ShellResult RunInJava() const {
    const ShellResult result = RunShell(
        Format("SDL_AUDIODRIVER=dummy %s -Xcheck:jni -Djava.library.path=%s -cp %s:%s ScriptedActivity %s %s",
               Quoted(TAVIN_JAVA), Quoted(TAVIN_BINARY_DIR), Quoted(TAVIN_BINARY_DIR "/tavin.jar"),
               Quoted(TAVIN_TEST_JAR), Quoted(TAVIN_ASSET_DIR), Quoted(m_javaSaves.Path())),
        m_script);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output + result.errors, Not(HasSubstr("WARNING")));
    return result;
  }

  // Puts the count together from its two lowest bytes, lowest first: 145 and 9 make 145 + 256 * 9
  // = 2449.
  int StonesSavedInJava() const {
    const std::string bytes = Files({}, m_javaSaves.Path()).ReadWritable("Magic.txt", 4).bytes.value();
    return static_cast<unsigned char>(bytes.at(0)) + 256 * static_cast<unsigned char>(bytes.at(1));
  }

  TempFolder m_javaSaves;
  std::string m_script;
};

TEST_F(JniTest, ExportsOnlyItsEntriesAndCallbacks) {
  // sed cuts each Java entry down to its class, uniq -c counts the neighbours that are then equal,
  // which works because nm sorts by name, and xargs joins the counts into one line.
  const ShellResult symbols =
      RunShell("nm -D --defined-only -j " + Quoted(TAVIN_BINARY_DIR "/libtavin.so") +
               " | sed 's/^Java_com_rarezizorarid_LANTERNVAULTS_\\([A-Za-z]*\\)_.*/\\1/' | uniq -c | xargs");
  EXPECT_EQ(symbols.output, "1 JNI_OnLoad 6 GameRenderer 8 LANTERNVAULTS\n");
}

TEST_F(JniTest, TheBackKeyEndsTheGameUnlessItIsPausedOrNotYetLaunched) {
  // The first back comes before any surface exists and the second during a pause. "running" proves
  // that the game outlived both, and only the last back may end it.
  Say("back frames 1 init 960 540 pause back frames 2 init 960 540 resume say running back frames 1");
  EXPECT_EQ(RunInJava().output, "running\nended\n");
}

// A folder stands in place of the file, as root can read any file.
TEST_F(JniTest, ASaveFileThatCannotBeReadIsLoggedAndKept) {
  std::filesystem::create_directory(m_javaSaves.Path() / "TavinProvision.txt");
  Say("init 960 540 frames 1");
  const ShellResult result = RunInJava();
  EXPECT_EQ(result.output, "ended\n");
  EXPECT_THAT(result.errors,
              HasSubstr("Could not read " + (m_javaSaves.Path() / "TavinProvision.txt").string() +
                        ": Is a directory; nothing more will be saved"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_javaSaves.Path()), {}), 1);
  EXPECT_TRUE(std::filesystem::is_empty(m_javaSaves.Path() / "TavinProvision.txt"));
}

TEST_F(JniTest, SignsInSendsScoresAndBuysStones) {
  StartInTown();
  Press("shop.png", 1100);
  for (const auto& [pack, answer] : {std::pair{"5500won.png", "pay"}, {"1100won.png", "refuse"}}) {
    Press(pack);
    Press("button_ok2.png");
    Say(answer);
    // The rehearsal gets the same answer as Java, so that both show the same dialog for the next
    // press.
    Game().AnswerPurchase(answer == std::string_view("pay"));
    Pass(100);
    Press("button_ok2.png");
  }
  // Had this been honoured, the stones of the refused pack would be added to the 9 + 50 expected
  // at the end.
  Say("pay frames 5");  // Too late: the purchase was refused.
  Press("button_home50.png");

  const std::string calls = RunInJava().output;
  EXPECT_EQ(calls, Format("score Rizezi 42\nsell 5500\nsell 1100\nscore Rizezi 42\nscore Tavin %d\n",
                          g_nTAVINPOWER));
  EXPECT_EQ(StonesSavedInJava(), 9 + 50);
}

TEST_F(JniTest, EachPackIsCreditedOnceAndOneThatCannotBeSoldFails) {
  StartInTown();
  Press("shop.png");
  // Buys one pack on both sides. The rehearsal takes a single answer, while Java may be sent
  // several.
  const auto buy = [this](int won, bool paid, std::string_view javaAnswers) {
    Press(Format("%dwon.png", won), 50);
    Press("button_ok2.png", 50);
    Say(javaAnswers);
    Game().AnswerPurchase(paid);
    Pass(50);
    Press("button_ok2.png", 50);
  };

  // Had this one not failed by itself, the price buttons would stay hidden and nothing more be sold.
  Say("activity throwing");
  // No answer is scripted for Java here: the call itself throws, and the purchase has to fail from
  // that alone.
  buy(1100, false, "activity sound");
  // Only the first "pay" may count. The second and the late refusal must leave the stones as they
  // are.
  for (const int won : {1100, 5500, 11000, 33000, 55000, 99000}) buy(won, true, "pay pay refuse");

  EXPECT_THAT(RunInJava().output,
              testing::EndsWith("\nsell 1100\nsell 5500\nsell 11000\nsell 33000\nsell 55000\nsell 99000\n"));
  // Each pack is in the sum once, 2449 in all, so a double credit or one for the failed purchase
  // would show.
  EXPECT_EQ(StonesSavedInJava(), 9 + 10 + 50 + 110 + 360 + 650 + 1260);
}

TEST_F(JniTest, AFailedCallDoesNotBreakTheNext) {
  StartInTown();
  // The first three activities can't show the achievements, each in its own way, and the last can.
  for (const std::string activity : {"throwing", "bare", "none", "sound"}) {
    Say("activity " + activity);
    Press("gem_half.png");
  }

  const ShellResult result = RunInJava();
  EXPECT_THAT(result.errors, HasSubstr("IllegalStateException: refused: show Achievements"));
  EXPECT_THAT(result.errors, HasSubstr("NoSuchMethodError"));
  EXPECT_THAT(result.output, testing::EndsWith("\nshow Achievements\n"));
  // Together with the check above, this allows one successful call and no more.
  EXPECT_THAT(result.output, Not(HasSubstr("Achievements\nshow")));
}

}  // namespace
}  // namespace tavin
