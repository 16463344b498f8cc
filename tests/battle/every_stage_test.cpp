// Battles end, whoever fights them. A sample of the stages is played; TAVIN_LONG_TESTS=1 plays them all.
#include <cstdlib>

#include "battle_fixture.h"
#include "core/progress.h"

namespace tavin::battle {
namespace {

// Plays stages of the gates and of the field dungeons, each with a weak army and then a strong
// one. The two tests walk the stages and pass Play a way to enter each; Play decides whether the
// stage is in the sample and picks heroes and pet by the number of battles so far.
constexpr int kHeroKinds = 30;

class EveryStageTest : public BattleTest {
 protected:
  void SetUp() override { Enlist({}); }

  // Both armies meet the stage. Their heroes and pets change from battle to battle.
  void Play(const std::function<void()>& enter, int sampleEvery) {
    // The counter rises for skipped stages too: with 7, the 1st, 8th and 15th are played.
    if (m_stages++ % sampleEvery != 0 && !std::getenv("TAVIN_LONG_TESTS")) return;
    const int n = m_battles++;
    // Battle 0 gets heroes 1, 11 and 21, battle 1 gets 2, 18 and 4. The three slots never name the
    // same hero.
    const auto hero = [n](int slot) { return 1 + (n * (1 + 6 * slot) + 10 * slot) % kHeroKinds; };
    const int pet = g_nPetFormID[n % kPetLines][n % kPetForms];

    Equip({.soldiers = {n % 6, 5, n % 9}, .soldierLevel = 1 + n % 20, .heroes = {{hero(n % 3)}}});
    enter();
    // The weak army may lose, but a result must come.
    FightToResult(true);

    Equip({.soldiers = {100, 100, 100},
           .soldierLevel = 200,
           .heroes = {{hero(0), 60}, {hero(1), 60}, {hero(2), 60}},
           .pet = {pet, 49}});
    enter();
    EXPECT_TRUE(FightToResult(true));
  }

 private:
  int m_stages = 0;
  int m_battles = 0;
};

TEST_F(EveryStageTest, BehindTheGates) {
  for (int level = 1; level <= kDungeonLevels; ++level) {
    for (int stage = 1; stage <= kNigrumStages; ++stage) {
      SCOPED_TRACE(Format("level %d, stage %d", level, stage));
      Play([&] { EnterGate(level, stage); }, 7);
    }
  }
}

TEST_F(EveryStageTest, InTheFieldDungeons) {
  for (int id = 1; id < kCatalogueIdLimit; ++id) {
    const KICon* row = FindCatalogueRow(id);
    if (!row || row->m_nKind != OBJ_KIND_FIELD_DUNGEON) continue;
    for (int stage = 1; stage <= FieldStageCount(id); ++stage) {
      SCOPED_TRACE(Format("dungeon %d, stage %d", id, stage));
      Play([&] { EnterDungeon(id, stage); }, IsLandmark(id) ? 1 : 23);
    }
  }
}

}  // namespace
}  // namespace tavin::battle
