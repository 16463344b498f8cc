// The real program, killed or kept from writing: every save file stays whole.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>
#include <fstream>

#include "robustness/chance.h"
#include "robustness/save_folder.h"
#include "robustness/saved_games.h"
#include "robustness/unprivileged.h"
#include "robustness/way_out.h"

namespace tavin {
namespace {

namespace fs = std::filesystem;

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
  fs::path Output() const { return m_scratch.Path() / "output"; }
  std::string ReadOutput() const {
    std::ifstream output(Output());
    return {std::istreambuf_iterator<char>(output), {}};
  }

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

  // What a file's replacement would change, whatever its bytes: its inode and its rights.
  std::map<std::string, std::pair<ino_t, fs::perms>> Entries() const {
    std::map<std::string, std::pair<ino_t, fs::perms>> entries;
    for (const auto& entry : fs::directory_iterator(SaveDir())) {
      struct stat status {};
      lstat(entry.path().c_str(), &status);
      entries[entry.path().filename()] = {status.st_ino, entry.symlink_status().permissions()};
    }
    return entries;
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
  GameProcess game(SaveDir(), Script());
  EXPECT_EQ(game.Wait(), 0);
  fs::permissions(SaveDir(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(ReadSaveFolder(*this) == m_old);
}

// A file that is there and can't be read isn't a missing one: the player hears which and why, and the game
// stops before it has changed a byte of the folder.
TEST_F(SavingRobustnessTest, AFileThatCannotBeReadStopsTheGameAndEveryFileIsKept) {
  struct Case {
    std::vector<std::string_view> named;
    std::string_view why = "you aren't allowed to read it";
    bool folderInPlace = false;
    bool folderLocked = false;  // Nothing in it can be opened.
    // Read only in the shop, after the town has rightly saved other files.
    bool readLater = false;
  };
  const std::vector<Case> cases{
      {{"Resource.txt", "TILE_OBJ.txt"}},
      {{"Magic.txt"}},
      {{"Tile.txt"}},
      {{"Lock.txt"}},
      {{"TavinTutorial.txt"}},
      {{"Purchase.txt"}},
      {{"MagicHistory.txt"}, "you aren't allowed to read it", false, false, true},
      {{"Sound.txt"}},
      {{"TavinProvision.txt"}},
      {{"House.txt"}, "it is a folder, not a file", true},
      {{"TavinProvision.txt"}, "you aren't allowed to read it", false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.named.front());
    WriteSaveFolder(*this, m_old);
    for (const std::string_view name : test.named) {
      if (test.folderInPlace) {
        fs::remove(SaveDir() / name);
        fs::create_directories(SaveDir() / name / "x");
      } else if (!test.folderLocked) {
        fs::permissions(SaveDir() / name, fs::perms::none);
      }
    }
    const auto entries = Entries();
    if (test.folderLocked) fs::permissions(SaveDir(), fs::perms::owner_read | fs::perms::owner_write);

    // Not the status of a kill: the game ended by itself, and said why.
    const int status = GameProcess(SaveDir(), Script(), {}, Output()).Wait().value();
    fs::permissions(SaveDir(), fs::perms::owner_all);
    const std::string output = ReadOutput();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status << output;
    EXPECT_THAT(output, testing::HasSubstr(R"({"ok":false,"error":"Tavin can't read the saved game in )"));
    EXPECT_THAT(output,
                testing::HasSubstr("tavin-drive: Tavin can't read the saved game in " + SaveDir().string() +
                                   ", so it has stopped without changing anything."));
    for (const std::string_view name : test.named) {
      EXPECT_THAT(output, testing::HasSubstr(Format("%s: %s.", name, test.why)));
    }

    const auto entriesAfter = Entries();
    for (const std::string_view name : test.named)
      EXPECT_EQ(entriesAfter.at(std::string(name)), entries.at(std::string(name)));
    if (!test.readLater) {
      EXPECT_TRUE(entriesAfter == entries);
    }
    for (const std::string_view name : test.named) {
      if (test.folderInPlace) {
        fs::remove_all(SaveDir() / name);
      } else {
        fs::permissions(SaveDir() / name, fs::perms::owner_read | fs::perms::owner_write);
      }
    }
    SaveFolder files = ReadSaveFolder(*this);
    for (const std::string_view name : test.named) {
      if (test.folderInPlace) files[std::string(name)] = m_old[std::string(name)];
    }
    for (const std::string_view name : test.named)
      EXPECT_EQ(files[std::string(name)], m_old[std::string(name)]);
    if (!test.readLater) {
      EXPECT_TRUE(files == m_old);
    }
  }
}

// The game opens its files by name, and never needs to list them.
TEST_F(SavingRobustnessTest, AFolderThatCannotBeListedIsPlayedAsEver) {
  fs::permissions(SaveDir(), fs::perms::owner_write | fs::perms::owner_exec);
  GameProcess game(SaveDir(), Script(), {}, Output());
  EXPECT_EQ(game.Wait(), 0) << ReadOutput();
  fs::permissions(SaveDir(), fs::perms::owner_all);
  EXPECT_THAT(ReadOutput(), testing::Not(testing::HasSubstr("Could not")));
  ExpectWholeFiles();
  EXPECT_NE(ReadSave("Resource.txt"), m_old["Resource.txt"]);
  EXPECT_EQ(std::distance(fs::directory_iterator(SaveDir()), {}), kSaveFileCount) << "a draft was left";
}

// Where a save should be there is a pipe, a socket or a device: the game names it and stops at launch,
// without waiting on it, before it has built a scene or changed a byte.
TEST_F(SavingRobustnessTest, APipeASocketOrADeviceStopsTheLaunchByName) {
  struct Case {
    std::string_view name, why;
    std::function<void(const fs::path&)> make;
  };
  int socket = -1;
  const std::vector<Case> cases{
      {"Magic.txt", "it is a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
      {"MagicHistory.txt", "it is a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
      {"Resource.txt", "it is a socket",
       [&socket](const fs::path& path) {
         socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
         std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
         bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
       }},
      {"Hero.txt", "it is a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    WriteSaveFolder(*this, m_old);
    fs::remove(SaveDir() / test.name);
    test.make(SaveDir() / test.name);
    const auto entries = Entries();

    GameProcess game(SaveDir(), Script(), {}, Output());
    std::optional<int> status;
    for (int tries = 0; tries < 200 && !(status = game.Wait(WNOHANG)); ++tries) usleep(100'000);
    ASSERT_TRUE(status) << "the game waits on it";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_FAILURE) << *status;
    const std::string output = ReadOutput();
    EXPECT_THAT(output, testing::HasSubstr("so it has stopped without changing anything."));
    EXPECT_THAT(output, testing::HasSubstr(Format("%s: %s, not a file.", test.name, test.why)));
    EXPECT_TRUE(Entries() == entries);
    fs::remove(SaveDir() / test.name);
    if (socket >= 0) close(std::exchange(socket, -1));
  }
}

// The launch looks at each of them before anything runs.
TEST_F(SavingRobustnessTest, EveryFileIsLookedAtBeforeTheFirstScene) {
  for (const auto& [name, bytes] : m_old) {
    SCOPED_TRACE(name);
    WriteSaveFolder(*this, m_old);
    fs::remove(SaveDir() / name);
    fs::create_directories(SaveDir() / name / "x");
    const int status = GameProcess(SaveDir(), Script(), {}, Output()).Wait().value();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
    EXPECT_THAT(ReadOutput(), testing::HasSubstr(name + ": it is a folder, not a file."));
    EXPECT_THAT(ReadOutput(), testing::HasSubstr("so it has stopped without changing anything."));
    fs::remove_all(SaveDir() / name);
  }
}

}  // namespace
}  // namespace tavin
