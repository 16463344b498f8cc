// The guided tutorial: paint, collect, hire, recruit, build, fight, take a pet, combine, summon and equip.
//
// Each step is a saved flag (core/progress.h). The rest of the town reports what the player has done, and the
// step that this ends arms the next. The guide stands over the lists and the messages too, and says more
// there when the armed step leads through them. He never comes to the back side.
#pragma once

#include "core/messages.h"
#include "town/hud/edit_bar.h"
#include "town/hud/guide.h"
#include "town/hud/resource_bar.h"
#include "town/lists/views.h"

namespace tavin {

class KHUD;

class GuidedTutorial {
 public:
  explicit GuidedTutorial(KHUD& hud);

  // Shows the most pressing of the armed steps.
  void StartTutorial();
  void Update();

  // The edit bar's buttons lead to the page that an armed step needs.
  void BarUnfolded();
  void OpenCatalogue();
  void OpenInventory();
  // A step keeps the player on its page by taking away the tabs to the others, and the close button.
  bool AllowsTab(VIEW_STATE view) const;
  bool AllowsClosing(VIEW_STATE view) const;

  // What the player has done. Each does nothing unless its step is armed.
  void SetPenMoveTutorial();
  void TilePainted();
  void ResourceCollected(ResourceKind kind);
  void BrownieBought();
  void SetOBJTutorial();  // A soldier was recruited, or asked for in vain.
  void ItemPlaced();
  void DungeonMenuAnswered();
  void StageChosen();
  void PetChosen();
  void StacksCombined();
  void SetEquipTutorial();

 private:
  enum class Step { kNone, kPaint, kEquip, kSummon, kPet, kResources, kWorker, kBuild, kDungeon, kCombine };

  bool IsArmed(bool flag) const { return m_onFront && !flag; }
  void Begin(Step step);
  void Finish(bool& flag);

  void SetEquipHeroTutorial();
  void SetSummonTutorial();
  void SetPetTutorial();
  void SetResourceTutorial(float guideScale);
  void SetWorkerTutorial(float guideScale);
  void SetBuildTutorial(std::string_view text);
  void SetEnterDungeonTutorial();
  void SetSyethesisTutorial();

  void ExplainList(VIEW_STATE view);
  void ExplainMessage(GAME_MSG message);
  void PointAt(EditBar::Button button, float degrees);
  void PointAt(ResourceKind kind);

  KHUD& m_hud;
  bool m_onFront;
  Step m_step = Step::kNone;  // The one on show.
  bool m_penExplained = false;
  Guide m_guide;
  VIEW_STATE m_explainedView = VIEW_STATE_NONE;
  GAME_MSG m_explainedMessage = GAME_MSG_NONE;
};

}  // namespace tavin
