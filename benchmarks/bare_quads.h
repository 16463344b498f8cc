// What any engine does at the least to hand a picture to a renderer, for comparing a frame's CPU part with.
//
// The picture's quads are recorded, each as its texture, its pixels, its tint and the transform that places
// it; a submission hands them to a draw list one by one, through the entry that places pixels on the screen,
// as an engine that kept nothing from one frame to the next would. A copy of the finished quads, which is all
// that an engine that kept everything would do, is timed too: it is the floor.
#pragma once

#include <vector>

#include "core/engine.h"

namespace tavin {

class BareQuads {
 public:
  // Keeps what `list` holds, for the next submissions.
  void Record(const DrawList& list);
  // Each quad placed and added to a list of its own.
  void Submit();
  // The finished quads copied into a list of their own, in runs of one texture and clip.
  void Copy();

  std::size_t QuadCount() const { return m_recorded.QuadCount(); }

 private:
  struct Placed {
    const Texture* texture;
    PixelRect pixels;
    Transform toScreen;  // Of a unit square.
    Color tint;
    Color outline;
  };
  struct Run {
    std::optional<Rect> clip;
    std::size_t end;
  };

  DrawList m_recorded;
  std::vector<Placed> m_placed;
  std::vector<Run> m_runs;
  DrawList m_submitted;
};

}  // namespace tavin
