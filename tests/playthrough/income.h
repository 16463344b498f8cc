// A rate of earning, by which the bot turns prices into time.
#pragma once

#include <algorithm>

#include "core/economy.h"

namespace tavin::bot {

inline std::int64_t Total(const Resources& amount) { return amount.ether + amount.anu + amount.quark; }
inline Resources Funds() { return {g_llTotalEther, g_llTotalANU, g_llTotalQuark}; }
inline Resources Plus(const Resources& a, const Resources& b) {
  return {a.ether + b.ether, a.anu + b.anu, a.quark + b.quark};
}
inline Resources Less(const Resources& a, const Resources& b) { return Plus(a, b * -1); }

struct Income {
  Resources amount;
  double seconds = 1;

  // The scarcest of the three resources decides. What isn't missing takes no time.
  double SecondsFor(const Resources& missing) const {
    const auto rounds = [](std::int64_t wanted, std::int64_t earned) {
      return static_cast<double>(wanted) / static_cast<double>(std::max<std::int64_t>(earned, 1));
    };
    return seconds * std::max({0.0, rounds(missing.ether, amount.ether), rounds(missing.anu, amount.anu),
                               rounds(missing.quark, amount.quark)});
  }
};

}  // namespace tavin::bot
