// The rules rely on the tables' contents in many scattered ways. These tests are the list of them.
#include <map>
#include <ranges>
#include <set>

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/people.h"
#include "core/ranks.h"
#include "engine/assets.h"
#include "engine/format.h"
#include "launch.h"

namespace tavin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks the loaded tables row by row against what the rules take for granted: positions, id
// ranges, links between tables, prices and pictures. The constructor adds the effects and the
// picture book to what the base class has set up, then gathers buildings and natural objects into
// one list that most tests walk. Links are followed by id through the same finders that the game
// code offers. Many expected values are written out here, so a deliberate change to a table has to
// be made here as well.
class Content : public Launch {
 protected:
  Content() {
    ReadEffectCSV();
    ReadPicktureBookCSV();
    // These point into the tables themselves, so the tables must be filled before this and not
    // reloaded while a test runs. Buildings come first and natural objects after them, each in
    // table order, which NoLoopMakesMoney relies on.
    for (const KICon& row : g_pKICON) objects.push_back(&row);
    for (const KICon& row : g_pNaturalList) objects.push_back(&row);
  }

  static bool IsBoss(const Human& row) {
    // This holds only while the boss types stand together in the enumeration. A type put between
    // the two ends would count as a boss here.
    return row.m_nType >= HUMAN_TYPE_BOSS_MELEE && row.m_nType <= HUMAN_TYPE_BOSS_TIMER;
  }
  static std::int64_t Total(const Resources& price) { return price.ether + price.anu + price.quark; }

  std::vector<const KICon*> objects;
};

TEST_F(Content, EveryTableIsFullAndEveryRowHasANameAndAPictureOfItsOwn) {
  // The counts are exact, so a row added or lost shows here first. The 196 objects are the 186
  // houses, landmarks included, and the gates that follow them.
  EXPECT_THAT((std::array{g_nRealObjNum, g_nRealNaturalNum, g_nRealHumanICONNum, g_nRealLifeNum,
                          g_nRealQuestNum, g_nRealSecretNum, g_nHouseNum}),
              ElementsAre(196, 109, 298, 31, 156, 78, 186));
  // The frames are never cleared, so a picture must be unique across all four tables. Names need
  // only be unique among the objects, and then among people and creatures together.
  std::set<std::string> names, frames;
  const auto check = [&](const auto& row) {
    EXPECT_TRUE(!row.m_strName.empty() && names.insert(row.m_strName).second) << row.m_strName;
    EXPECT_TRUE(frames.insert(row.m_strFrame).second) << row.m_strFrame;
  };
  for (const KICon* row : objects) check(*row);
  names.clear();  // A landmark is named after its master.
  for (const Human& row : g_pKHumanICON) check(row);
  for (const Human& row : g_pLIFELIST) check(row);
}

