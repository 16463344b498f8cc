/*
 * Sends taps, drags and two-finger gestures through the director and checks who answers: a menu, a
 * table or the layer beneath. Menu callbacks, table rows and the layer all write to one list, so
 * it shows the order of the answers too. Heights grow upwards: after ReloadData row 0 spans y 350
 * to 450, and each later row lies 100 lower.
 */
#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "stage.h"

namespace engine {
namespace {

class Touching : public Stage {
 protected:
  // Three and a half rows of 100 show between y 100 and 450. Each row has a button at its left end.
  TableView* AddTable() {
    const auto fill = [this](Node& cell, int row) {
      cell.Add<Menu>({.at = {50, 50}}, "a1.png", [this, row] {
        // The reload comes while this callback is still running, and `row` is read after it, so
        // the callback has to outlive the cell it was made for.
        m_table->ReloadInPlace();
        heard.push_back(Format("button %d", row));
      });
    };
    m_table = layer->Add<TableView>(
        {.at = {0, 100}}, Size{400, 350},
        TableSource{.cellSize = {400, 100},
                    .cellCount = [] { return 20; },
                    .fillCell = fill,
                    .cellTouched = [this](int row) { heard.push_back(Format("row %d", row)); }});
    m_table->ReloadData();
    return m_table;
  }

 private:
  TableView* m_table = nullptr;
};

TEST_F(Touching, TheTopMenuKeepsItsTouchAndFiresOnlyOnALiftInside) {
  layer->Add<Menu>({.at = {100, 100}}, "a1.png", Note("under"));
  Menu* top = layer->Add<Menu>({.at = {100, 100}}, "a1.png", "a2.png", Note("top"));
  Down({100, 100});
  EXPECT_EQ(top->CurrentFrame().name, "a2.png");
  Move({300, 100});
  EXPECT_EQ(top->CurrentFrame().name, "a1.png");
  Up({300, 100});
  EXPECT_THAT(Heard(), IsEmpty());

  Tap({140, 120});
  // Disabled, the top menu lets the same tap through to the menu under it.
  top->SetEnabled(false);
  Tap({140, 120});
  EXPECT_THAT(Heard(), ElementsAre("top", "under"));
}

TEST_F(Touching, AMenuUnderAHiddenParentOrAGestureGoesToTheLayer) {
  Node* parent = layer->Add<Node>({.visible = false});
  parent->Add<Menu>({.at = {100, 100}}, "a1.png", Note("menu"));
  Tap({100, 100});
  EXPECT_THAT(Heard(), ElementsAre("began 1", "ended 1"));

  // With the parent shown, the second finger is all that keeps the menu from answering.
  parent->Show();
  const std::array<Touch, 2> fingers{{{0, {100, 100}}, {1, {120, 100}}}};
  director.TouchesBegan(fingers);
  director.TouchesEnded(fingers);
  EXPECT_THAT(Heard(), ElementsAre("began 2", "ended 2"));
}

TEST_F(Touching, GoingToTheBackgroundLiftsFingersWithoutFiringAMenu) {
  layer->Add<Menu>({.at = {100, 100}}, "a1.png", Note("menu"));
  Down({100, 100});
  // The menu holds finger 0, so this landing is the only one the layer hears. The test itself
  // never lifts finger 1.
  director.TouchesBegan({{{1, {500, 500}}}});
  director.StopAnimation();
  director.StartAnimation();
  Up({100, 100});
  EXPECT_THAT(Heard(), ElementsAre("began 1", "ended 1"));
}

TEST_F(Touching, ATableReportsTheCellBeforeTheLayerHearsTheLift) {
  AddTable();
  Tap({300, 300});
  EXPECT_THAT(Heard(), ElementsAre("began 1", "row 1", "ended 1"));
}

TEST_F(Touching, ATableDragsCoastsAndStopsAtItsEnds) {
  TableView* table = AddTable();
  // Twenty rows of 100 in a window of 350: -1650 shows the first row at the top, 0 the last row at
  // the bottom.
  EXPECT_EQ(table->ContentOffset().y, 350 - 2000);
  Down({300, 150});
  for (int y = 200; y <= 400; y += 50) {
    Move({300, y});
    Steps(1);
  }
  Up({300, 400});
  EXPECT_EQ(table->ContentOffset().y, 350 - 2000 + 250);
  EXPECT_THAT(Heard(), ElementsAre("began 1", "ended 1"));
  // The drag ended at -1400, so passing -1000 is the work of coasting alone.
  Steps(300);
  EXPECT_GT(table->ContentOffset().y, -1000);
  // A window of 350 can touch five rows at most, as 25 + 300 + 25, with one button in each.
  EXPECT_LE(director.Compose().scene.QuadCount(), 5);

  table->SetContentOffset({0, 999});
  EXPECT_EQ(table->ContentOffset().y, 0);
  table->ReloadData();
  EXPECT_EQ(table->ContentOffset().y, 350 - 2000);
}

TEST_F(Touching, AButtonInACellMayReloadItsTableButTakesNoTouchOutsideIt) {
  AddTable();
  // Row 3 spans y 50 to 150, so the table's lower edge at 100 cuts through its button.
  Tap({50, 110});
  EXPECT_THAT(Heard(), ElementsAre("button 3"));
  Tap({50, 90});
  EXPECT_THAT(Heard(), ElementsAre("began 1", "ended 1"));
}

TEST_F(Touching, ADragThatStartsOnAButtonInACellScrollsTheTableAndAWobbleStillTaps) {
  TableView* table = AddTable();
  Down({50, 200});
  Move({55, 206});
  Up({55, 206});
  EXPECT_THAT(Heard(), ElementsAre("button 2"));

  Down({50, 200});
  for (int y = 250; y <= 400; y += 50) {
    Move({50, y});
    Steps(1);
  }
  Up({50, 400});
  // The whole 200 counts from where the finger landed, including the stretch that turned the press
  // into a drag.
  EXPECT_EQ(table->ContentOffset().y, 350 - 2000 + 200);
  EXPECT_THAT(Heard(), IsEmpty());
}

// The lists take any change of place for a scroll, and then ignore the tap that is under way.
TEST_F(Touching, AReloadLeavesATableExactlyWhereItStands) {
  TableView* table = AddTable();
  table->SetContentOffset({0, -0.1f});
  table->ReloadInPlace();
  EXPECT_EQ(table->ContentOffset().y, -0.1f);
}

TEST_F(Touching, AButtonThatIsRebuiltUnderTheFingerDoesNotFire) {
  TableView* table = AddTable();
  // This is the button of row 0. The lift falls on its replacement, which never had the press.
  Down({50, 400});
  table->ReloadInPlace();
  Steps(1);
  Up({50, 400});
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace engine
