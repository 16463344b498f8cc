/*
 * Runs a command in a throwaway folder and takes its streams through files there, which are read
 * back before the folder is removed on return.
 */
#include "support/shell.h"

#include <sys/wait.h>

#include <cstdlib>

#include "engine/files.h"
#include "engine/format.h"
#include "support/temp_folder.h"

namespace tavin {

ShellResult RunShell(const std::string& command, std::string_view input) {
  const TempFolder folder;
  const engine::Files files(folder.Path(), folder.Path());
  files.WriteWritable("in", input);
  // The parentheses make the redirections cover a command of several parts.
  const int status =
      std::system(engine::Format("cd %s && (%s) <in >out 2>err", Quoted(folder.Path()), command).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files.ReadAsset("out").value_or(""),
          files.ReadAsset("err").value_or("")};
}

std::string Quoted(const std::filesystem::path& path) {
  std::string word = "'";
  for (const char character : path.string()) {
    // For example, a'b becomes 'a'\''b'.
    word += character == '\'' ? std::string(R"('\'')") : std::string(1, character);
  }
  return word + "'";
}

}  // namespace tavin
