// tavin-drive: plays the game from a script.
#include <iostream>
#include <stdexcept>
#include <utility>

#include "hosts/command_line.h"
#include "hosts/drive/protocol.h"
#include "hosts/system.h"

namespace tavin {
namespace {

constexpr std::string_view kUsage =
    R"(usage: tavin-drive --save-dir DIR [--assets DIR] [--size 1920x1080] [--time UNIX_MS]

Runs the game on a virtual clock, without display or sound. Reads one command a line and answers each with
one line of JSON. Places are in design units from the bottom left.

  wait MS                                       run frames of 1/60 s
  down ID X Y, move ID X Y [ID X Y], up ID      one touch event, then one frame
  tap X Y                                       down, three frames, up, one frame
  back, background, foreground                  the back key and the lifecycle, then one frame
  signin, purchase ok, purchase fail            what the Java part would report
  shot FILE.png                                 draw the frame
  look                                          what is on show, and what happened since the last look
)";

constexpr std::int64_t kLatestTime = 253'402'300'799'999;  // The end of the year 9999.

// Text that isn't wholly a number, such as "12s", becomes -1 and so fails the same test as a
// negative time. The upper limit also leaves ample room in 64 bits for the frames' time that the
// driver adds.
std::int64_t ParseTime(std::string_view text) {
  const std::int64_t time = ParseNumber<std::int64_t>(text).value_or(-1);
  if (time < 0 || time > kLatestTime) throw std::runtime_error("--time needs milliseconds since 1970");
  return time;
}

// The saves have no default here, unlike the assets. Both folders must be settled before the
// driver is built, because its constructor launches the game with them.
void Drive(DriverOptions options) {
  if (options.folders.saves.empty()) throw std::runtime_error("--save-dir is required (try --help)");
  if (options.folders.assets.empty()) options.folders.assets = DefaultAssetDir();
  Driver driver(options);
  Serve(driver, std::cin, std::cout);
  // Serve returns when the commands run out or the game has ended. Save files that couldn't be
  // read are thrown only now, so that the script still gets its JSON answers, and RunProgram then
  // logs the reason and returns a failure status.
  if (const std::string reason = driver.StopReason(); !reason.empty()) throw std::runtime_error(reason);
}

}  // namespace
}  // namespace tavin

int main(int argc, char** argv) {
  using namespace tavin;
  // The handlers hold references to this object and write to it before `run` copies it into Drive,
  // so it must outlive the call of RunProgram.
  DriverOptions options;
  OptionHandlers handlers = FolderAndSizeOptions(options.folders, options.size);
  handlers.emplace("--time", [&](auto value) { options.startTime = ParseTime(value); });
  return RunProgram({.name = "tavin-drive",
                     .usage = kUsage,
                     .options = std::move(handlers),
                     .run = [&] { Drive(options); }},
                    argc, argv);
}
