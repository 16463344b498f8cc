/*
 * Owns the units of the player's side and runs them through the steps of a frame. Muster fills the
 * groups from the global records, and summoned creatures join during the battle. The groups own
 * the units by kind, while m_everyone lists them all by plain pointer, so a unit must enter both
 * and is never removed here. The dead keep their places, which keeps indices valid as targets; the
 * passes decide for themselves whether to skip them.
 */
#include "battle/army/army.h"

#include <algorithm>

#include "battle/field.h"
#include "battle/hud/dungeon_hud.h"
#include "core/people.h"
#include "core/random.h"

namespace tavin::battle {
namespace {

// The summoner, among the support heroes.
constexpr int kSummonerClass = 1;

// Death is checked as each unit is reached, so one that falls earlier in the pass is skipped. A
// step must not add to the group it is called over, as that could invalidate the loop's iterators.
template <typename T, typename Step>
void ForEachLiving(const Group<T>& group, Step step) {
  for (const auto& unit : group) {
    if (!unit->IsDead()) (unit.get()->*step)();
  }
}

}  // namespace

// Setting up

void Army::Muster() {
  // To be called once: a second call would add everybody again. The pointers taken below survive
  // growing groups, because the groups hold owning pointers and not the units themselves.
  InitHero();
  InitPet();
  InitSoldier();

  for (const Group<Soldier>& group : m_soldiers) {
    for (const auto& soldier : group) m_everyone.push_back(soldier.get());
  }
  for (const auto& hero : m_heroes) m_everyone.push_back(hero.get());
  if (m_pet) m_everyone.push_back(m_pet.get());
}

// Empty slots and records that aren't heroes are passed over, so a place in m_heroes is not a
// slot: with slots 0 and 2 filled, the hero of slot 2 stands at place 1. HeroInSlot finds it by
// slot.
void Army::InitHero() {
  SeedRandomWithTime();
  for (int slot = 0; slot < kHeroSlots; ++slot) {
    if (g_nSlotHeroID[slot] < 0) continue;
    const Human& record = g_pKHERO[g_nSlotHeroID[slot]];
    if (!record.IsHero()) continue;
    m_heroes.push_back(Hero::Make(m_field, record, slot));
    if (m_heroes.back()->Is(HUMAN_TYPE_SUPPORT_HERO, kSummonerClass)) m_nBaulArrID = slot;
  }
}

void Army::InitPet() {
  if (g_nCurrentSelectPetID < 1) return;
  SeedRandomWithTime();
  for (const PetLine line : {kDragonLine, kCatLine}) {
    if (!m_pet && g_nMyPetID[line] == g_nCurrentSelectPetID) m_pet = std::make_unique<Pet>(m_field, line);
  }
}

void Army::InitSoldier() {
  SeedRandomWithTime();
  for (const SoldierKind kind : {kWarrior, kSniper, kWizard}) {
    Human& row = SoldierRow(kind);
    // A negative count is taken as none.
    m_nSoldierNum[kind] = std::max(row.m_nOwnedCount, 0);
    if (m_nSoldierNum[kind] == 0) continue;

    const Human record = Soldier::Trained(row, kind);
    // `row` is the shared record, so the trained value is written back to it; the soldiers are
    // made from the copy.
    row.m_nNeedExp = record.m_nNeedExp;
    // Of 130 owned, 100 are made, while m_nSoldierNum stays 130.
    for (int index = 0; index < std::min(m_nSoldierNum[kind], kMaxSoldiersOfAKind); ++index) {
      m_soldiers[kind].push_back(Soldier::Make(m_field, record, kind, index));
    }
  }
}

// Units and counts

Hero* Army::HeroInSlot(int slot) const {
  const auto hero = std::ranges::find(m_heroes, slot, &Hero::Slot);
  return hero == m_heroes.end() ? nullptr : hero->get();
}

// For heroes `index` is the slot, and `kind` is ignored; the pet needs neither beyond an index
// that isn't negative. Pet and creatures are tested first because the test for soldiers has no
// upper bound.
Ally* Army::At(HUMAN_TYPE type, int kind, int index) const {
  if (index < 0) return nullptr;
  if (type == HUMAN_TYPE_PET) return m_pet.get();
  if (type == HUMAN_TYPE_SUMMON) return UnitAt(m_creatures, kind, index);
  if (type >= HUMAN_TYPE_BASE_WARRIOR) return UnitAt(m_soldiers, kind, index);
  return HeroInSlot(index);
}

void Army::CountSoldierDeath(int kind, int change) {
  m_nDeathNum[kind] += change;
  m_field.Hud().Roster().ResetSoldierNum();
}

bool Army::IsBeaten() const {
  // Deaths are compared kind by kind with the full count, reserve included: with 130 warriors, 100
  // deaths don't lose the battle yet.
  return m_nDeathNum == m_nSoldierNum && std::ranges::all_of(m_heroes, &Hero::IsDead) && !LivingPet();
}

bool Army::AnyAlive() const { return !std::ranges::all_of(m_everyone, &Ally::IsDead); }

bool Army::AnyAttacker() const {
  return std::ranges::any_of(m_everyone, [](const Ally* ally) {
    const bool healer = ally->m_nType == HUMAN_TYPE_BASE_WIZARD || ally->m_nType == HUMAN_TYPE_SUPPORT_HERO;
    return !ally->IsDead() && !healer;
  });
}

// Creatures

bool Army::HasRoomFor(int creatureRow) const {
  // Must come before the indexing, as there are no rows until the first summoning. A dead copy
  // counts as room because Summon uses it again.
  if (m_creatures.empty()) return true;
  const Group<Creature>& copies = m_creatures[creatureRow];
  return std::ssize(copies) < kMaxCreaturesOfAKind || std::ranges::any_of(copies, &Creature::IsDead);
}

// A roll of 0 counts as 1, and so does a level below 1. Rows are tried from the last to the first,
// and full ones are passed over: with tiers 1, 3 and 5 in rows 0 to 2, a roll of 4 gives row 1, or
// row 0 when row 1 is full.
int Army::SetSummonCreature(int heroLevel) const {
  const int roll = std::max(RandomBelow(std::max(heroLevel, 1)), 1);
  for (int row = static_cast<int>(g_pLIFELIST.size()) - 1; row >= 0; --row) {
    const Human& creature = g_pLIFELIST[row];
    if (creature.m_nUID >= 0 && creature.m_nSummonTier <= roll && HasRoomFor(row)) return row;
  }
  return -1;
}

void Army::Summon(int row, Vec2 place) {
  if (!HasRoomFor(row)) return;
  // Makes a group for each row the first time; after that it changes nothing while the list keeps
  // its size.
  m_creatures.resize(g_pLIFELIST.size());
  Group<Creature>& copies = m_creatures[row];
  // A fallen copy is already in m_everyone, so only a new one is added there.
  auto creature = std::ranges::find_if(copies, &Creature::IsDead);
  if (creature == copies.end()) {
    const int copy = static_cast<int>(copies.size());
    // A new copy takes its level from the summoner, so one must have been mustered.
    const int level = HeroInSlot(m_nBaulArrID)->m_nLevel;
    creature = copies.insert(copies.end(), std::make_unique<Creature>(m_field, row, copy, level));
    m_everyone.push_back(creature->get());
  }
  (*creature)->Arrive(place);
}

// The frame

void Army::StartGame() {
  for (Ally* ally : m_everyone) ally->StartGame();
}

void Army::TakeTurns() {
  if (m_pet) m_pet->ScouterPetBattleState();
  ForEachLiving(m_heroes, &Hero::TakeTurn);
  SummonBattleState();
  SoldierBattleState();
}

// These are the frame's first passes over the creatures and the soldiers.
void Army::SummonBattleState() {
  // All strikes are checked before any creature takes its turn, so a turn never comes between two
  // of them.
  for (const Group<Creature>& copies : m_creatures) {
    VisitFetchingAhead(copies, [](Creature& creature) {
      if (!creature.IsDead()) creature.CheckStrike();
    });
  }
  for (const Group<Creature>& copies : m_creatures) ForEachLiving(copies, &Creature::TakeTurn);
}

void Army::SoldierBattleState() {
  // Warriors alone have a strike to check first; then all three kinds take their turns.
  VisitFetchingAhead(m_soldiers[kWarrior], [](Soldier& warrior) {
    if (!warrior.IsDead()) warrior.CheckStrike();
  });
  for (const Group<Soldier>& group : m_soldiers) {
    VisitFetchingAhead(group, [](Soldier& soldier) {
      if (soldier.CanAct()) soldier.TakeTurn();
    });
  }
}

void Army::CheckSkillAttack() {
  if (m_pet) m_pet->CheckPetExploreAttack();
  // Fallen heroes are included, unlike in TakeTurns, so a skill must cope with a dead caster.
  for (const auto& hero : m_heroes) hero->GetSkill().CheckSkillAttack();
}

void Army::Sort() {
  // The gauges of heroes and the pet leave the field with their bodies.
  if (m_pet) {
    m_pet->PetCollide();
    m_pet->SortPet();
  }
  for (const auto& hero : m_heroes) hero->SortHero();
  // Of the soldiers, only warriors move.
  ForEachLiving(m_soldiers[kWarrior], &Soldier::SortSoldier);
}

void Army::HeroCollide() { ForEachLiving(m_heroes, &Hero::HeroCollide); }

void Army::WarriorCollide() { ForEachLiving(m_soldiers[kWarrior], &Soldier::WarriorCollide); }

// Goes row by row: one row has been sorted and collided before the next is sorted.
void Army::SortAndCollideCreatures() {
  for (const Group<Creature>& copies : m_creatures) {
    ForEachLiving(copies, &Creature::SortLifeCreature);
    ForEachLiving(copies, &Creature::SummonCollide);
  }
}

// Snipers and wizards are visited even when dead, while heroes must be alive. Warriors are left
// out.
void Army::CheckSniperEffectROT() {
  if (m_pet) m_pet->CheckSniperEffectROT();
  ForEachLiving(m_heroes, &Hero::CheckSniperEffectROT);
  for (const SoldierKind kind : {kSniper, kWizard}) {
    for (const auto& soldier : m_soldiers[kind]) soldier->CheckSniperEffectROT();
  }
}

void Army::CageEnemies() {
  for (const auto& hero : m_heroes) hero->GetSkill().CageEnemies();
}

}  // namespace tavin::battle
