// The real program on a real disk that is all but full: a small memory disk, which only root can mount, with
// a few pages left. What a summon pays and what it gives are on the disk together or not at all.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstring>
#include <fstream>

#include "core/economy.h"
#include "core/saves.h"
#include "robustness/save_folder.h"
#include "robustness/unprivileged.h"
#include "support/temp_folder.h"

namespace tavin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;
constexpr int kStones = 50;

// Too few bytes read as 0, so a missing or emptied Magic.txt shows as no stones, which is neither
// the 50 before the summon nor the 40 after it.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::int32_t value = 0;
  if (bytes.size() >= offset + sizeof value) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

class SmallDiskTest : public testing::Test, public Player {
 protected:
  void SetUp() override {
    // TearDown runs after a skip as well, so m_mounted tells it whether there is anything to
    // unmount.
    if (geteuid() != 0 || mount("tavin", m_disk.Path().c_str(), "tmpfs", 0, "size=1m") != 0) {
      GTEST_SKIP() << "no memory disk can be mounted here";
    }
    m_mounted = true;
  }
  void TearDown() override {
    // Detaching works even while a file on the disk is still open.
    if (m_mounted) umount2(m_disk.Path().c_str(), MNT_DETACH);
  }

  // Leaves just this much room beside the saves.
  void Fill(std::size_t room) {
    struct statvfs disk {};
    statvfs(m_disk.Path().c_str(), &disk);
    const std::size_t free = disk.f_bavail * disk.f_frsize;
    ASSERT_GT(free, room);
    // The filler takes all but the room: with 100 pages free and room for 2, it fills 98.
    std::ofstream(m_disk.Path() / "filler", std::ios::binary) << std::string(free - room, 'x');
  }

  TempFolder m_disk;
  TempFolder m_scratch;
  bool m_mounted = false;
};

TEST_F(SmallDiskTest, AHeroSummonWithAFewPagesLeft) {
  PrepareReturningPlayer([] {
    g_nMagicStone = kStones;
    SaveMagic();
  });
  LaunchToTown();
  // This first run lets the game write its own files, and every round below starts from that copy.
  Kill();
  const SaveFolder saves = ReadSaveFolder(*this);
  const fs::path script = m_scratch.Path() / "script";
  {
    // The summon is played here once to find where the buttons are, and each wait and tap is noted
    // for tavin-drive, which replays them blind. Both must therefore keep the same times. The
    // block closes the script before anyone reads it.
    std::ofstream lines(script);
    Launch();
    lines << "wait 3500\n";
    Wait(3'500);
    for (const std::string_view button :
         {"button_ok2.png", "shop.png", "tab_champ.png", "button_summon_champ.png", "button_ok2.png"}) {
      Wait(1'000);
      const Vec2 at = Find(button).Center();
      lines << "wait 1000\ntap " << at.x << ' ' << at.y << '\n';
      Tap(at);
    }
    lines << "wait 3000\n";
    Wait(3'000);
    ASSERT_EQ(g_nMagicStone, kStones - 10) << "the script summons";
    Kill();
  }

  for (std::size_t pages = 0; pages <= 4; ++pages) {
    SCOPED_TRACE(Format("%d pages left", static_cast<int>(pages)));
    // The saves go back before the filler, so that they have their pages and just the room for new
    // writes varies.
    for (const auto& entry : fs::directory_iterator(m_disk.Path())) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : saves) std::ofstream(m_disk.Path() / name, std::ios::binary) << bytes;
    const int heroes = Int32At(saves.at("Hero.txt"), 48);
    // An ASSERT leaves Fill alone, so its failure has to be passed on to end the test.
    ASSERT_NO_FATAL_FAILURE(Fill(pages * kPage));

    const fs::path folder = m_disk.Path();
    EXPECT_EQ(GameProcess(folder, script).Wait(), 0);
    fs::remove(folder / "filler");

    std::ifstream magic(folder / "Magic.txt", std::ios::binary), hero(folder / "Hero.txt", std::ios::binary);
    const std::string stones{std::istreambuf_iterator<char>(magic), {}};
    const std::string inventory{std::istreambuf_iterator<char>(hero), {}};
    const std::pair saved{Int32At(stones, 0), Int32At(inventory, 48)};
    // With h heroes before, (50, h) and (40, h + 1) pass. (40, h) would be a hero paid for and
    // lost, (50, h + 1) one for free.
    EXPECT_TRUE(saved == std::pair(kStones, heroes) || saved == std::pair(kStones - 10, heroes + 1))
        << saved.first << " stones, " << saved.second << " heroes";
  }
}

}  // namespace
}  // namespace tavin
