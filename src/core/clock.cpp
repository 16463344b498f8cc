#include "core/clock.h"

#include <ctime>

#include "core/host.h"

namespace tavin {

std::int32_t Common::GetCurrentTime() {
  // Timers take a stamp of 0 for "not running", so the clock skips that one reading every 49 days.
  const std::int32_t now = Wrap(CurrentHost().unixMilliseconds());
  return now != 0 ? now : 1;
}

DateTimeFileRecord Common::LocalTime() {
  const std::time_t seconds = CurrentHost().unixMilliseconds() / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace tavin
