#include "engine/format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace engine {

std::string FormatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  // Kept between calls so that its memory is too.
  thread_local fmt::dynamic_format_arg_store<fmt::printf_context> store;
  store.clear();
  for (const FormatArgument& argument : arguments) {
    std::visit([](auto value) { store.push_back(value); }, argument.value);
  }
  return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
}

}  // namespace engine
