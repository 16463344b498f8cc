// The two folders a game can reach: its packed assets and its writable folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file of the writable folder as read. One that isn't there and one that is there but can't be read are
// different answers: only the first may be made anew without losing anything.
struct WritableRead {
  std::optional<std::string> bytes;  // Nothing unless the file was read.
  int error = 0;                     // Why a file that is there couldn't be read, as an errno; else 0.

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

 private:
  std::filesystem::path m_assetDir;
  std::filesystem::path m_writableDir;
};

}  // namespace engine
