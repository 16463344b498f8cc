// Reading and writing one file, through the files that a purchase owes and the drafts of a SaveTogether.
#include "core/saves/save_file.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/saves.h"
#include "engine/director.h"
#include "engine/log.h"

namespace tavin {
namespace {

const engine::Files& Files() { return engine::Director::Get().GetFiles(); }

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
    file = Files().ReadWritable(name, kLongestSaveFile);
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

void ResetSaves() {
  g_pUnreadableSaves.clear();
  g_owed.clear();
  g_batch.reset();
}
}  // namespace tavin
