// Remembers what each baked file was made from, so that a bake redoes only what has changed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace tavin::bake {

// A hash of everything that goes into a file.
using Fingerprint = std::size_t;

// Lives in the output folder. IsCurrent and Record may be called from several threads.
class Ledger {
 public:
  explicit Ledger(std::filesystem::path folder);

  // Whether `file` exists and was made from these inputs. Asking marks the file as still wanted.
  bool IsCurrent(const std::string& file, Fingerprint inputs);

  // Notes that `file` has been written.
  void Record(const std::string& file, Fingerprint inputs);

  // Deletes what earlier bakes wrote and this one has not asked about. Other files are left alone.
  void RemoveUnwanted();

 private:
  void Save() const;

  std::filesystem::path m_folder;
  std::mutex m_mutex;
  std::map<std::string, Fingerprint> m_files;
  std::set<std::string> m_wanted;
};

}  // namespace tavin::bake
