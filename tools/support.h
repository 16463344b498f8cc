// Small things that every stage of the baker needs: errors, files, text and a parallel loop.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavin::bake {

// Stops the bake with a message for whoever wrote the faulty source.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`, and puts `place` in front of the message of any failure.
template <typename Work>
auto Within(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Fail("{}: {}", place, error.what());
  }
}

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

// Every file with this extension in or below `folder`, sorted. A missing folder has none.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

std::string_view Trim(std::string_view text);
// The trimmed pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The pieces between runs of blanks.
std::vector<std::string_view> Words(std::string_view text);
// The number that is the whole of `text`, if it is one.
std::optional<double> ParseNumber(std::string_view text);

// Calls `work` for 0 .. count - 1 on all cores. If any calls fail, fails with all their messages.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tavin::bake
