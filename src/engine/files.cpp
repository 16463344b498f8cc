#include "engine/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

std::optional<std::string> Read(const std::filesystem::path& path, std::size_t limit) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;

  std::string bytes(std::min<std::uintmax_t>(size, limit), '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace

Files::Files(std::filesystem::path assetDir, std::filesystem::path writableDir)
    : m_assetDir(std::move(assetDir)), m_writableDir(std::move(writableDir)) {}

std::optional<std::string> Files::ReadAsset(std::string_view name) const {
  return Read(AssetPath(name), std::string::npos);
}

std::optional<std::string> Files::ReadWritable(std::string_view name, std::size_t limit) const {
  return Read(m_writableDir / name, limit);
}

bool Files::WriteWritable(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path path = m_writableDir / name;
  const std::filesystem::path draft = path.string() + ".new";

  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (file && std::rename(draft.c_str(), path.c_str()) == 0) return true;

  Log("Could not write %s: %s", path.string(), std::strerror(errno));
  std::error_code ignored;
  std::filesystem::remove(draft, ignored);
  return false;
}

}  // namespace engine
