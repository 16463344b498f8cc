// No content of any save file keeps the game from starting or from being played.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <limits>

#include "core/saves.h"
#include "core/saves/save_file.h"
#include "robustness/monkey.h"
#include "robustness/save_folder.h"
#include "robustness/saved_games.h"
#include "robustness/unprivileged.h"
#include "robustness/way_out.h"
#include "support/battle_player.h"
#include "town/planet/planet_side.h"

namespace tavin {
namespace {

constexpr int kFightMilliseconds = 2'000;
constexpr int kMonkeyEvents = 30;

void Truncate(std::string& bytes, Chance& chance) {
  bytes.resize(chance.Percent(25) ? 0 : chance.Below(std::ssize(bytes)));
}

// The file may grow, too.
void Randomize(std::string& bytes, Chance& chance) {
  bytes.resize(bytes.size() + chance.Below(8));
  for (char& byte : bytes) byte = static_cast<char>(chance.Below(256));
}

// The ends of the types, and of the ranges that the readers accept: those are the values that get into play.
void PushToExtremes(std::string& bytes, Chance& chance) {
  using Limits = std::numeric_limits<std::int32_t>;
  constexpr std::array kExtremes{Limits::min(), Limits::max(), -1,           0, 1, 2, 10, 19, 214, 299, 324,
                                 9'999,         1'000'000,     1'000'000'000};
  const std::array values{chance.OneOf(kExtremes), chance.OneOf(kExtremes), Limits::max()};
  const int percent = bytes.size() < 200 ? 60 : chance.OneOf(std::array{10, 50, 100});
  for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::int32_t)) {
    if (!chance.Percent(percent)) continue;
    std::memcpy(&bytes[at], &chance.OneOf(values), std::min(sizeof(std::int32_t), bytes.size() - at));
  }
}

