// A running scene whose one layer notes what it hears, and an atlas of three frames, each 100 by 50.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/format.h"
#include "engine/layer.h"
#include "support/bare_engine.h"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

// Moves are not noted, since TouchesMoved is not overridden. The number in a note is the count of
// touches in that one call, so two fingers landing together give "began 2", not two notes.
class ListeningLayer : public Layer {
 public:
  explicit ListeningLayer(std::vector<std::string>& heard) : Layer("Listening"), m_heard(heard) {}

  void TouchesBegan(Touches touches) override { m_heard.push_back(Format("began %d", touches.size())); }
  void TouchesEnded(Touches touches) override { m_heard.push_back(Format("ended %d", touches.size())); }
  void BackKeyPressed() override { m_heard.push_back("back"); }

 private:
  std::vector<std::string>& m_heard;
};

class Stage : public testing::Test {
 protected:
  Stage() {
    PutAtlas("first", {"a1.png", "a2.png", "a3.png"});
    LoadAtlas("first.plist");
    layer = Enter();
  }

  // Baked at twice the design size.
  void PutAtlas(const std::string& name, const std::vector<std::string>& frames) {
    // The one name ties both files together: "first" gives first.plist, which points at first.png.
    std::string list =
        "<plist><dict><key>texture</key><string>" + name + ".png</string><key>frames</key><dict>";
    for (const std::string& frame : frames) {
      list += "<key>" + frame +
              "</key><dict><key>width</key><integer>200</integer><key>height</key><integer>100</integer>"
              "<key>designWidth</key><real>100</real><key>designHeight</key><real>50</real></dict>";
    }
    machine.Put(name + ".plist", list + "</dict></dict></plist>");
  }

  // The pointer stays good after the move, because moving a unique_ptr leaves the scene where it
  // is. The member `layer` is not updated, so a test that enters a second scene must keep the
  // result itself.
  Layer* Enter(Transition transition = {}) {
    auto scene = std::make_unique<Scene>();
    Layer* entered = scene->Add<ListeningLayer>({}, heard);
    director.ReplaceScene(std::move(scene), transition);
    return entered;
  }

  void Steps(int count) {
    while (count-- > 0) director.Step();
  }
  // These helpers all speak for finger 0. A second finger needs its own id and a direct call to
  // the director.
  void Down(Vec2 at) { director.TouchesBegan({{{0, at}}}); }
  void Move(Vec2 at) { director.TouchesMoved({{{0, at}}}); }
  void Up(Vec2 at) { director.TouchesEnded({{{0, at}}}); }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }
  std::function<void()> Note(std::string text) {
    return [this, text] { heard.push_back(text); };
  }
  // Hands over the notes and leaves the list empty, so each expectation covers only what came
  // since the last one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // Layers and callbacks write here by reference, so it stands before `machine` and is destroyed
  // after it.
  std::vector<std::string> heard;
  BareEngine machine;
  Director& director = Director::Get();
  Layer* layer = nullptr;
};

}  // namespace engine
