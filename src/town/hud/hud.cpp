#include "town/hud/hud.h"

#include "core/sounds.h"
#include "town/planet/planet_side.h"
#include "town/town_files.h"

namespace tavin {

KHUD::KHUD(PlanetSide& side) : Layer("KHUD"), m_side(side) {
  // A town that is only fading out no longer owns the state in memory.
  m_windowClosing = Director::Get().GetNotifications().Observe(kWindowClosing, [this] {
    if (Director::Get().RunningScene() == Parent()) SaveAll();
  });
  ScheduleUpdate();
}

void KHUD::Update() {
  m_counters.Update();
  m_tutorial.Update();
}

void KHUD::ResetSpace() {
  CallBigBtn();
  m_side.ResetPick();
}

void KHUD::LeaveFor(SceneId scene, Transition transition) {
  ResetSpace();
  SaveAll();
  StopSound();
  ReplaceScene(scene, transition);
}

}  // namespace tavin
