// The stages of a dungeon in the message window, and the way from a tap on one of them into the battle.
//
// It lives in the window, so closing the box also calls off an entry that has begun.
#pragma once

#include <vector>

#include "core/records.h"
#include "town/hud/message_window.h"

namespace tavin {

class GuidedTutorial;

class StageList : public Node {
 public:
  // `dungeon` is a Nigrum gate, or an object that holds a field dungeon.
  StageList(MessageWindow& window, const KICon& dungeon, GuidedTutorial& tutorial);

 private:
  void ChooseStage(int stage);
  void DungeonEnterAni(Vec2 at);
  void DungeonEnterAniFinish();

  MessageWindow& m_window;
  const KICon& m_dungeon;
  GuidedTutorial& m_tutorial;
  std::vector<Menu*> m_buttons;
  Sprite* m_pMarker = nullptr;   // On the stage that was chosen.
  Sprite* m_pSparkle = nullptr;  // The entry, played over it.
};

}  // namespace tavin
