/*
 * Runs one scene at a time, together with the scene it replaces while a transition lasts. Step
 * advances the transition's count and the new scene, and Compose turns that same count into a
 * blend of the two. Input reaches the scene only through TakesInput. A replaced scene is frozen at
 * once, then waits in m_outgoing while it may be drawn, or in m_retired until a Step ends.
 */
#include "engine/director.h"

#include <cassert>

namespace engine {
namespace {

Director* g_pDirector = nullptr;

}  // namespace

Director::Director(const Platform& platform)
    : m_files(platform.assetDir, platform.writableDir),
      m_assets(m_files),
      m_fonts(platform.fonts),
      m_audio(platform.audio) {
  assert(!g_pDirector);
  g_pDirector = this;
}

Director::~Director() {
  // Scenes go first, while they can still reach the services.
  m_retired.clear();
  m_outgoing.reset();
  m_scene.reset();
  g_pDirector = nullptr;
}

Director& Director::Get() { return *g_pDirector; }

void Director::SetDesignWidth(float width) {
  // A frame of 1920 by 1080 with a width of 960 gives a height of 540.
  m_winSize = {width, m_frameSize.height * width / m_frameSize.width};
}

void Director::ReplaceScene(std::unique_ptr<Scene> scene, Transition transition) {
  if (m_outgoing) m_retired.push_back(std::move(m_outgoing));
  if (m_scene) {
    m_scene->Freeze();
    if (transition.kind == Transition::Kind::kNone) {
      m_retired.push_back(std::move(m_scene));
    } else {
      m_outgoing = std::move(m_scene);
    }
  }
  m_scene = std::move(scene);
  m_transition = transition;
  m_transitionSteps = 0;
}

void Director::Step() {
  if (!m_animating || m_ended || !m_scene) return;
  // Half a second is 30 steps: the 30th drops the old scene, and input is taken from then on.
  if (m_outgoing && static_cast<float>(++m_transitionSteps) >= m_transition.seconds * kStepsPerSecond) {
    m_outgoing.reset();
  }
  m_scene->Step(1.0f / kStepsPerSecond);
  // Last, because the scene's own step may call ReplaceScene, which puts the scene still running
  // here.
  m_retired.clear();
}

void Director::StopAnimation() {
  // The lifts of these fingers would never be heard.
  if (TakesInput()) m_scene->CancelTouches();
  m_animating = false;
}

void Director::End() {
  m_ended = true;
  if (m_scene) m_scene->Freeze();
}

bool Director::TakesInput() const { return m_animating && !m_ended && m_scene && !InTransition(); }

void Director::TouchesBegan(Touches touches) {
  if (TakesInput()) m_scene->TouchesBegan(touches);
}

void Director::TouchesMoved(Touches touches) {
  if (TakesInput()) m_scene->TouchesMoved(touches);
}

void Director::TouchesEnded(Touches touches) {
  if (TakesInput()) m_scene->TouchesEnded(touches);
}

void Director::BackKeyPressed() {
  if (TakesInput()) m_scene->BackKeyPressed();
}

bool Director::ScrollAt(Vec2 point, float distance) {
  return TakesInput() && m_scene->ScrollAt(point, distance);
}

const Picture& Director::Compose() {
  m_picture.winSize = m_winSize;
  m_picture.textures = m_assets.Textures();
  m_picture.scene.Clear();
  m_picture.veil.Clear();
  m_picture.veilOpacity = 0;

  const Scene* shown = m_scene.get();
  if (m_outgoing) {
    const float progress = static_cast<float>(m_transitionSteps) / (m_transition.seconds * kStepsPerSecond);
    if (m_transition.kind == Transition::Kind::kCrossFade) {
      m_outgoing->DrawInto(m_picture.veil);
      m_picture.veilOpacity = 1 - progress;
    } else {
      if (progress < 0.5f) shown = m_outgoing.get();
      // The veil stays empty, so it is plain black: opacity 0.5 over the old scene at progress
      // 0.25, 1 at the swap, 0.5 over the new one at 0.75.
      m_picture.veilOpacity = 1 - std::abs(2 * progress - 1);
    }
  }
  if (shown) shown->DrawInto(m_picture.scene);
  return m_picture;
}

}  // namespace engine
