// What the town's message box and its guide say.
#pragma once

#include <array>
#include <string_view>

#include "core/progress.h"

namespace tavin::town_text {

using Text = std::string_view;

// Notices and questions.
inline constexpr Text kNoRoom =
    "There is no room for new building. You need to paint earth or water tiles on your planet";
inline constexpr Text kQuit = "Do you want to quit this game?";
inline constexpr Text kSell = "Do you want to sell?";
inline constexpr Text kBuy = "Do you want to purchase?";
inline constexpr Text kLackOfResources = "Lack of resources! You need to collect more resources.";
inline constexpr Text kLandmarkBackOnly =
    "You can't construct landmark on front side of your planet. Construct it on back side of your planet!";
// Takes six integers, date first and then time. They are not padded, so five past nine reads 9:5.
inline constexpr Text kStartNotice =
    "If you delete this game on your cell phone or tablet, all items you bought will also disappear with, so "
    "don't erase the game.[start time %d-%d-%d %d:%d:%d ]";
inline constexpr Text kBackSideLocked = "Have to remove the lock level5 You can move to back of planet!";
// The number is part of the words and does not follow a changed limit.
inline constexpr Text kTroopLimit = "You can't have more than 100 troops!";

// Heroes.
inline constexpr Text kSellHero = "Do you want to sell your hero you choose?";
inline constexpr Text kDisbandFirst = "Disband your hero from the top slot.";
inline constexpr Text kChooseHeroToSell =
    "Choose the hero, you want to sell, from the menu of hero inventory.";
inline constexpr Text kNoSlotSelected = "You didn't choose the slot you want to target hero.";
inline constexpr Text kNoHeroInSlot =
    "There is no hero on the top slot you choose. Add your hero to top slot";
inline constexpr Text kChooseCandidate =
    "Please choose a hero to synthesize the bottom of the hero, When synthetic restriction level is "
    "rising.Check the level of the Equipped hero is high!";
inline constexpr Text kNoCandidate =
    "There is no hero for synthesizing. To synthesize heroes, you need to collect at least on more identical "
    "hero you have";
inline constexpr Text kSynthesisMax = "No more can increase the level.";

// Dungeons.
inline constexpr Text kRecruitFirst =
    "You need to recruit your troops to enter the dungeon. Recruit troops first!";
// TitleOf fills in g_nStageLevel, not the level stored in the gate's record.
inline constexpr Text kNigrumTitle = "DUNGEON LEVEL %d";
inline constexpr Text kEnterField = "Do you want to enter %s?";
// Number first, then name. TitleOf passes the same arguments to this text and to kLandmarkShut, so
// the placeholders of both must keep this order.
inline constexpr Text kEnterLandmark = "Do you want to enter the landmark%d %s?";
// Shown while g_nCurBoundaryLevel is below kLastLevel. The level named here is plain text and has
// to be kept in step with that constant by hand.
inline constexpr Text kLandmarkShut = "You have to reach to 9th level locks to enter the landmark%d %s.";

// Rewards.
inline constexpr Text kStoneEarned = "You earned the magic stone!";
inline constexpr Text kCompleted = "You completed it!";
// Needs two strings, unlike the plain kCompleted.
inline constexpr Text kDevelopedPattern = "You completed it %s! %s";
inline constexpr Text kDeveloped = "building is successfully developed!";
inline constexpr Text kCompletedForStone = "You earned the magic stone by completing it!";

// The stone count stands both in the words and in `stones`; change the two together, or the
// message and the number will disagree.
struct LevelAchievement {
  Text text;
  int stones;
};
// Entry i speaks of level 50 + 10 * i, so entry 6 is level 110. The first six carry one stone, and
// from entry 6 on the count is i - 4, up to 9 at level 180. Too many entries for
// kLevelAchievements fail to compile, but too few leave blank ones with no stones at the end.
inline constexpr std::array<LevelAchievement, kLevelAchievements> kLevelRewards{{
    {"KOGRY 50 levels to accomplish achievements obtained a magic stone one!", 1},
    {"PIKA 60 levels to accomplish achievements obtained a magic stone one!", 1},
    {"EL 70 levels to accomplish achievements obtained a magic stone one!", 1},
    {"KOGRY 80 levels to accomplish achievements obtained a magic stone one!", 1},
    {"PIKA 90 levels to accomplish achievements obtained a magic stone one!", 1},
    {"KOGRY 100 levels to accomplish achievements obtained a magic stone one!", 1},
    {"PIKA 110 levels to accomplish achievements obtained a magic stone 2!", 2},
    {"EL 120 levels to accomplish achievements obtained a magic stone 3!", 3},
    {"KOGRY 130 levels to accomplish achievements obtained a magic stone 4!", 4},
    {"PIKA 140 levels to accomplish achievements obtained a magic stone 5!", 5},
    {"EL 150 levels to accomplish achievements obtained a magic stone 6!", 6},
    {"KOGRY 160 levels to accomplish achievements obtained a magic stone 7!", 7},
    {"PIKA 170 levels to accomplish achievements obtained a magic stone 8!", 8},
    {"EL 180 levels to accomplish achievements obtained a magic stone 9!", 9},
}};

// The guide, in the order of the tutorial.
inline constexpr Text kWelcome =
    "My name is VornKaizer as the arcane shield . Welcome to Dozeriz planet! Primal dragon Ira Caligo's "
    "daughter Dodaze burned whole universe and cooped me up!";
// Said when the natural page opens before the paint step is done, with the cursor set beside it.
inline constexpr Text kChoosePen =
    "Click color of the earth or ocean you want to paint! You have to paint earth or ocean tiles to build "
    "buildings and natural object on your planet.";
// Said once for each GuidedTutorial object, however often the pen is taken out during the paint
// step.
inline constexpr Text kMovePen =
    "You can create the ground or the sea by moving the feather pan with your index finger. If you don't "
    "want to paint on your planet, you keep pressing your index finger on the screen, and simultaneously "
    "touch it with the other finger and move together.";
// Opens the resource step, either right after the first painted tile or when the front side starts
// with the step unfinished. The amount in the words matches kEarnedByTap in the resource bar and
// must change with it. The wait it speaks of is the time the sparkle plays, when the button takes
// no tap.
inline constexpr Text kTapEther =
    "Can you see the locks? Those were sealed by Dodaze to restrain Rizezi's resurrection. Locks above the "
    "planet can be unlocked after you clear nigrum dungeon which is created by painting your planet. Locks "
    "both side your planet can be unlocked by increasing population. To increase population of planet, you "
    "need to build as many as possible buildings on your planet. Now click Ether which is one of Dozeriz's 3 "
    "elements. You'll get 10 Ether, but you can't consecutively click it. If you want to get Ether by "
    "clicking, you need to wait 1 second after you get those";
// The answer to an ether tap during the resource step. Tapping ether again only brings it back.
inline constexpr Text kTapANU =
    "Make sure that It's better to construct building needing lots of resource because number of population "
    "slowly increase. Now click Anu! Anu is one of Dozeriz's 3 elements. When you click it, you'll get 10 "
    "anu, but you can't consecutively click it, too. If you want Anu by clicking, you have to wait 1 second "
    "as well";
// The answer to an Anu tap, even if ether was never tapped. A quark tap ends the step at once,
// whatever came before, and arms the worker step.
inline constexpr Text kTapQuark =
    "click quark of rationality and knowledge resources! then, you will get 10 quark, but make sure you "
    "can't consecutively click it. If you want quark by clicking, you have to wait 1 second.";
// Opens the worker step, while the edit bar is cut down to the inventory button that the cursor
// points at.
inline constexpr Text kBrownies =
    "you need to buy brownies with your resources or summon them with magic stone to get the 3rd Element. "
    "They are essential worker for getting resources.";
// Said when the inventory opens in the worker step. If a hero step is armed as well, the hero page
// opens instead and this is not said.
inline constexpr Text kBuyBrownie =
    "You can get Brownies with 3rd elements but the more you get those, the more amounts of 3 elements you "
    "will spend. When you click purchase button, the Brownie will start producing their own elements! There "
    "are also Brownies you can summon with magic stones and they produce lots of elements.";
// Follows the first brownie bought, when the list is switched to the soldiers. The worker step is
// still armed here; it ends only in SetOBJTutorial.
inline constexpr Text kRecruit =
    "Now, you need to recruit your troops for clearing Dungeon! Click the blue button to recruit troops, "
    "then you will get your soldiers, but make sure that costs of troops will be increased by level and "
    "scale of soldiers. Click it!";
// Said as soon as recruiting is over. Its last character must be one that kBuildResumed can lose.
inline constexpr Text kBuild =
    "Let's construct buildings! There are buildings which you are able to either develop or not. In case of "
    "buildings possible to develop, there are Dodaze's dungeon inside of buildings. When you go into that "
    "dungeon, you will see the Monsters trying to kill revive lifes.";
// The same speech less its closing full stop, for a front side that starts with the build step
// unfinished. It is a view into the same literal, so edits to kBuild show here too.
inline constexpr Text kBuildResumed = kBuild.substr(0, kBuild.size() - 1);
// Said when the edit bar unfolds in the build step, unless a paint or hero step is armed, since
// BarUnfolded tries those first.
inline constexpr Text kLocks =
    "Here are Dodaze's Locks. Among those, the lock, blocking 'Rizezi' spiritual awakening, and will be "
    "unlocked by increasing population and Awakening power! Simply to unlock them, you have to construct "
    "many developed buildings on your planet";
// Goes with the object page, which OpenCatalogue shows in the build step once no paint or pet step
// is armed.
inline constexpr Text kChooseResidence =
    "When you click Normal residence of Dozeriz tribe, It will start constructing it on your planet.";
// Said once an item has been placed, and again at a start of the front side that finds the dungeon
// step unfinished.
inline constexpr Text kHoldBuilding =
    "Ok~ Life finally begins! you will see a dungeon creating by dodaze right after your construction "
    "completes! To enter that dungeon, you need to magnify the screen to easily see that dungeon and click "
    "it about 1 seconds";
// Tied to the dungeon menu message, until a stage has been chosen for the first time.
inline constexpr Text kTapEnter =
    "ha ha~ Click 'enter' to go into the dungeon! Don't be nervous~ Stage menu will come up instead of you "
    "involve the war";
// Said for the messages from GAME_MSG_NIGRUM_DUNGEON to GAME_MSG_NATURAL_DUNGEON, so the order of
// that enum matters. The wide space after "worry!" takes several bytes in UTF-8, so cutting this
// text by byte count could split it.
inline constexpr Text kTapStage =
    "They became enemies under a curse by Dodaze. The dungeon will be opened by constructing building on "
    "your planet. You are a newbie for dungeon, right? Let's just take a look! If you are afraid of it, "
    "don't worry!　there is escape button. Just click stage-1";
// StartTutorial tries the pet step before the resource step and those after it, but after the
// paint and hero steps.
inline constexpr Text kPetWon =
    "Wow~ You are better than expected. you didn't run away. you get your colleague as reward for that. your "
    "colleague needs to equip on the inventory to go into a dungeon! your colleague has infinite power "
    "almost equaling to heroes.";
// Said when the pet page opens in that step. Choosing a pet then sends the guide away.
inline constexpr Text kChoosePet =
    "Your colleague will be added to invent screen by clicking pink buttom! I will be back after you clear "
    "5th stage of nigrum dungeon and finally get 10 magic stones";
// Choosing a stage arms this step but says nothing; the speech waits until StartTutorial finds no
// earlier step open. The ten stones it promises match kStonesToSummon, which brings the guide
// back.
inline constexpr Text kCombine =
    "To combine two buildings, you need to create a building same as you want combine with it. you need to "
    "drag and drop one building to the other. If you see the number above the building, that means combining "
    "is success! buildings develop to next level when you combine 5 of those, and you will get the magic "
    "stone after you clear level 2 building. From that level, you can combine level 2 buildings to level 3 "
    "and so on.. When you finally obtain 10 magic stone, I'LL BE BACK! Check out the tutorial video on play "
    "store!";
// Armed by StartTutorial at ten stones, if g_nHeroNum is 1 and g_bCALLSummonHeroTutorial is not
// set.
inline constexpr Text kSummon =
    "Oh~ You didn't give up! I'm sure you will make Dozeriz planet much better! Now, let's go to summon "
    "hero! Heroes have not only unlimited fighting strength also fatal skills.";
// Tested before the summon step, so with both open this is the speech that is heard.
inline constexpr Text kEquip =
    "Only 3 summoned heroes are able to participate in the war. I hope you use heroes following by their "
    "abilities. Now, let's add hero!";
// Needs the equip step to be open: the hero page opened for the summon step alone brings no
// speech. The curly quotes are not ASCII, so the file's encoding must keep them.
inline constexpr Text kChooseHero =
    "If you want to add your heroes to your troops, just click and add them on the equipment menu. Make sure "
    "you must unlock every locks on the Dozeriz planet! 'Rizezi' will wake up and Dozeriz‘s life revive when "
    "every locks are unlocked by you! You are so lucky fight with me! I'm the only one who is able to "
    "overcome Dodaze’s rage!";

}  // namespace tavin::town_text
