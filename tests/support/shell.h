// Runs a command in the shell and keeps what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tavin {

struct ShellResult {
  int status = 0;  // Not 0 for a command that was killed.
  std::string output;
  std::string errors;
};

ShellResult RunShell(const std::string& command, std::string_view input = "");

// A path as one word of a command.
std::string Quoted(const std::filesystem::path& path);

}  // namespace tavin
