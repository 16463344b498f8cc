// The ending: Rizezi wakes, she and Tavin talk, and the whole planet parades beneath them.
//
// It runs on g_nGameState, from GAME_STATE_ENDING_START to GAME_STATE_ENDING_PARADE, and saves nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "core/engine.h"
#include "core/flow.h"

namespace tavin {

class Flyer;
class WakingStatue;

class Ending : public Layer {
 public:
  Ending();
  ~Ending() override;

 private:
  void InitSky();
  void InitDialogue();
  void InitButtons();

  void Update() override;
  void OpenEyesFinish();
  void Say(GAME_STATE talk);
  void NextTapped();
  void BeginParade();
  void HomeButtonClick();

  const std::int32_t m_nStartTime;
  std::unique_ptr<WakingStatue> m_pStatue;
  Flyer* m_pRizezi = nullptr;
  Flyer* m_pTavin = nullptr;
  Sprite* m_pDialogue = nullptr;  // The window under the line.
  Label* m_pLine = nullptr;
  Menu* m_pNext = nullptr;
  Menu* m_pHome = nullptr;
};

}  // namespace tavin
