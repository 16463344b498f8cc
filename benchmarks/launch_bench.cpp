// From exec to the loading screen's first picture: the process, the tables, the GL context, the shaders and
// the first textures. The driver shows the picture by writing it to a file, so the time that a later picture
// takes to write is measured too.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

extern char** environ;

namespace tavin {
namespace {

using Clock = std::chrono::steady_clock;

// tavin-drive in a process of its own, on a new game.
class DriveProcess {
 public:
  explicit DriveProcess(const std::filesystem::path& saves) {
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, toGame[1]);
    posix_spawn_file_actions_addclose(&actions, fromGame[0]);
    const std::string program = TAVIN_BINARY_DIR "/tavin-drive";
    const std::string saveDir = saves.string();
    const char* argv[] = {program.c_str(), "--save-dir", saveDir.c_str(), nullptr};
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      throw std::runtime_error("can't start " + program);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(toGame[0]);
    close(fromGame[1]);
    m_in = fdopen(toGame[1], "w");
    m_out = fdopen(fromGame[0], "r");
  }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;
  ~DriveProcess() {
    std::fclose(m_in);  // The end of its input ends it.
    std::fclose(m_out);
    waitpid(m_pid, nullptr, 0);
  }

  // One command and its answer.
  std::string Ask(const std::string& command) {
    std::fputs((command + "\n").c_str(), m_in);
    std::fflush(m_in);
    std::string answer;
    for (int character; (character = std::fgetc(m_out)) != EOF && character != '\n';) answer += character;
    if (answer.find(R"("ok":true)") == std::string::npos) throw std::runtime_error(command + ": " + answer);
    return answer;
  }

 private:
  pid_t m_pid = 0;
  std::FILE* m_in = nullptr;
  std::FILE* m_out = nullptr;
};

void LaunchToFirstPicture(benchmark::State& state) {
  std::vector<double> launches, shots;
  for (auto _ : state) {
    const TempFolder saves, pictures;
    const auto start = Clock::now();
    DriveProcess game(saves.Path());
    game.Ask("shot " + (pictures.Path() / "first.png").string());
    const auto shown = Clock::now();
    game.Ask("shot " + (pictures.Path() / "second.png").string());
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    launches.push_back(std::chrono::duration<double>(shown - start).count());
    shots.push_back(std::chrono::duration<double>(Clock::now() - shown).count());
  }
  std::ranges::sort(launches);
  std::ranges::sort(shots);
  state.counters["launch_median_s"] = launches[launches.size() / 2];
  state.counters["launch_max_s"] = launches.back();
  state.counters["later_shot_median_s"] = shots[shots.size() / 2];
}
BENCHMARK(LaunchToFirstPicture)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavin
