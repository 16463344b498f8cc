// The two folders a game can reach: its packed assets and its writable folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  Files(std::filesystem::path assetDir, std::filesystem::path writableDir);

  std::filesystem::path AssetPath(std::string_view name) const { return m_assetDir / name; }
  std::optional<std::string> ReadAsset(std::string_view name) const;

  // At most the first `limit` bytes; nothing when the file can't be opened.
  std::optional<std::string> ReadWritable(std::string_view name, std::size_t limit) const;
  // Replaces the file in one step. On any failure the old file stays and one line is logged.
  bool WriteWritable(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path m_assetDir;
  std::filesystem::path m_writableDir;
};

}  // namespace engine