TEST_F(Content, BuildingsAscendAndEndWithTheLandmarksAndTheGates) {
  // Ids must rise strictly, though they may skip numbers, while neighbours may cost the same. The
  // loop ends with the landmarks, before the gates and their forbidding prices.
  for (int i = 1; i < g_nHouseNum; ++i) {
    EXPECT_GT(g_pKICON[i].m_nUID, g_pKICON[i - 1].m_nUID);
    EXPECT_GE(Total(PriceOf(g_pKICON[i])), Total(PriceOf(g_pKICON[i - 1]))) << g_pKICON[i].m_strName;
  }
  const KICon& first = g_pKICON[0];
  EXPECT_EQ(std::tuple(first.m_nUID, first.m_strName, first.m_nKind),
            std::tuple(1, "Normal residence", OBJ_KIND_FIELD_DUNGEON));
  EXPECT_GT(first.m_nEvolveUID, 0);
  // The five that develop it cost a new game, which has 200,000 of each, less than a tenth of its money.
  EXPECT_LT(std::max({first.m_llEther, first.m_llANU, first.m_llQuark}) * 5, 20'000);

  // The index runs on through both loops: the four landmarks take rows 182 to 185 and the first
  // gate stands at 186, which is the number of houses.
  int index = 182;
  for (const auto& [uid, name] :
       {std::pair{201, "Vadivedav"}, {202, "Didozazo"}, {203, "Vorid"}, {204, "Vide razuz"}}) {
    const KICon& landmark = g_pKICON[index++];
    EXPECT_EQ(std::tuple(landmark.m_nUID, landmark.m_strName, landmark.m_nKind),
              std::tuple(uid, name, OBJ_KIND_FIELD_DUNGEON));
  }
  for (int level = 1; level <= kDungeonLevels; ++level) {
    const KICon& gate = g_pKICON[index++];
    // Gate ids follow one another in order of level, so level 1 has the first gate id and level 3
    // the one two above it.
    EXPECT_EQ(g_nNigrumDungeonID[level - 1], kFirstGateUID + level - 1);
    EXPECT_EQ(std::tuple(gate.m_nEvolLevel, gate.m_nGroundType, gate.m_nEvolveChain),
              std::tuple(level, kAnyGround, 0));
    // An affordable row would raise the list's unlock limit to its id.
    EXPECT_GT(gate.m_llEther, 1'000'000'000'000'000);
  }
}

TEST_F(Content, NaturalObjectsOpenWithPensThatANewPlayerCanAfford) {
  // Unlike the buildings' ids, these may not skip: an object's row is its id less the first
  // natural id.
  for (int i = 0; i < g_nRealNaturalNum; ++i) EXPECT_EQ(g_pNaturalList[i].m_nUID, kFirstNaturalUID + i);
  // Land first, then sea.
  for (const int ground : {1, 2}) {
    const KICon& pen = g_pNaturalList[ground - 1];
    EXPECT_EQ(std::tuple(pen.m_nKind, pen.m_nGroundType), std::tuple(OBJ_KIND_PAINT_PEN, ground));
    // The limit is on the three resources added together, not on each.
    EXPECT_LT(Total(PriceOf(pen)), 1000);
  }
}

TEST_F(Content, EveryDungeonCanBeFought) {
  for (const KICon* row : objects) {
    if (row->m_nKind != OBJ_KIND_FIELD_DUNGEON) continue;
    SCOPED_TRACE(row->m_strName);
    EXPECT_TRUE(row->m_nEvolLevel >= 1 && row->m_nEvolLevel <= 5);
    // Only a dungeon of level 1 may go without magic stones as a reward.
    EXPECT_TRUE(row->m_nEvolLevel == 1 || row->m_nRewardMagicStone > 0);
    int healers = 0;
    for (const int uid : {row->m_nBoss1UID, row->m_nBoss2UID, row->m_nBoss3UID}) {
      const Human* boss = FindHumanRow(uid);
      // The assertion ends the test at once, because the next line reads through the pointer.
      ASSERT_TRUE(boss && IsBoss(*boss));
      healers += boss->m_nType == HUMAN_TYPE_BOSS_HEALER;
    }
    // At least one of the three bosses must be something other than a healer.
    EXPECT_LT(healers, 3);
  }
}

TEST_F(Content, EveryLinkOfAChainHasItsQuestAndEveryQuestCanBeDone) {
  // Holds the ids of all rows that some quest develops. It must be complete before the loops below
  // compare rows and other quests with it.
  std::set<int> developing;
  for (const KAcchievement& quest : g_pQuest) {
    if (quest.m_nKind != ACHIEVE_KIND_EVOLVE) continue;
    developing.insert(quest.m_nTargetUID);
    EXPECT_TRUE(quest.m_nTargetCount == 5 && quest.m_nRewardMultiplier > 0) << quest.m_strName;
  }
  for (const KICon* row : objects) {
    SCOPED_TRACE(row->m_strName);
    // The comparison works both ways: a row with a successor needs its quest, and a quest for a
    // row without a successor fails too.
    EXPECT_EQ(developing.contains(row->m_nUID), row->m_nEvolveUID > 0);
    if (row->m_nEvolveUID == 0) continue;
    EXPECT_TRUE(row->m_nEvolveChain > 0 && row->m_nEvolLevel > 0);
    // The id decides which table is searched, so a building must develop into a building and a
    // natural object into a natural object. A result of 0 or less counts as not found.
    EXPECT_GT(
        row->m_nUID < kFirstNaturalUID ? FindOBJICONID(row->m_nEvolveUID) : FindNaturalID(row->m_nEvolveUID),
        0);
  }
  for (const KAcchievement& quest : g_pQuest) {
    SCOPED_TRACE(quest.m_strName);
    EXPECT_TRUE(FindCatalogueRow(quest.m_nTargetUID) && quest.m_nTargetCount > 0 &&
                !quest.m_strDescription.empty());
    EXPECT_TRUE(quest.m_nKind != ACHIEVE_KIND_PLACE || quest.m_nRepeatLimit > 0);
    // A row that a quest develops may not be the target of a magic stone quest as well.
    EXPECT_FALSE(quest.m_nKind == ACHIEVE_KIND_MAGIC_STONE && developing.contains(quest.m_nTargetUID));
  }
  for (const KAcchievement& secret : g_pSecret) {
    EXPECT_TRUE(secret.m_nKind == ACHIEVE_KIND_COMBINE && FindCatalogueRow(secret.m_nTargetUID))
        << secret.m_strName;
  }
}

// Buying, developing as far as it pays and selling the result must lose some of every resource, and whatever
// pays more than it costs must run out.
TEST_F(Content, NoLoopMakesMoney) {
  // For each id, the most that one piece can bring back, counted separately for each resource.
  std::map<int, Resources> bestReturn;
  // Walking backwards meets a successor before the rows that develop into it, so its return is
  // already known. A link to an earlier row would make the lookup by at() throw and fail the test.
  for (const KICon* row : objects | std::views::reverse) {
    if (row->m_nKind == OBJ_KIND_PAINT_PEN) continue;
    const Resources price = PriceOf(*row);
    // Selling gives back a tenth of the price. For a row without a successor that is the whole
    // return.
    Resources& back = bestReturn[row->m_nUID] = price / 10;
    if (row->m_nEvolveUID == 0) continue;
    const auto quest = std::ranges::find(g_pQuest, row->m_nUID, &KAcchievement::m_nTargetUID);
    ASSERT_NE(quest, g_pQuest.end());
    for (const auto resource : {&Resources::ether, &Resources::anu, &Resources::quark}) {
      // Developing uses up five pieces, pays the price times the multiplier and leaves one
      // successor. At a price of 100, a multiplier of 2 and a successor worth 150, each piece
      // returns (200 + 150) / 5 = 70. This may replace the selling price without comparing the
      // two, because a multiplier of 1 already returns a fifth of the price, more than a tenth.
      back.*resource =
          (price.*resource * quest->m_nRewardMultiplier + bestReturn.at(row->m_nEvolveUID).*resource) /
          quest->m_nTargetCount;
      // The comparison is strict for each resource, so a row that develops must cost something of
      // all three. A resource that costs nothing would compare 0 with 0 and fail.
      EXPECT_LT(back.*resource, price.*resource) << row->m_strName;
    }
  }
  for (const KAcchievement& quest : g_pQuest) {
    // Development quests may repeat without limit because the loop above shows that they lose. Any
    // other quest must have a limit.
    EXPECT_TRUE(quest.m_nKind == ACHIEVE_KIND_EVOLVE || quest.m_nRepeatLimit > 0) << quest.m_strName;
  }
  for (const KAcchievement& secret : g_pSecret) EXPECT_GT(secret.m_nRepeatLimit, 0) << secret.m_strName;
}

TEST_F(Content, PeopleStandWhereTheRulesLookForThem) {
  std::set<int> bossTypes;
  int heroes = 0, others = 0;
  for (int i = 0; i < g_nRealHumanICONNum; ++i) {
    const Human& row = g_pKHumanICON[i];
    // An id is its row plus one, so inserting a person in the middle shifts everyone after it.
    EXPECT_EQ(row.m_nUID, i + 1);
    // The brownies fill rows 192 to 206 without a gap, and none stands elsewhere.
    EXPECT_EQ(row.IsBrownie(), i >= 192 && i <= 206) << row.m_strName;
    if (IsBoss(row)) bossTypes.insert(row.m_nType);
    heroes += row.IsHero();
    others += !IsBoss(row) && !row.IsHero() && !row.IsBrownie();
  }
  EXPECT_TRUE(g_pKHumanICON[0].IsHero());
  // The last 6 are the pets' forms, which are named below after the soldiers.
  EXPECT_EQ(std::tuple(bossTypes.size(), heroes, others),
            std::tuple(5, 30, kSoldierKinds + kNigrumKinds + 6));
  std::vector<std::string> nigrum;
  // Row 0 holds a hero, so an entry of 0 cannot be a Nigrum. It turns into an empty name, which
  // matches none of those expected.
  for (const int row : g_nNigrumRow) nigrum.push_back(row > 0 ? g_pKHumanICON[row].m_strName : "");
  EXPECT_THAT(nigrum, ElementsAre("Nigrum", "Scouter", "Heavy", "Assassin", "Mage", "General", "King",
                                  "Giant", "Gargoyle", "Dragon", "Sister", "Succubus"));

  std::vector<std::string> names;
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    names.push_back(SoldierRow(kind).m_strName);
    EXPECT_GE(SoldierRow(kind).m_nMaxLevel, 180);
  }
  // The order counts: the list is matched line by line, and within a line form by form.
  for (const auto& line : g_nPetFormID) {
    for (const int uid : line) names.push_back(FindHumanRow(uid)->m_strName);
  }
  EXPECT_THAT(names,
              ElementsAre("KOGRY", "PIKA", "EL", "Ragon", "Racon", "Paragon", "Draco", "Dracona", "Draga"));

  for (const HUMAN_TYPE type : {HUMAN_TYPE_ANU_BROWNIE, HUMAN_TYPE_QUARK_BROWNIE, HUMAN_TYPE_ETHER_BROWNIE}) {
    EXPECT_GE(FindBrani(type, kBaseGrade), 0);
    // Grade numbers do not rise with worth: 5 produces least and 4 most. A row that is not found
    // is negative, and at() throws on it instead of reading outside the table.
    for (const auto& [grade, produce] : {std::pair{5, 100}, {2, 150}, {3, 200}, {4, 500}}) {
      EXPECT_EQ(g_pKHumanICON.at(FindBrani(type, grade)).m_nProduce, produce);
    }
  }
  // The creature skill needs this tier even for a summoner of level zero, as skills_test.cpp
  // expects.
  EXPECT_TRUE(
      std::ranges::any_of(g_pLIFELIST, [](const Human& creature) { return creature.m_nSummonTier == 1; }));
}

// The summons name and rate them, and the picture book shows them by these pictures.
TEST_F(Content, HeroesAndSummonedBrowniesAreWhoTheShopAndThePictureBookSayTheyAre) {
  struct Hero {
    HUMAN_TYPE type;
    int classNo;
    std::string_view name, frame;
    Rank rank;
    std::string_view sign;
  };
  using enum Rank;
  constexpr HUMAN_TYPE kMelee = HUMAN_TYPE_MELEE_HERO, kRanged = HUMAN_TYPE_RANGED_HERO,
                       kSupport = HUMAN_TYPE_SUPPORT_HERO, kMagic = HUMAN_TYPE_MAGIC_HERO;
  // Melee and ranged heroes each have classes 1 to 10, while support and magic heroes share one
  // run of ten. A class number therefore finds a hero only together with its type.
  const std::vector<Hero> heroes{
      {kMelee, 1, "VornKaizer", "champ_1oronika_r.png", kS, "+"},
      {kMelee, 2, "KoKa Rozedov", "champ_2eco_r.png", kA, ""},
      {kMelee, 3, "Miliena", "champ_3miliena_r.png", kA, "-"},
      {kMelee, 4, "Zeca", "champ_4walker_r.png", kB, ""},
      {kMelee, 5, "Soi", "champ_5soi_r.png", kB, "+"},
      {kMelee, 6, "LyLy", "champ_6rapidhand_r.png", kA, ""},
      {kMelee, 7, "Kajar", "champ_7kajar_r.png", kB, "-"},
      {kMelee, 8, "COCO", "champ_8quian_r.png", kC, ""},
      {kMelee, 9, "Timtam", "champ_9timtam_r.png", kC, ""},
      {kMelee, 10, "Penji", "champ_10penji_r.png", kC, ""},
      {kRanged, 1, "Familia", "champ_1familia_h_r.png", kS, ""},
      {kRanged, 2, "Exceed", "champ_2himir_h_r.png", kA, "+"},
      {kRanged, 3, "Temian", "champ_3temian_r.png", kB, ""},
      {kRanged, 4, "Equire", "champ_4equire_r.png", kA, ""},
      {kRanged, 5, "Andre", "champ_5andre_r.png", kA, "-"},
      {kRanged, 6, "Kama", "champ_6kama_r.png", kB, ""},
      {kRanged, 7, "Specter", "champ_7specter_r.png", kB, "-"},
      {kRanged, 8, "Tori", "champ_8tori_r.png", kB, "-"},
      {kRanged, 9, "Cherie", "champ_9cherio_r.png", kC, ""},
      {kRanged, 10, "Tula", "champ_10konggre_r.png", kC, ""},
      {kSupport, 1, "Barock", "champ_1baul_r.png", kS, ""},
      {kMagic, 2, "Cube", "champ_2cube_r.png", kA, "+"},
      {kMagic, 3, "Lyneveth", "champ_3lyneveth_r.png", kS, "+"},
      {kSupport, 4, "Eigar", "champ_4eigar_r.png", kS, ""},
      {kSupport, 5, "Ramu", "champ_5pamu_r.png", kS, "+"},
      {kMagic, 6, "Rad", "champ_6radd_r.png", kA, "+"},
      {kMagic, 7, "Murdoch", "champ_7mad_r.png", kA, "+"},
      {kSupport, 8, "Vora", "champ_8vora_r.png", kC, ""},
      {kMagic, 9, "Karmu", "champ_9karmu_r.png", kC, ""},
      {kSupport, 10, "Kari", "champ_10kari_r.png", kC, ""},
  };
  for (const Hero& hero : heroes) {
    SCOPED_TRACE(hero.name);
    const int row = FindHeroArr(hero.type, hero.classNo);
    // The row is used as an index just below, so a hero that is not found must end the test here.
    ASSERT_GE(row, 0);
    EXPECT_EQ(std::tuple(g_pKHumanICON[row].m_strName, g_pKHumanICON[row].m_strFrame),
              std::tuple(hero.name, hero.frame));
    const Rating rating = HeroRating(hero.type, hero.classNo);
    EXPECT_EQ(std::tuple(rating.rank, rating.sign), std::tuple(hero.rank, hero.sign));
  }

  // By rank from S down: the people table's grade code, the picture book's, and the number in the frame.
  constexpr std::array kGrade{4, 3, 2, 5}, kBookGrade{2, 4, 8, 9}, kFrameNumber{5, 4, 3, 2};
  const std::map<HUMAN_TYPE, std::pair<std::string_view, std::array<std::string_view, 4>>> brownies{
      {HUMAN_TYPE_ANU_BROWNIE, {"anu", {"Anus", "Gommori", "Mori", "Yelly"}}},
      {HUMAN_TYPE_QUARK_BROWNIE, {"quark", {"QuarkLa", "Gaemori", "Hurcle", "Redo"}}},
      {HUMAN_TYPE_ETHER_BROWNIE, {"ether", {"Ethel", "Hellar", "Somori", "Cyan"}}},
  };
  for (const auto& [kind, family] : brownies) {
    const auto& [resource, names] = family;
    // One index reads all the arrays in step. Rank 0 of the anu family is grade 4 in the people
    // table, is named Anus, shows anu_5.png and has grade 2 in the picture book.
    for (int rank = 0; rank < 4; ++rank) {
      SCOPED_TRACE(names[rank]);
      const int row = FindBrani(kind, kGrade[rank]);
      ASSERT_GE(row, 0);
      const Human& brownie = g_pKHumanICON[row];
      EXPECT_EQ(std::tuple(brownie.m_strName, brownie.m_strFrame),
                std::tuple(names[rank], engine::Format("%s_%d.png", resource, kFrameNumber[rank])));
      // The card is found by the person's id, since the two tables differ in order and in their
      // grade codes.
      const auto card = std::ranges::find(g_pKPictureBookList, brownie.m_nUID, &Human::m_nUID);
      ASSERT_NE(card, g_pKPictureBookList.end());
      EXPECT_EQ(card->m_nGrade, kBookGrade[rank]);
    }
  }
}

TEST_F(Content, NineteenHeroesHaveASkillThatEndsBeforeItCanBeUsedAgain) {
  int skilled = 0;
  for (const Human& hero : g_pKHumanICON) {
    if (!hero.IsHero()) continue;
    SCOPED_TRACE(hero.m_strName);
    // The first six classes of a category have a skill, and in category 3 the first seven, which
    // makes 6 + 6 + 7 = 19. A cool time of zero marks a hero without one.
    EXPECT_EQ(hero.m_nSkillCoolTime > 0, hero.m_nClassNo <= (hero.m_nCategory == 3 ? 7 : 6));
    if (hero.m_nSkillCoolTime == 0) continue;
    ++skilled;
    EXPECT_GT(hero.m_nStartEffect, 0);
    // The effect must be over before the button is ready again, or a second use would start on top
    // of the first.
    EXPECT_LT(hero.m_nSkillDuration, hero.m_nSkillCoolTime);
  }
  EXPECT_EQ(skilled, 19);
}

TEST_F(Content, ThePictureBookAgreesWithThePeopleTable) {
  // Only the fields that both tables must share are compared. The grade is left out because each
  // table has its own codes for it.
  const auto values = [](const Human& h) {
    return std::tuple(h.m_strName, h.m_strFrame, h.m_nCategory, h.m_nClassNo, h.m_nBaseExp, h.m_nExpGrowth,
                      h.m_llHP, h.m_nHPGrowth, h.m_llAttack, h.m_nAttackGrowth, h.m_nHeal, h.m_nHealGrowth,
                      h.m_nAttackDelay, h.m_nSkillPowerBase, h.m_nSkillPowerGrowth, h.m_strSkillText);
  };
  int cards = 0;
  for (const Human& card : g_pKPictureBookList) {
    // Cards with a negative id belong to nobody in the people table and are passed over.
    if (card.m_nUID < 0) continue;
    ++cards;
    EXPECT_EQ(values(card), values(*FindHumanRow(card.m_nUID)));
  }
  // The count keeps the loop from passing with cards missing or with nothing compared.
  EXPECT_EQ(cards, 42);
}

TEST_F(Content, EveryEffectIdNamesARowAndEveryFrameIsInTheAtlasThatShowsIt) {
  using engine::LoadAtlas;
  const auto checkEffects = [](const Human& h) {
    // An effect id of 0 or less means no effect. For the others row 0 is a valid answer, so only a
    // negative result is a failure.
    for (const int uid : {h.m_nWeaponEffect, h.m_nDamageEffect, h.m_nDebuffEffect, h.m_nNormalExploreEffect,
                          h.m_nStartEffect, h.m_nSkillObjEffect, h.m_nSkillLoadEffect, h.m_nSkillFireEffect,
                          h.m_nSkillExploreEffect, h.m_nEffect600, h.m_nEffect620}) {
      EXPECT_TRUE(uid <= 0 || FindEffectUID(uid) >= 0) << h.m_strName << " " << uid;
    }
  };
  // The results of these lookups are not checked one by one. The assets keep a list of what was
  // missing, and the last line of the test demands that it be empty, so a single run names all the
  // absent frames.
  for (const KICon* row : objects) LoadAtlas("OBJ_LIST.plist").Get(row->m_strFrame);
  for (const Human& row : g_pKHumanICON) {
    checkEffects(row);
    // Bosses are drawn from an atlas of their own, and a hero needs a portrait in a third besides
    // its battle picture.
    LoadAtlas(IsBoss(row) ? "FieldMob72.plist" : "FieldMob114.plist").Get(row.m_strFrame);
    if (row.IsHero()) LoadAtlas("BASIC_SOLDIER.plist").Get(HeroPortrait(row));
  }
  for (const Human& creature : g_pLIFELIST) {
    checkEffects(creature);
    // A creature fights under its battle frame, which is a different field from the picture
    // checked for uniqueness above.
    LoadAtlas("FieldMob114.plist").Get(creature.m_strBattleFrame);
  }
  for (const KEffect& effect : g_pKEFFECT) {
    EXPECT_TRUE(effect.m_nUID > 0 && effect.m_nFrameCount > 0 && effect.m_fScale > 0);
    // Every frame up to the count is looked up, so a count larger than the number of pictures
    // drawn shows as a missing frame.
    for (int i = 0; i < effect.m_nFrameCount; ++i) LoadAtlas("EFFECT.plist").Get(effect.m_strFrames[i]);
  }
  EXPECT_THAT(engine::Director::Get().GetAssets().TakeMissing(), IsEmpty());
}

}  // namespace
}  // namespace tavin
