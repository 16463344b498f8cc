/*
 * Books the outcome of a battle in the global game data and saves it. SetReWard computes the grade
 * and resources, writes off the dead, and for a win also books the stage, a possible new pet and
 * the experience; then it writes the files and commits them as one. While booking, the helpers
 * collect messages and lessons in Spoils for the screen, and outside calls in Reports, which run
 * only after the commit. SettleRetreat takes the short way: it stores the surviving soldiers and
 * nothing else.
 */
#include "battle/hud/settlement.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "core/catalogue.h"
#include "core/java_part.h"
#include "core/progress.h"
#include "core/saves.h"
#include "engine/format.h"

namespace tavin::battle {
namespace {

// For clearing every stage behind a gate, by the gate's id.
constexpr std::array<int, kDungeonLevels> kGatePower{10, 20, 30, 49, 61, 81, 91, 141, 151, 181};
// Beyond this only the landmarks raise the power, each to its id.
constexpr int kLastOrdinaryPower = 200;

constexpr int kEvolutionLevel = 50;
constexpr std::array<GAME_MSG, kPetLines> kPetJoins{GAME_MSG_CAT_PET_JOIN, GAME_MSG_DRAGON_PET_JOIN};

struct LevelAchievement {
  SoldierKind kind;
  int level;
};
// In the order of g_nAchievementState.
constexpr std::array<LevelAchievement, kLevelAchievements> kLevelGoals{{
    {kWarrior, 50},
    {kSniper, 60},
    {kWizard, 70},
    {kWarrior, 80},
    {kSniper, 90},
    {kWarrior, 100},
    {kSniper, 110},
    {kWizard, 120},
    {kWarrior, 130},
    {kSniper, 140},
    {kWizard, 150},
    {kWarrior, 160},
    {kSniper, 170},
    {kWizard, 180},
}};
constexpr std::array<std::string_view, kSoldierKinds> kAchievementNames{"warrior", "archer", "wizard"};

// The count is overwritten, not reduced, so soldiersLeft has to be right for every kind, including
// those that didn't fight.
void BuryTheDead(const Casualties& casualties) {
  for (int kind = 0; kind < kSoldierKinds; ++kind)
    SoldierRow(kind).m_nOwnedCount = casualties.soldiersLeft[kind];
}

// Stages

// Calls to the Java part wait until the battle is saved: a battle that leaves no trace reports nothing.
using Reports = std::vector<std::function<void()>>;

void RaiseDungeonPower(int power, Reports& reports) {
  // The power only ever rises. With 49 reached, a gate worth 30 changes nothing, saves nothing and
  // reports nothing.
  if (g_nDungeonPower >= power) return;
  g_nDungeonPower = power;
  SaveDungeonPower();
  if (g_bGoogleServiceOn && power <= kVideRazuzUID)
    reports.push_back([power] { UpdateDungeonPowerLeaderboard(power); });
}

// Marks a stage, and says whether that completes its dungeon.
bool ClearStage(std::span<bool> stages, int number) {
  // Numbers start at 1. A stage that is out of range or already cleared returns false, so a
  // dungeon counts as completed just once: with four of five stages marked, the fifth returns
  // true, and winning it again returns false.
  if (number < 1 || number > std::ssize(stages) || stages[number - 1]) return false;
  stages[number - 1] = true;
  return std::ranges::count(stages, false) == 0;
}

void BookNigrumStage(const Stage& stage, Reports& reports) {
  if (stage.level < 1 || stage.level > kDungeonLevels) return;
  if (ClearStage(g_bNigrumDungeonClear[stage.level - 1], stage.number)) {
    // The power table goes by gate, not by level, so the level is first translated through the
    // dungeon's id. An id outside the gates raises no power, but the stage is still saved.
    const int gate = g_nNigrumDungeonID[stage.level - 1] - kFirstGateUID;
    if (gate >= 0 && gate < kDungeonLevels) RaiseDungeonPower(kGatePower[gate], reports);
  }
  SaveNigrumDungeonClear();
}

void BookFieldStage(const Stage& stage, Spoils& spoils, Reports& reports) {
  const int id = stage.dungeonId;
  if (id < 0 || id >= kCatalogueIdLimit) return;
  // Only the flags of stages this dungeon really has are looked at; the spare ones in the row stay
  // false and would keep it from ever being complete.
  if (!ClearStage(std::span(g_bFieldDungeonClear[id]).first(FieldStageCount(id)), stage.number)) return;

  if (IsLandmark(id)) {
    RaiseDungeonPower(id, reports);
    // The keys are counted from kVadivedavUID, so the ids of the landmarks must not lie below it.
    g_bLandmarkKey[id - kVadivedavUID] = true;
    return;
  }
  // The test looks at the power already held, not at the id: from 200, dungeon 210 still lifts it
  // to 210, and after that 215 changes nothing.
  if (g_nDungeonPower <= kLastOrdinaryPower) RaiseDungeonPower(id, reports);
  if (stage.evolLevel > 1) {
    AddMagicStones(g_nRewardMagicStone);
    spoils.messages.push_back(GAME_MSG_MAGIC_STONE_REWARD);
  }
}

// The first win behind a gate brings the cat, and the first against bosses the dragon.
void GetPet(const Stage& stage, Spoils& spoils) {
  const PetLine line = stage.IsBossField() ? kDragonLine : kCatLine;
  if (g_nMyPetID[line] > 0) return;
  // Has to be checked before the new id is written below, since it asks whether the player has no
  // pet of either line yet.
  if (std::ranges::max(g_nMyPetID) < 1) {
    g_bPetTutorial = false;
    SaveTutorialFile();
  }
  g_nMyPetID[line] = g_nPetFormID[line].front();
  spoils.messages.push_back(kPetJoins[line]);
}

// Experience

Lesson Teach(Human& record, int levelLimit, int gain) {
  // At the limit the record stays untouched and the gain is reported as 0. Otherwise the lesson
  // points to the live record, which already holds the new level and experience.
  if (record.m_nLevel == levelLimit) return {Lesson::Kind::kAtLimit, 0, &record};
  return {GainExp(record, gain) ? Lesson::Kind::kLevelUp : Lesson::Kind::kExperience, gain, &record};
}

Lesson HeroReward(const Stage& stage, Grade grade, int slot) {
  Human& hero = g_pKHERO[g_nSlotHeroID[slot]];
  return Teach(hero, hero.m_nHeroMaxLevel, HeroExp(stage, grade, hero.m_nClassNo));
}

void ReportLevel(SoldierKind kind, int level, Reports& reports) {
  for (int entry = 0; entry < kLevelAchievements; ++entry) {
    // An exact match is enough because GainExp raises one level at a time, so no goal can be
    // jumped over.
    if (kLevelGoals[entry].kind != kind || kLevelGoals[entry].level != level) continue;
    if (g_nAchievementState[entry] != LEVEL_ACHIEVEMENT_STATE_NONE) continue;
    g_nAchievementState[entry] = LEVEL_ACHIEVEMENT_STATE_REACHED;
    SaveAchieveMentState();
    // The name is built now and moved into the call, which runs after this function has returned.
    reports.push_back([name = engine::Format("achievement_%s_level_%d", kAchievementNames[kind], level)] {
      UpdateAchievementRate(name, 100);
    });
  }
}

Lesson SoldierReward(const Stage& stage, Grade grade, SoldierKind kind, Reports& reports) {
  Human& row = SoldierRow(kind);
  const Lesson lesson = Teach(row, row.m_nMaxLevel, SoldierExp(stage, grade, kind));
  if (lesson.kind == Lesson::Kind::kLevelUp && g_bGoogleServiceOn) ReportLevel(kind, row.m_nLevel, reports);
  return lesson;
}

// A pet's level lives in the row of its form, so each new form starts from its own.
void PetReward(const Stage& stage, Spoils& spoils) {
  Human* row = g_nCurrentSelectPetID > 0 ? FindHumanRow(g_nCurrentSelectPetID) : nullptr;
  if (!row) return;
  // GainExp stands on the left so that the experience is always added. A pet evolves only on a win
  // that brings a level, and only if that level is 50 or more.
  const bool evolves = GainExp(*row, PetExp(stage, spoils.grade)) && row->m_nLevel >= kEvolutionLevel;

  const int line = g_nCurrentSelectPetID == g_nMyPetID[kCatLine] ? kCatLine : kDragonLine;
  const auto& forms = g_nPetFormID[line];
  // The position after the current form. The last form, or an id not found in the line, gives
  // kPetForms or more, so the pet keeps its form.
  const int nextForm = static_cast<int>(std::ranges::find(forms, g_nCurrentSelectPetID) - forms.begin()) + 1;
  if (Human* nextRow = evolves && nextForm < kPetForms ? FindHumanRow(forms[nextForm]) : nullptr) {
    row = nextRow;
    // Both ids move to the new form together. If the selection kept the old one, the next win
    // would teach the old row.
    g_nMyPetID[line] = g_nCurrentSelectPetID = row->m_nUID;
    spoils.messages.push_back(NthMessage(kPetJoins[line], nextForm));
  }

  // Copied last, so that after an evolution the pet shows the level and experience of its new
  // form.
  Human& pet = g_pPET[line];
  pet.m_nLevel = row->m_nLevel;
  pet.m_nExp = row->m_nExp;
  pet.m_nNeedExp = row->m_nNeedExp;
}

void BookWin(const Stage& stage, const Casualties& casualties, Spoils& spoils, Reports& reports) {
  // GetPet doesn't select the pet it brings, so PetReward below teaches the one that was selected
  // before.
  GetPet(stage, spoils);
  if (stage.IsBossField()) {
    BookFieldStage(stage, spoils, reports);
  } else {
    BookNigrumStage(stage, reports);
  }
  // BookFieldStage returns early in several places and doesn't save its stage flags itself, so
  // that is done here.
  SaveFieldDungeonStage();

  for (int slot = 0; slot < kHeroSlots; ++slot) {
    if (casualties.heroFought[slot]) spoils.heroes[slot] = HeroReward(stage, spoils.grade, slot);
  }
  for (const SoldierKind kind : {kWarrior, kSniper, kWizard}) {
    if (casualties.soldiersFought[kind])
      spoils.soldiers[kind] = SoldierReward(stage, spoils.grade, kind, reports);
  }
  PetReward(stage, spoils);
}

}  // namespace

// A global that is newly changed before the commit must also join the list given to SaveTogether,
// or a failed save would leave it changed.
Spoils SetReWard(const Stage& stage, const Casualties& casualties, bool win) {
  // The losses and the gains are saved together. On a full disk the battle leaves no trace: the dead are
  // back and nothing is won.
  SaveTogether saves(g_pKHumanICON, g_pKHERO, g_pPET, g_nMyPetID, g_nCurrentSelectPetID, g_llTotalEther,
                     g_llTotalANU, g_llTotalQuark, g_nMagicStone, g_bNigrumDungeonClear, g_bFieldDungeonClear,
                     g_nDungeonPower, g_bLandmarkKey, g_bPetTutorial, g_nAchievementState);
  Spoils spoils;
  Reports reports;
  spoils.grade = WinningGrade(casualties.losses);
  spoils.resources = win ? WinReward(stage, spoils.grade) : LossReward(stage);
  BuryTheDead(casualties);
  Earn(spoils.resources);
  if (win) BookWin(stage, casualties, spoils, reports);

  SaveMagic();
  SaveResourcefile();
  SaveHeroFile();
  SaveHumanFile();
  if (!saves.Commit()) {
    Spoils nothing;
    // The grade is kept because the result panel picks its badge by it; the empty lessons and
    // resources show that nothing was earned.
    nothing.grade = spoils.grade;
    return nothing;
  }
  for (const auto& report : reports) report();
  return spoils;
}

// Nothing is earned on a retreat and only one file changes, so there is no joint commit.
void SettleRetreat(const Casualties& casualties) {
  BuryTheDead(casualties);
  SaveHumanFile();
}

}  // namespace tavin::battle
