/*
 * Keeps a text file of fingerprints beside the baked files: the constructor loads it, IsCurrent
 * and Record rewrite it as the bake goes on, and RemoveUnwanted comes last, since it deletes what
 * neither of them has named by then.
 */
#include "ledger.h"

#include <fstream>

#include "support.h"

namespace tavin::bake {
namespace {

constexpr std::string_view kLedgerFile = ".ledger";

}  // namespace

Ledger::Ledger(std::filesystem::path folder) : m_folder(std::move(folder)) {
  std::filesystem::create_directories(m_folder);
  std::ifstream in(m_folder / kLedgerFile);
  Fingerprint inputs = 0;
  // The name runs to the end of the line, so it may hold spaces.
  for (std::string file; in >> inputs >> std::ws && std::getline(in, file);) m_files[file] = inputs;
}

bool Ledger::IsCurrent(const std::string& file, Fingerprint inputs) {
  const std::lock_guard lock(m_mutex);
  m_wanted.insert(file);
  const auto entry = m_files.find(file);
  if (entry == m_files.end()) return false;
  if (entry->second == inputs && std::filesystem::exists(m_folder / file)) return true;
  // The file is about to be rewritten. Should that be cut short, it must not pass for the old one.
  entry->second = 0;
  Save();
  return false;
}

void Ledger::Record(const std::string& file, Fingerprint inputs) {
  const std::lock_guard lock(m_mutex);
  m_wanted.insert(file);
  m_files[file] = inputs;
  Save();
}

// Takes no lock, so the threads that call IsCurrent and Record must have finished by now.
void Ledger::RemoveUnwanted() {
  std::erase_if(m_files, [&](const auto& entry) {
    if (m_wanted.contains(entry.first)) return false;
    std::filesystem::remove(m_folder / std::filesystem::path(entry.first).filename());
    return true;
  });
  Save();
}

void Ledger::Save() const {
  std::string text;
  for (const auto& [file, inputs] : m_files) text += fmt::format("{} {}\n", inputs, file);
  WriteFile(m_folder / kLedgerFile, text);
}

}  // namespace tavin::bake
