// The two folders a game can reach: its packed assets and its writable folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file of the writable folder as read. One that isn't there and one that is there but can't be read are
// different answers: only the first may be made anew without losing anything.
struct WritableRead {
  std::optional<std::string> bytes;  // Nothing unless the file was read.
  int error = 0;                     // Why a file that is there couldn't be read, as an errno; else 0.
  // What stands in the file's place when that is not a plain file (a folder, a pipe, a device); else
  // regular. Such a thing is never opened, so that a pipe can't keep the game waiting.
  std::filesystem::file_type type = std::filesystem::file_type::regular;

  bool IsMissing() const { return !bytes && error == 0; }
};

class Files {
 public:
  Files(std::filesystem::path assetDir, std::filesystem::path writableDir);

  std::filesystem::path AssetPath(std::string_view name) const { return m_assetDir / name; }
  std::optional<std::string> ReadAsset(std::string_view name) const;

  const std::filesystem::path& WritableDir() const { return m_writableDir; }
  // At most the first `limit` bytes.
  WritableRead ReadWritable(std::string_view name, std::size_t limit) const;
  // Replaces the file in one step. On any failure the old file stays and one line is logged.
  bool WriteWritable(std::string_view name, std::string_view bytes) const;

  // The two halves of WriteWritable, for files that are replaced together: each draft is written beside its
  // file, and only once all are whole are they put in place. A draft that fails is gone, and logged.
  bool WriteDraft(std::string_view name, std::string_view bytes) const;
  bool PlaceDraft(std::string_view name) const;
  void DropDraft(std::string_view name) const;

 private:
  std::filesystem::path m_assetDir;
  std::filesystem::path m_writableDir;
  // The drafts written and not yet placed or dropped, by the name of their file.
  mutable std::map<std::string, std::string, std::less<>> m_drafts;
};

}  // namespace engine
