#include "core/saves/save_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/saves.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/log.h"

namespace tavin {
namespace {

constexpr std::size_t kLongestFile = 32 * 1024;

const engine::Files& Files() { return engine::Director::Get().GetFiles(); }

// Why a file that is there couldn't be read, in a player's words.
std::string Why(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "you aren't allowed to read it";
    case EISDIR: return "it is a folder, not a file";
    case EIO: return "the disk failed to read it";
    default: return std::strerror(error);
  }
}

// Once one file can't be read, no file is written: the game would go on from what memory holds in its place
// and save that over the player's game. The game ends, and the host tells the player.
void StopOnUnreadable(std::string_view name, int error) {
  if (std::ranges::count(g_pUnreadableSaves, name, &UnreadableSave::name) > 0) return;
  g_pUnreadableSaves.push_back({std::string(name), Why(error)});
  engine::Log("Could not read %s: %s; nothing more will be saved", (Files().WritableDir() / name).string(),
              std::string_view(std::strerror(error)));
  engine::Director::Get().End();
}

}  // namespace

bool SaveFile::Read() const {
  engine::WritableRead file = Files().ReadWritable(name, kLongestFile);
  if (file.error != 0) {
    StopOnUnreadable(name, file.error);
    return true;
  }
  if (!file.bytes) return false;
  FieldStream stream(std::move(*file.bytes));
  fields(stream);
  if (stream.Repairs() > 0)
    engine::Log("%s: replaced %d values that were out of range", name, stream.Repairs());
  return true;
}

void SaveFile::Write() const {
  if (!g_pUnreadableSaves.empty()) return;
  FieldStream stream;
  fields(stream);
  Files().WriteWritable(name, stream.Bytes());
}

void SaveFile::ReadOrCreate() const {
  if (!Read()) Write();
}

void SaveFile::CreateEmpty() const {
  if (g_pUnreadableSaves.empty()) Files().WriteWritable(name, {});
}

std::string UnreadableSavesMessage() {
  if (g_pUnreadableSaves.empty()) return {};
  std::string message =
      engine::Format("Tavin can't read the saved game in %s, so it has stopped without changing anything.\n",
                     Files().WritableDir().string());
  for (const auto& [name, why] : g_pUnreadableSaves) message += engine::Format("%s: %s.\n", name, why);
  return message + "Once you can read and write these files, start Tavin again.";
}

}  // namespace tavin
