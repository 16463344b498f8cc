// VornKaizer with his speech window, his pointing cursor and his rows of hint pictures. He shows what he is
// told to; GuidedTutorial decides when.
//
// Each stands at its own depth over the HUD: he at 74, his window at 198, his words at 199, the cursor and
// most hints at 200, the cards of the equip step at 72 under the hero window's parts. The cards of the summon
// step lie on the planet at 200, and move and zoom with it.
#pragma once

#include <string_view>

#include "core/engine.h"

namespace tavin {

// Where the guide stands and where his words and their window appear. The window always stands in the middle
// of the screen; the words are set to one side of its middle, away from the guide.
struct Stance {
  float inset = 1;       // In his own widths from the left edge; negative from the right edge.
  float scale = 0;       // 0 keeps the scale he has.
  float textShift = 0;   // From the middle, as a fraction of the stage's width.
  float textRise = 2;    // In cursor heights.
  float windowRise = 2;  // In cursor heights.
  float floor = 0;       // What the words and the window rise from, as a fraction of the stage's height.
  // He stands at H/2 - H/8, or with this at H/2 less half his height.
  bool byHisHeight = false;
};

// The rows for a list leave out the cards that opening it takes away.
enum class Hints {
  kPen,
  kBrownie,
  kBrownieList,
  kBuild,
  kDungeon,
  kPet,
  kPetPage,
  kCombine,
  kSummon,
  kEquip
};

class Guide {
 public:
  Guide(Node& hud, Node& planet);

  void Say(std::string_view text, const Stance& stance);
  void ShowHints(Hints hints);
  void ClearHints();

  // To a point on the screen. At 0 degrees the cursor points up.
  void Point(Vec2 at, float degrees);
  // The same, without showing it.
  void MoveCursor(Vec2 at, float degrees);
  void HideCursor();
  float CursorRotation() const { return m_pTutorialCursor->Rotation(); }
  static Size CursorSize();

  // Takes everything away.
  void Clear();

 private:
  Sprite* m_pVornKaizerSprite;
  Sprite* m_pTutorialDlgSprite;
  Label* m_pTutorialTTF;
  Sprite* m_pTutorialCursor;
  Node* m_pHints;
  Node* m_pHintsUnderPanel;
  Node* m_pHintsOnPlanet;
};

}  // namespace tavin
