// Playing as a player who is not root: root reads and writes whatever the permission bits say, so as root the
// tests play as nobody, in a save folder given to nobody. Either a part of a test does (AsPlayer) or
// tavin-drive in a process of its own (GameProcess).
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace tavin {

// Who plays when the tests run as root.
inline std::optional<passwd> Unprivileged() {
  if (geteuid() != 0) return std::nullopt;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) throw std::runtime_error("running as root, and there is no user nobody to play as");
  return *nobody;
}

// The folder, and all in it, as the player's own.
inline void HandOver(const std::filesystem::path& folder, const passwd& player) {
  const auto give = [&](const std::filesystem::path& path) {
    if (lchown(path.c_str(), player.pw_uid, player.pw_gid) != 0)
      throw std::system_error(errno, std::generic_category(), path.string());
  };
  give(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) give(entry.path());
}

// For good, in this process.
inline bool BecomePlayer(const passwd& player) {
  return setgroups(0, nullptr) == 0 && setgid(player.pw_gid) == 0 && setuid(player.pw_uid) == 0;
}

// Runs a part of a test as the player, in a process of its own when that takes giving up root; what fails
// there fails the test.
inline void AsPlayer(const std::filesystem::path& saves, const std::function<void()>& body) {
  const std::optional<passwd> player = Unprivileged();
  if (!player) return body();
  HandOver(saves, *player);
  std::fflush(nullptr);
  const pid_t id = fork();
  if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id == 0) {
    if (!BecomePlayer(*player)) _exit(EXIT_FAILURE);
    try {
      body();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(id, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "as nobody: " << status;
}

// tavin-drive, playing a script.
class GameProcess {
 public:
  // `restrict` runs in the new process, before it gives up root and starts the game. The answers and the log
  // go to `output` when it is given.
  GameProcess(const std::filesystem::path& saves, const std::filesystem::path& script,
              const std::function<void()>& restrict = {}, const std::filesystem::path& output = "/dev/null") {
    const std::optional<passwd> player = Unprivileged();
    if (player) HandOver(saves, *player);
    m_id = fork();
    if (m_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_id > 0) return;
    dup2(open(script.c_str(), O_RDONLY), STDIN_FILENO);
    const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(log, stream);
    if (restrict) restrict();
    if (player && !BecomePlayer(*player)) _exit(EXIT_FAILURE);
    execl(TAVIN_DRIVE, TAVIN_DRIVE, "--save-dir", saves.c_str(), "--assets", TAVIN_ASSET_DIR, nullptr);
    _exit(EXIT_FAILURE);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() { Kill(); }

  // False when it has ended instead.
  bool WaitUntilFrozen() { return !Wait(WUNTRACED); }
  void Thaw() { Signal(SIGCONT); }
  void Kill() {
    if (Signal(SIGKILL)) Wait();
  }
  // Once it has ended, its status.
  std::optional<int> Wait(int options = 0) {
    int status = 0;
    if (!m_status && waitpid(m_id, &status, options) == m_id && !WIFSTOPPED(status)) m_status = status;
    return m_status;
  }

 private:
  bool Signal(int signal) { return !m_status && kill(m_id, signal) == 0; }

  pid_t m_id = -1;
  std::optional<int> m_status;
};

}  // namespace tavin
