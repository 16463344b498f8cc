// The layer that shows one side of the planet. It owns what stands and moves there and the list window, and
// hands each touch to the part that it concerns.
#pragma once

#include "core/engine.h"
#include "core/flow.h"
#include "town/lists/list_window.h"
#include "town/planet/camera.h"
#include "town/planet/ground.h"
#include "town/planet/hand.h"
#include "town/planet/locks.h"
#include "town/planet/pen.h"
#include "town/planet/scenery.h"

namespace tavin {

class KHUD;

class PlanetSide : public Layer {
 public:
  explicit PlanetSide(Side side);
  // Links the HUD and starts play.
  void SetHudLayer(KHUD& hud);

  Side Which() const { return m_side; }
  KHUD& Hud() { return *m_pHUD; }
  Scenery& GetScenery() { return m_scenery; }
  Ground& GetGround() { return m_ground; }
  Locks& GetLocks() { return m_locks; }
  Camera& GetCamera() { return m_camera; }
  Pen& GetPen() { return m_pen; }
  Hand& GetHand() { return m_hand; }
  ListWindow& Lists() { return m_lists; }

  // Puts the pen away and the stack in hand back on its tile.
  void ResetPick();
  // Closes the list window and the message box, and brings the HUD's buttons back.
  void CloseAll();
  // After a stack of that id was placed, combined or sold: pays and announces what this completed, empties
  // the hand, and saves quests, secrets and resources.
  void CheckAchievements(int uid);

  // Whether a finger may pan, pinch or carry anything over the planet. The lists and the HUD's buttons that
  // open them take it away, and the ways back to play give it again; meanwhile every move only brings the
  // camera home.
  void AllowMapInteraction(bool allowed) { m_bIsZoom = allowed; }

  void TouchesBegan(Touches touches) override;
  void TouchesMoved(Touches touches) override;
  void TouchesEnded(Touches touches) override;
  void BackKeyPressed() override;

 private:
  void Update() override;

  // The start of play, on either side.
  void StartMainStage();
  bool RewardLevelAchievement();

  void MoveOneFinger(Vec2 finger);
  void MoveTwoFingers(Touches touches);

  Side m_side;
  KHUD* m_pHUD = nullptr;
  int m_nTouchCount = 0;
  bool m_bIsZoom = false;  // Off until play begins.

  // In the order in which their pictures join the layer: of two at one depth, the later lies in front.
  Scenery m_scenery{*this, m_side};
  Locks m_locks{*this};
  Camera m_camera{*this};
  Pen m_pen{*this};
  Hand m_hand{*this};
  ListWindow m_lists{*this};
  Ground m_ground{*this, m_side};
};

}  // namespace tavin
