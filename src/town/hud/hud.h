// The layer above a planet side. It owns the counters, the buttons, the message box, the hero panel and the
// guided tutorial, and is the way out of the town.
#pragma once

#include "core/engine.h"
#include "core/scenes.h"
#include "town/hud/edit_bar.h"
#include "town/hud/hero_panel.h"
#include "town/hud/message_box.h"
#include "town/hud/resource_bar.h"
#include "town/hud/tutorial.h"

namespace tavin {

class PlanetSide;

class KHUD : public Layer {
 public:
  explicit KHUD(PlanetSide& side);

  PlanetSide& Planet() { return m_side; }
  ResourceBar& Counters() { return m_counters; }
  EditBar& Bar() { return m_bar; }
  HeroPanel& Heroes() { return m_heroes; }
  MessageBox& Messages() { return m_messages; }
  GuidedTutorial& GetTutorial() { return m_tutorial; }

  void ShowDialogueBox(GAME_MSG message) { m_messages.ShowDialogueBox(message); }

  // Clicks, and takes whatever the player holds out of their hand.
  void ResetSpace();
  // Saves, falls silent and changes the scene.
  void LeaveFor(SceneId scene, Transition transition = {});

 private:
  void Update() override;

  PlanetSide& m_side;
  ResourceBar m_counters{*this};
  EditBar m_bar{*this};
  HeroPanel m_heroes{*this};
  MessageBox m_messages{*this};
  GuidedTutorial m_tutorial{*this};
  Notifications::Subscription m_windowClosing;
};

}  // namespace tavin
