// The log: one line a call, on standard error.
#pragma once

#include <string_view>

#include "engine/format.h"

namespace engine {

void LogLine(std::string_view line);

template <typename... Args>
void Log(std::string_view pattern, const Args&... arguments) {
  LogLine(Format(pattern, arguments...));
}

}  // namespace engine
