/*
 * Turns a finished draw list back into the work of filling one, so that the filling can be timed
 * alone. Record has to come first: it stores the list itself for Copy and a placed form of its
 * quads for Submit. Both passes refill the same output list, so each clears it before it starts.
 */
#include "bare_quads.h"

#include <benchmark/benchmark.h>

namespace tavin {

void BareQuads::Record(const DrawList& list) {
  m_recorded = list;
  m_placed.clear();
  m_runs.clear();
  const std::span<const Quad> quads = list.Storage();
  for (const Batch& batch : list.Batches()) {
    for (std::size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
      const Quad& quad = quads[i];
      // Corner 0 is the origin, and corners 1 and 3 end the unit square's x and y sides. Corners
      // at (10, 20), (40, 20) and (10, 70) give {30, 0, 0, 50, 10, 20}.
      const Vec2 across = quad[1].position - quad[0].position;
      const Vec2 up = quad[3].position - quad[0].position;
      m_placed.push_back(
          {.texture = batch.texture,
           .pixels = {quad[3].texel.x, quad[3].texel.y, quad[1].texel.x - quad[3].texel.x,
                      quad[1].texel.y - quad[3].texel.y},
           .toScreen = {across.x, across.y, up.x, up.y, quad[0].position.x, quad[0].position.y},
           .tint = quad[0].tint,
           .outline = quad[0].outline});
    }
    // The end is a running total: batches of 3 and 2 quads end at 3 and 5, so Submit needs one
    // index throughout.
    m_runs.push_back({batch.clip, m_placed.size()});
  }
}

void BareQuads::Submit() {
  m_submitted.Clear();
  std::size_t quad = 0;
  for (const Run& run : m_runs) {
    m_submitted.SetClip(run.clip);
    for (; quad < run.end; ++quad) {
      const Placed& placed = m_placed[quad];
      m_submitted.Add(*placed.texture, placed.pixels, {{}, {1, 1}}, placed.toScreen, placed.tint,
                      placed.outline);
    }
  }
  benchmark::DoNotOptimize(m_submitted.Storage().data());
  benchmark::ClobberMemory();
}

void BareQuads::Copy() {
  m_submitted.Clear();
  const std::span<const Quad> quads = m_recorded.Storage();
  for (const Batch& batch : m_recorded.Batches()) {
    m_submitted.SetClip(batch.clip);
    for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      m_submitted.Add(*batch.texture, quads[quad]);
    }
  }
  benchmark::DoNotOptimize(m_submitted.Storage().data());
  benchmark::ClobberMemory();
}

}  // namespace tavin
