// The game's one clock. Timers are polled: each keeps a stamp and asks how long ago it was.
#pragma once

#include <cstdint>

#include "core/records.h"

namespace tavin {

class Common {
 public:
  // Wall-clock milliseconds folded into 32 bits, so only differences mean anything. Never add or subtract
  // stamps directly: the two functions below do it with the wrap.
  static std::int32_t GetCurrentTime();
  static std::int32_t Since(std::int32_t stamp) { return Wrap(std::int64_t{GetCurrentTime()} - stamp); }
  static std::int32_t After(std::int32_t stamp, int milliseconds) {
    return Wrap(std::int64_t{stamp} + milliseconds);
  }

  static DateTimeFileRecord LocalTime();

 private:
  static std::int32_t Wrap(std::int64_t milliseconds) { return static_cast<std::int32_t>(milliseconds); }
};

}  // namespace tavin
