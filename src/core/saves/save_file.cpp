#include "core/saves/save_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "core/saves.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/log.h"

namespace tavin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestFile = 32 * 1024;

const engine::Files& Files() { return engine::Director::Get().GetFiles(); }

// Why a file that is there couldn't be read, in a player's words.
std::string Why(const engine::WritableRead& file) {
  switch (file.type) {
    case fs::file_type::directory: return "it is a folder, not a file";
    case fs::file_type::fifo: return "it is a pipe, not a file";
    case fs::file_type::socket: return "it is a socket, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device, not a file";
    case fs::file_type::regular: break;
    default: return "it is not a file";
  }
  switch (file.error) {
    case EACCES:
    case EPERM: return "you aren't allowed to read it";
    case EIO: return "the disk failed to read it";
    default: return std::strerror(file.error);
  }
}

// True while the launch looks at every file, before any scene has run.
bool g_bLaunching = false;

// Once one file can't be read, no file is written: the game would go on from what memory holds in its place
// and save that over the player's game. The game ends, and the host tells the player.
void StopOnUnreadable(std::string_view name, const engine::WritableRead& file) {
  if (std::ranges::count(g_pUnreadableSaves, name, &UnreadableSave::name) > 0) return;
  g_pUnreadableSaves.push_back({std::string(name), Why(file), g_bLaunching});
  // The system's words where it has some.
  const bool hasErrno = file.type == fs::file_type::regular || file.type == fs::file_type::directory;
  engine::Log("Could not read %s: %s; nothing more will be saved", (Files().WritableDir() / name).string(),
              hasErrno ? std::string(std::strerror(file.error)) : Why(file));
  engine::Director::Get().End();
}

// The files that a real purchase couldn't save yet, as they would have been written.
std::map<std::string, std::string, std::less<>> g_owed;

// The saves of the SaveTogether that is open, and whether one of them failed.
struct Batch {
  std::vector<std::pair<std::string_view, std::string>> drafts;
  bool full = false;
};
std::optional<Batch> g_batch;

// Writes what is owed, at every chance.
void PayOwed() {
  if (!g_pUnreadableSaves.empty()) return;
  for (auto owed = g_owed.begin(); owed != g_owed.end();) {
    owed = Files().WriteWritable(owed->first, owed->second) ? g_owed.erase(owed) : std::next(owed);
  }
}

}  // namespace

ReadAnswer SaveFile::Read() const {
  PayOwed();
  engine::WritableRead file;
  if (const auto owed = g_owed.find(name); owed != g_owed.end()) {
    file.bytes = owed->second;
  } else {
    file = Files().ReadWritable(name, kLongestFile);
  }
  if (file.IsMissing()) return ReadAnswer::kMissing;
  if (!file.bytes) {
    StopOnUnreadable(name, file);
    return ReadAnswer::kUnreadable;
  }
  FieldStream stream(std::move(*file.bytes));
  fields(stream);
  if (stream.Repairs() > 0)
    engine::Log("%s: replaced %d values that were out of range", name, stream.Repairs());
  return ReadAnswer::kRead;
}

bool SaveFile::Write() const {
  if (!g_pUnreadableSaves.empty()) return false;
  FieldStream stream;
  fields(stream);
  if (g_batch) {
    std::erase_if(g_batch->drafts, [&](const auto& draft) { return draft.first == name; });
    // Once the disk is full the rest are only kept, in case they are owed.
    const bool drafted = !g_batch->full && Files().WriteDraft(name, stream.Bytes());
    g_batch->full = !drafted;
    g_batch->drafts.emplace_back(name, stream.Bytes());
    return drafted;
  }
  PayOwed();
  const bool written = Files().WriteWritable(name, stream.Bytes());
  if (written) {
    g_owed.erase(std::string(name));
  } else if (g_owed.contains(name)) {
    g_owed[std::string(name)] = stream.Bytes();
  }
  return written;
}

ReadAnswer SaveFile::ReadOrCreate() const {
  const ReadAnswer answer = Read();
  if (answer == ReadAnswer::kMissing) Write();
  return answer;
}

void SaveFile::CreateEmpty() const {
  if (g_pUnreadableSaves.empty()) Files().WriteWritable(name, {});
}

SaveTogether::SaveTogether(IfUnsaved ifUnsaved) : m_ifUnsaved(ifUnsaved), m_outermost(!g_batch) {
  if (m_outermost) g_batch.emplace();
}

SaveTogether::~SaveTogether() { Commit(); }

bool SaveTogether::Commit() {
  if (std::exchange(m_committed, true) || !m_outermost) return true;
  Batch batch = std::move(*g_batch);
  g_batch.reset();

  if (!batch.full && g_pUnreadableSaves.empty()) {
    for (const auto& [name, bytes] : batch.drafts) {
      // A draft that can't be put in place is owed, like the drafts of a purchase.
      if (Files().PlaceDraft(name)) {
        g_owed.erase(std::string(name));
      } else {
        g_owed[std::string(name)] = bytes;
      }
    }
    return true;
  }
  for (const auto& [name, bytes] : batch.drafts) Files().DropDraft(name);
  if (m_ifUnsaved == IfUnsaved::kOwe) {
    for (auto& [name, bytes] : batch.drafts) g_owed[std::string(name)] = std::move(bytes);
    engine::Log("Kept the purchase; its files will be saved once the disk has room");
    return true;
  }
  for (const auto& undo : m_undo) undo();
  engine::Log("Nothing of this was saved, so nothing was taken or given");
  return false;
}

bool CheckSaveFiles() {
  g_bLaunching = true;
  for (const std::string_view name : kSaveFileNames) {
    const engine::WritableRead file = Files().ReadWritable(name, kLongestFile);
    if (!file.bytes && !file.IsMissing()) StopOnUnreadable(name, file);
  }
  g_bLaunching = false;
  return g_pUnreadableSaves.empty();
}

void ResetSaves() {
  g_pUnreadableSaves.clear();
  g_owed.clear();
  g_batch.reset();
}

std::string UnreadableSavesMessage() {
  if (g_pUnreadableSaves.empty()) return {};
  const bool atLaunch = std::ranges::all_of(g_pUnreadableSaves, &UnreadableSave::atLaunch);
  // Met in play, a file may come after others that were rightly saved.
  const std::string_view stopped = atLaunch ? "so it has stopped without changing anything"
                                            : "so it has stopped, and has saved nothing since";
  std::string message =
      engine::Format("Tavin can't read the saved game in %s, %s.\n", Files().WritableDir().string(), stopped);
  for (const auto& [name, why, launch] : g_pUnreadableSaves)
    message += engine::Format("%s: %s.\n", name, why);
  return message + "Once you can read and write these files, start Tavin again.";
}

}  // namespace tavin
