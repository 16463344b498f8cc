/*
 * Holds the one Host and puts the game's global state back to its starting values. BeginLaunch
 * installs the host, then runs the resets group by group and seeds the dice last. Globals whose
 * start value differs from their type's blank are assigned by hand beside the Clear calls. A
 * global that none of these functions resets carries its old value into the next launch of the
 * same process.
 */
#include "core/host.h"

#include "core/catalogue.h"
#include "core/economy.h"
#include "core/flow.h"
#include "core/messages.h"
#include "core/people.h"
#include "core/planet.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/saves.h"
#include "core/sounds.h"

namespace tavin {
namespace {

Host g_host;

// An array is filled from one blank element; assigning {} would first build a second whole array,
// and g_pKBRAUNI alone has 1950 records.
template <typename T>
void ClearOne(T& value) {
  if constexpr (requires { value.fill({}); }) {
    value.fill({});
  } else {
    value = {};
  }
}

// Gives each its type's blank value.
template <typename... Globals>
void Clear(Globals&... globals) {
  (ClearOne(globals), ...);
}

void ResetEconomy() {
  Clear(g_llTotalEther, g_llTotalANU, g_llTotalQuark, g_llTotalPopulation, g_llTOTALAWAKEPOINT);
  Clear(g_nMagicStone, g_nPurchaseMagicStone, g_nPurchaseCount, g_pMagicStoneData);
}

void ResetProgress() {
  // A first run arms the painting step alone.
  g_bPickTileTutorial = g_bCALLSummonHeroTutorial = false;
  // Clear would not do here: false means armed, so blanking these would make every step due at
  // once.
  g_bPickResourceTutorial = g_bBaseWorkerTutorial = g_bPickOBJTutorial = g_bEnterDungeonTutorial = true;
  g_bSynthesisTutorial = g_bPetTutorial = g_bSummonHeroTutorial = g_bEquipHeroTutorial = true;

  Clear(g_nCurBoundaryLevel, g_nResourceLockState, g_nHumanLockState, g_nDungeonLockState);
  Clear(g_bNigrumDungeonClear, g_bFieldDungeonClear, g_nDungeonPower, g_bLandmarkKey, g_nAchievementState);
  g_nDungeonPlaceX.fill(-1);
  g_nDungeonPlaceY.fill(-1);
}

void ResetFlow() {
  g_nCurrentMSG = GAME_MSG_NONE;
  // With no pack on order, CloseOrder drops a late store answer from the previous launch.
  g_nOrderedPack = kNoPack;
  g_bGoogleServiceOn = false;
  g_bFirstSettingUser = true;
  Clear(g_nGameState, g_bBackSide, g_bOnReplace, g_bReplaceSceneClick, g_bFirstMainStageLoad, g_bFirstTouch);
  Clear(g_fVisibleWidth, g_fWidthRate, g_fSoundVolume, g_fBGMVolume);
  Clear(g_nDungeonType, g_nStageLevel, g_nStageNum, g_StrDungeonName);
  Clear(g_nCurrentDungeonID, g_nEvolNum, g_nRewardMagicStone, g_nBOSS1UID, g_nBOSS2UID, g_nBOSS3UID);
}

}  // namespace

void INITCONTAINER() {
  Clear(g_pKICON, g_pNaturalList, g_pKHumanICON, g_pLIFELIST, g_pQuest, g_pSecret, g_pKEFFECT,
        g_pKPictureBookList);
  Clear(g_nRealObjNum, g_nRealNaturalNum, g_nRealHumanICONNum, g_nRealLifeNum, g_nRealQuestNum,
        g_nRealSecretNum);
  Clear(g_nHouseNum, g_nBaseSoldierRow, g_nNigrumRow, g_nPetFormID, g_nNigrumDungeonID);

  Clear(g_pKTile, g_pKOBJ, g_nOBJLIMITUID, g_nLastOBJLIMITUID, g_nNaturalLimitUID, g_nLastNaturalLimitUID);
  Clear(g_nLIFELIMITUID, g_nLASTLIFELIMITUID);

  Clear(g_pKHERO, g_nHeroNum, g_pPET, g_nMyPetID, g_nCurrentSelectPetID);
  Clear(g_pKBRAUNI, g_nEngineerNum, g_nSummonBrauinNum, g_nTAVINPOWER);
  // A blank 0 would put the hero at index 0 in every slot.
  g_nSlotHeroID.fill(-1);
}

void BeginLaunch(Host host) {
  g_host = std::move(host);
  INITCONTAINER();
  ResetEconomy();
  ResetProgress();
  ResetFlow();
  ResetSaves();
  // A fixed seed, so the draws of every launch repeat until the dice are seeded again.
  SeedRandom(0);
}

const Host& CurrentHost() { return g_host; }

}  // namespace tavin
