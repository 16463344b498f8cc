// The real program, killed or kept from writing: every save file stays whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "robustness/chance.h"
#include "robustness/save_folder.h"
#include "robustness/saved_games.h"
#include "robustness/way_out.h"

namespace tavin {
namespace {

namespace fs = std::filesystem;

// tavin-drive, playing a script.
class GameProcess {
 public:
  // `restrict` runs in the new process, before the game.
  GameProcess(const fs::path& saves, const fs::path& script, const std::function<void()>& restrict = {})
      : m_id(fork()) {
    if (m_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_id > 0) return;
    dup2(open(script.c_str(), O_RDONLY), STDIN_FILENO);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) dup2(open("/dev/null", O_WRONLY), output);
    if (restrict) restrict();
    execl(TAVIN_DRIVE, TAVIN_DRIVE, "--save-dir", saves.c_str(), "--assets", TAVIN_ASSET_DIR, nullptr);
    _exit(EXIT_FAILURE);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() { Kill(); }

  // False when it has ended instead.
  bool WaitUntilFrozen() { return !Wait(WUNTRACED); }
  void Thaw() { Signal(SIGCONT); }
  void Kill() {
    if (Signal(SIGKILL)) Wait();
  }
  // Once it has ended, its status.
  std::optional<int> Wait(int options = 0) {
    int status = 0;
    if (!m_status && waitpid(m_id, &status, options) == m_id && !WIFSTOPPED(status)) m_status = status;
    return m_status;
  }

 private:
  bool Signal(int signal) { return !m_status && kill(m_id, signal) == 0; }

