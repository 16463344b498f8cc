// How heroes and summoned brownies are rated.
#pragma once

#include <string>
#include <string_view>

#include "core/human.h"

namespace tavin {

enum class Rank { kS, kA, kB, kC };

struct Rating {
  Rank rank = Rank::kC;
  std::string_view sign = {};  // "+", "-" or nothing.
};

// By the hero's type and class number.
Rating HeroRating(HUMAN_TYPE type, int classNo);

// The picture of a rank in one family of frames: RankFrame("frame_%s.png", Rank::kS) is "frame_s.png".
std::string RankFrame(std::string_view pattern, Rank rank);

}  // namespace tavin