struct Damage {
  std::string_view name;
  void (*apply)(std::string& bytes, Chance& chance);
};
constexpr std::array kDamages{Damage{"Truncated", Truncate}, Damage{"Random", Randomize},
                              Damage{"Extreme", PushToExtremes}};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSavesTest : public testing::TestWithParam<Damage>, public BattlePlayer {
 protected:
  void SetUp() override {
    kMidGame.WriteFor(*this);
    m_sound = ReadSaveFolder(*this);
    ASSERT_EQ(m_sound.size(), kSaveFileCount);
  }

  void PlayThrough(const SaveFolder& files, Chance& chance) {
    WriteSaveFolder(*this, files);
    Launch();
    FindWayToMap(*this);
    BrowseLists();
    Shop();
    Fight(chance);
    Monkey(*this, chance, Monkey::Saves::kDamaged).Play(kMonkeyEvents);
  }

  SaveFolder m_sound;

 private:
  void Draw() { Director::Get().Compose(); }

  void BrowseLists() {
    Draw();
    for (int view = 1; view <= kViewCount && IsInTown(*this); ++view) {
      LayerOf<PlanetSide>().Lists().Show(static_cast<VIEW_STATE>(view));
      Drag({1000, 100}, {1000, 900}, 30);
      Draw();
    }
  }

  void Shop() {
    Open(SceneId::kShop);
    for (const auto& [tab, button] : {std::pair{"tab_magicstone.png", "1100won.png"},
                                      std::pair{"tab_champ.png", "button_summon_champ.png"},
                                      std::pair{"tab_brauni.png", "button_summon_brauni.png"}}) {
      Tap(tab);
      Tap(button);
      Tap("button_ok2.png");
      Game().AnswerPurchase(true);
      Wait(1'500);
      if (Sees("button_ok2.png")) Tap("button_ok2.png");
    }
    Open(SceneId::kPurchaseHistory);
    Draw();
  }

  void Fight(Chance& chance) {
    chance.Percent(50) ? EnterGate(1, 1) : EnterDungeon(1, 1);
    // With nobody left in the files, the fight is over as it begins.
    WaitUntil([this] { return Hud().IsFighting() || Hud().IsSettled(); });
    for (int slot = 0; slot < kHeroSlots; ++slot) {
      if (Hud().Skills().IsReady(slot)) FireSkill(slot);
    }
    Wait(kFightMilliseconds);
    Draw();
    // Winning does far more with the saved values than losing or retreating.
    Hud().SetGameResult(battle::BATTLE_STATE_WIN);
    FightToResult();
    FindWayToMap(*this);
  }
};

TEST_P(DamagedSavesTest, EachFileInTurn) {
  AsPlayer(SaveDir(), [this] {
    for (const int seed : Seeds()) {
      for (const auto& [name, bytes] : m_sound) {
        std::cout << "seed " << seed << ", " << name << std::endl;
        Chance chance(seed, name);
        SaveFolder files = m_sound;
        GetParam().apply(files[name], chance);
        EXPECT_NO_THROW(PlayThrough(files, chance)) << "seed " << seed << ", " << name;
      }
    }
  });
}

TEST_P(DamagedSavesTest, AllFilesAtOnce) {
  AsPlayer(SaveDir(), [this] {
    for (const int seed : Seeds()) {
      std::cout << "seed " << seed << std::endl;
      Chance chance(seed, GetParam().name);
      SaveFolder files = m_sound;
      for (auto& [name, bytes] : files) GetParam().apply(bytes, chance);
      EXPECT_NO_THROW(PlayThrough(files, chance)) << "seed " << seed;
    }
  });
}

// At the highest level that a file may hold, every stat has saturated before the skills multiply it.
TEST(RobustnessInBattle, EveryHeroFightsAtTheHighestLevel) {
  constexpr int kHeroesOfAPage = 10;
  BattlePlayer player;
  player.Enlist({});
  for (const int seed : Seeds()) {
    Chance chance(seed, "highest level");
    for (int place = 1; place <= kHeroesOfAPage; ++place) {
      SCOPED_TRACE(Format("seed %d, place %d", seed, place));
      Forces forces{.soldiers = {2, 2, 2},
                    .soldierLevel = chance.OneOf(std::array{1, kLargestLevel}),
                    .pet = {chance.OneOf(chance.OneOf(g_nPetFormID)), kLargestLevel}};
      for (int page = 0; page < kHeroSlots; ++page) {
        forces.heroes.push_back({page * kHeroesOfAPage + place, kLargestLevel});
      }
      BattlePlayer::Equip(forces);
      chance.Percent(50) ? player.EnterGate(kDungeonLevels, kNigrumStages)
                         : player.EnterDungeon(kVoridUID, 1);
      EXPECT_TRUE(player.FightToResult(/*firingSkills=*/true));
      player.GoHome();
    }
  }
}

// Scenes hand their state on through the files, so here they get old or no news from each other.
TEST(SavingRobustness, PlayGoesOnWhenSomeFilesAreLostOrCannotBeWritten) {
  for (const int seed : Seeds()) {
    std::cout << "seed " << seed << std::endl;
    Chance chance(seed, "unwritable");
    Player player;
    chance.OneOf(kSavedGames).WriteFor(player);
    for (const auto& [name, bytes] : ReadSaveFolder(player)) {
      if (chance.Percent(20)) std::filesystem::remove(player.SaveDir() / name);
      // A folder that isn't empty stands where the file's draft would go.
      if (chance.Percent(40)) std::filesystem::create_directories(player.SaveDir() / (name + ".new") / "x");
    }
    // The game opens its files by name, and never needs to list them.
    const bool listable = chance.Percent(50);
    AsPlayer(player.SaveDir(), [&] {
      if (!listable)
        std::filesystem::permissions(player.SaveDir(), std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::remove);
      player.Launch();
      EXPECT_NO_THROW(Monkey(player, chance, Monkey::Saves::kDamaged).Play(1'500)) << "seed " << seed;
    });
    std::filesystem::permissions(player.SaveDir(), std::filesystem::perms::owner_all);
  }
}

// The launch looks at every file that the game keeps before the first scene, and any one that can't be read
// stops it there, by name.
TEST(SavingRobustness, AnyFileThatCannotBeReadStopsTheLaunch) {
  Player player;
  kMidGame.WriteFor(player);
  const SaveFolder game = ReadSaveFolder(player);
  ASSERT_EQ(game.size(), kSaveFileCount);
  for (const auto& [name, bytes] : game) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = player.SaveDir() / name;
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    testing::internal::CaptureStderr();
    player.Launch();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(player.Game().HasEnded());
    EXPECT_EQ(player.Game().SceneName(), "");
    EXPECT_NE(UnreadableSavesMessage().find(name + ": it is a folder, not a file."), std::string::npos);
    player.Kill();
    std::filesystem::remove(file);
    player.WriteSave(name, bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Robustness, DamagedSavesTest, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tavin