  pid_t m_id;
  std::optional<int> m_status;
};

// A write past the limit fails as on a full disk, or kills the process if the signal isn't ignored.
void LimitFileSize(rlim_t bytes) {
  const rlimit size{bytes, bytes};
  const rlimit none{0, 0};
  setrlimit(RLIMIT_FSIZE, &size);
  setrlimit(RLIMIT_CORE, &none);
}

// The process stops itself whenever it has created, cut, written to or renamed a file in the folder.
void FreezeAtEveryChange(const fs::path& folder) {
  const int changes = inotify_init();
  inotify_add_watch(changes, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
  fcntl(changes, F_SETOWN, getpid());
  fcntl(changes, F_SETSIG, SIGSTOP);
  fcntl(changes, F_SETFL, O_ASYNC);
}

class SavingRobustnessTest : public testing::Test, public Player {
 protected:
  void SetUp() override {
    SavedGame{"", SavedGame::Means::kSettled, kEndingLevel}.WriteFor(*this);
    m_old = ReadSaveFolder(*this);
    RecordScript();
    WriteSaveFolder(*this, m_old);
  }

  fs::path Script() const { return m_scratch.Path() / "script"; }

  // Each file has one length, but for the workers', which starts with their number.
  void ExpectWholeFiles() {
    const SaveFolder files = ReadSaveFolder(*this);
    ASSERT_EQ(files.size(), kSaveFileCount);
    for (const auto& [name, bytes] : files) {
      std::size_t length = m_old[name].size();
      if (std::int32_t workers = 0; name == "Engineer.txt" && bytes.size() >= sizeof workers) {
        std::memcpy(&workers, bytes.data(), sizeof workers);
        length = sizeof workers + 12 * workers;
      }
      ASSERT_EQ(bytes.size(), length) << name;
    }
  }

  void ExpectGameToGoOn() {
    Launch();
    FindWayToMap(*this);
    EXPECT_EQ(g_nCurBoundaryLevel, kEndingLevel);
    Kill();
  }

  SaveFolder m_old;

 private:
  // A visit that writes all the time, played here first to learn where the buttons are.
  void RecordScript() {
    std::ofstream script(Script());
    const auto tap = [&](std::initializer_list<std::string_view> buttons) {
      for (const std::string_view button : buttons) {
        const Vec2 at = Find(button).Center();
        script << "tap " << at.x << ' ' << at.y << '\n';
        Tap(at);
      }
    };
    const auto wait = [&](int milliseconds) {
      script << "wait " << milliseconds << '\n';
      Wait(milliseconds);
    };
    Launch();
    wait(3'500);
    tap({"button_ok2.png", "ether7.png", "shop.png", "1100won.png", "button_ok2.png"});
    script << "purchase ok\n";
    Game().AnswerPurchase(true);
    wait(100);
    tap({"button_ok2.png", "tab_brauni.png", "button_summon_brauni.png", "button_ok2.png"});
    wait(1'500);
    tap({"button_home50.png", "button_ok2.png", "inven.png", "buybutton.png", "ESC.png", "setting.png"});
    tap({"opacity0_66x66.png", "home_main50.png"});
    Kill();
  }

  TempFolder m_scratch;
};

// A frozen process has left just what killing it would, so the first run tries every moment that matters.
TEST_F(SavingRobustnessTest, KilledAtAnyMoment) {
  const auto freezing = [this] { FreezeAtEveryChange(SaveDir()); };
  int moments = 0;
  for (GameProcess game(SaveDir(), Script(), freezing); game.WaitUntilFrozen(); game.Thaw()) {
    ASSERT_NO_FATAL_FAILURE(ExpectWholeFiles()) << "moment " << moments;
    ++moments;
  }
  ASSERT_GT(moments, std::ssize(m_old));

  for (const int seed : Seeds()) {
    SCOPED_TRACE(seed);
    WriteSaveFolder(*this, m_old);
    GameProcess game(SaveDir(), Script(), freezing);
    for (int left = Chance(seed, "killed").Below(moments); game.WaitUntilFrozen() && left > 0; --left) {
      game.Thaw();
    }
    game.Kill();
    ExpectWholeFiles();
    ExpectGameToGoOn();
  }
}

TEST_F(SavingRobustnessTest, KilledInTheMiddleOfAWrite) {
  for (const int seed : Seeds()) {
    SCOPED_TRACE(seed);
    const int limit = Chance(seed, "mid-write").Below(std::ssize(m_old["Human.txt"]));
    WriteSaveFolder(*this, m_old);
    const int status = GameProcess(SaveDir(), Script(), [limit] { LimitFileSize(limit); }).Wait().value();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    ExpectWholeFiles();
    ExpectGameToGoOn();
  }
}

TEST_F(SavingRobustnessTest, AFullDiskKeepsTheOldFilesThatDoNotFit) {
  for (const int seed : Seeds()) {
    SCOPED_TRACE(seed);
    const std::size_t room = Chance(seed, "full").Between(100, 13'000);
    WriteSaveFolder(*this, m_old);
    GameProcess game(SaveDir(), Script(), [room] {
      std::signal(SIGXFSZ, SIG_IGN);
      LimitFileSize(room);
    });
    EXPECT_EQ(game.Wait(), 0);
    ExpectWholeFiles();
    for (const auto& [name, bytes] : m_old) {
      EXPECT_TRUE(bytes.size() <= room || ReadSave(name) == bytes) << name;
    }
    EXPECT_NE(ReadSave("Resource.txt"), m_old["Resource.txt"]);
    EXPECT_EQ(std::distance(fs::directory_iterator(SaveDir()), {}), kSaveFileCount) << "a draft was left";
  }
}

TEST_F(SavingRobustnessTest, AReadOnlyFolderIsPlayedAndLeftAsItWas) {
  fs::permissions(SaveDir(), fs::perms::owner_write, fs::perm_options::remove);
  // Root writes anywhere until it gives up the right to.
  GameProcess game(SaveDir(), Script(), [] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE); });
  EXPECT_EQ(game.Wait(), 0);
  fs::permissions(SaveDir(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(ReadSaveFolder(*this) == m_old);
}

}  // namespace
}  // namespace tavin
