/*
 * Runs actions on the nodes of a stage for a counted number of steps, then checks where the nodes
 * stand, what they show and which notes the callbacks left in `heard`. The expected numbers rest
 * on sixty steps to the second, so 0.1 seconds is six steps. Other tests settle what a callback
 * may do to the tasks and nodes being stepped, and when actions halt: at a change of scene and
 * while animation is stopped.
 */
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/progress_timer.h"
#include "stage.h"

namespace engine {
namespace {

using Actions = Stage;

TEST_F(Actions, AMoveTakesItsTimeAndEndsExactlyOnItsTarget) {
  Node* node = layer->Add<Node>({.at = {1833.7, 0.3}});
  node->Run(Sequence(MoveTo(0.1f, {0, 540.1}), Call(Note("arrived"))));
  Steps(5);
  EXPECT_THAT(heard, IsEmpty());
  Steps(1);
  EXPECT_THAT(heard, ElementsAre("arrived"));
  // Compared exactly: the last step has to set the target as given, since adding up rounded shares
  // of the way could miss it.
  EXPECT_EQ(node->Position(), Vec2(0, 540.1));
}

TEST_F(Actions, MovesAddUp) {
  Node* node = layer->Add<Node>({});
  node->Run(MoveTo(0.5f, {100, 0}));
  node->Run(BezierBy(1, {0, 400}, {0, 400}, {0, 60}));
  Steps(30);
  // Halfway along the curve both control points weigh 3/8 and the end 1/8: 2 * 0.375 * 400 + 0.125
  // * 60 = 307.5. The straight move adds nothing to y.
  EXPECT_NEAR(node->Position().y, 307.5, 0.01);
  Steps(30);
  EXPECT_NEAR(Distance(node->Position(), {100, 60}), 0, 0.01);
}

TEST_F(Actions, RotationGoesTheShortWayAndRepeatsWithoutDrift) {
  Node* node = layer->Add<Node>({.rotation = 350});
  node->Run(RepeatForever(Sequence(RotateTo(0.5f, 10), RotateTo(0.5f, -10))));
  Steps(15);
  EXPECT_NEAR(node->Rotation(), 0, 0.01);
  // From 350 to 10 is 20 degrees through 0, not 340 back. By now 630 steps have run: ten rounds of
  // 60 and the first turn of the eleventh, which ends at 10.
  Steps(15 + 600);
  EXPECT_NEAR(node->Rotation(), 10, 0.01);
}

// A repeat of two turns is made as one small block, which must turn its node as the general repeat of the
// sequence does, to the bit, whatever the turns and wherever the node starts.
TEST_F(Actions, ARepeatOfTwoTurnsTurnsExactlyAsTheGeneralRepeatDoes) {
  struct Turns {
    float from, firstSeconds, first, secondSeconds, second;
  };
  // The third case has a turn that takes no time, and the fourth one shorter than a step, so a
  // single step has to cross from one turn into the next.
  for (const Turns& turns : {Turns{0, 0.5f, -2.5f, 0.5f, 2.5f}, Turns{350, 0.5f, 10, 0.5f, -10},
                             Turns{-47.3f, 0.3f, 170, 0, -170}, Turns{12, 0.01f, 1.5f, 0.7f, -400}}) {
    const auto turnsOf = [&] {
      return Sequence(RotateTo(turns.firstSeconds, turns.first), RotateTo(turns.secondSeconds, turns.second));
    };
    // Without this the test could end up comparing the general repeat with itself.
    static_assert(std::is_same_v<decltype(RepeatForever(turnsOf())), detail::Swing>);
    Node* swinging = layer->Add<Node>({.rotation = turns.from});
    Node* general = layer->Add<Node>({.rotation = turns.from});
    swinging->Run(RepeatForever(turnsOf()));
    general->Run(detail::ForeverOf<decltype(turnsOf())>(turnsOf()));
    for (int step = 0; step < 2000; ++step) {
      Steps(1);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(swinging->Rotation()),
                std::bit_cast<std::uint32_t>(general->Rotation()))
          << "from " << turns.from << ", step " << step;
    }
    swinging->StopAllActions();
    general->StopAllActions();
    Steps(1);
    EXPECT_FALSE(swinging->HasTasks());
    EXPECT_EQ(swinging->Rotation(), general->Rotation());
  }
}

TEST_F(Actions, ASpawnLastsAsLongAsItsLongestAndAnAnimationSkipsMissingFrames) {
  Sprite* sprite = layer->Add<Sprite>({}, "a3.png");
  sprite->Run(Sequence(Spawn(ScaleTo(0.1f, 2), Animate(NumberedFrames("a", 4), 0.1f)), Call(Note("over"))));
  EXPECT_EQ(sprite->CurrentFrame().name, "a1.png");
  // Four frames of 0.1 seconds make 24 steps. The missing fourth still takes its time, during
  // which the third stays up; the scaling was over after six steps.
  Steps(23);
  EXPECT_EQ(sprite->Scale(), 2);
  EXPECT_EQ(sprite->CurrentFrame().name, "a3.png");
  EXPECT_THAT(heard, IsEmpty());
  Steps(1);
  EXPECT_THAT(heard, ElementsAre("over"));
  EXPECT_THAT(director.GetAssets().TakeMissing(), ElementsAre("a4.png"));
}

TEST_F(Actions, ACallbackMayStopItsOwnSequenceAndStartAnother) {
  Node* node = layer->Add<Node>({});
  node->ScheduleOnce(0.05f, Note("scheduled"));
  node->Run(Sequence(Call([&] {
                       // Enough new tasks to move the node's list of them while this one runs.
                       for (int i = 0; i < 64; ++i) node->Run(Delay(1));
                       // Ends the delays and this sequence, but not what ScheduleOnce planned,
                       // which falls due at the third step.
                       node->StopAllActions();
                       node->Run(Call(Note("next frame")));
                     }),
                     Call(Note("never"))));
  Steps(1);
  EXPECT_THAT(heard, IsEmpty());
  Steps(5);
  EXPECT_THAT(heard, ElementsAre("next frame", "scheduled"));
}

// Also on a node that is stepped later in the same step, and on one that it makes busy.
TEST_F(Actions, WhatACallbackStartsOnOtherNodesWaitsForTheNextStep) {
  Node* first = layer->Add<Node>({});
  Node* later = layer->Add<Node>({});
  Node* idle = layer->Add<Node>({});
  first->Run(Call([&] {
    later->Run(Call(Note("later")));
    idle->Run(Call(Note("idle")));
  }));
  later->Run(Delay(1));
  Steps(1);
  EXPECT_THAT(heard, IsEmpty());
  Steps(1);
  EXPECT_THAT(heard, ElementsAre("later", "idle"));
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNode) {
  Node* parent = layer->Add<Node>({});
  Node* first = parent->Add<Node>({});
  first->Run(Sequence(Call([&] { first->RemoveFromParent(); }), Call(Note("never"))));
  parent->Add<Node>({})->Run(Call([&] { parent->RemoveAllChildren(); }));
  // Not heard, because the sibling before it empties the parent earlier in the same step.
  parent->Add<Node>({})->Run(Call(Note("never")));
  Steps(2);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Actions, AReplacedSceneStopsAtOnceAndNothingTakesInputDuringATransition) {
  layer->Add<Sprite>({}, "a1.png");
  layer->Run(Sequence(Call([&] {
                        Enter({Transition::Kind::kFade, 1})->Run(Call(Note("new scene runs")));
                      }),
                      Call(Note("never"))));
  layer->Run(Call(Note("never")));
  // The first step enters the new scene and the other 15 are a quarter of the one-second fade. The
  // veil closes during the first half of it, so it is half opaque and the old scene's sprite is
  // still the one drawn.
  Steps(16);
  Tap({5, 5});
  director.BackKeyPressed();
  EXPECT_THAT(Heard(), ElementsAre("new scene runs"));
  EXPECT_EQ(director.Compose().scene.QuadCount(), 1);
  EXPECT_FLOAT_EQ(director.Compose().veilOpacity, 0.5f);

  Steps(45);
  director.BackKeyPressed();
  EXPECT_THAT(Heard(), ElementsAre("back"));
  EXPECT_THAT(director.Compose().scene.Drawn(), IsEmpty());
}

TEST_F(Actions, NothingRunsInTheBackground) {
  auto* timer = layer->Add<ProgressTimer>({}, "a1.png", ProgressTimer::Shape::kRadial);
  timer->Run(ProgressTo(1, 100));
  Steps(30);
  director.StopAnimation();
  Steps(30);
  EXPECT_NEAR(timer->Percent(), 50, 0.01);
  director.StartAnimation();
  Steps(30);
  // The 30 steps before the pause and the 30 after it make up the full second; those in between
  // count for nothing.
  EXPECT_EQ(timer->Percent(), 100);
}

}  // namespace
}  // namespace engine
