#include "engine/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

// Only a file that isn't there counts as missing: a lack of rights, a folder in its place or a failing disk
// is an error.
WritableRead Read(const std::filesystem::path& path, std::size_t limit) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {.bytes = {}, .error = errno == ENOENT ? 0 : errno};

  std::string bytes;
  std::array<char, 8192> buffer;
  while (bytes.size() < limit) {
    const std::size_t read =
        std::fread(buffer.data(), 1, std::min(buffer.size(), limit - bytes.size()), file);
    bytes.append(buffer.data(), read);
    if (read == 0) break;
  }
  const int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  if (error != 0) return {.bytes = {}, .error = error};
  return {.bytes = std::move(bytes)};
}

}  // namespace

Files::Files(std::filesystem::path assetDir, std::filesystem::path writableDir)
    : m_assetDir(std::move(assetDir)), m_writableDir(std::move(writableDir)) {}

std::optional<std::string> Files::ReadAsset(std::string_view name) const {
  return Read(AssetPath(name), std::string::npos).bytes;
}

WritableRead Files::ReadWritable(std::string_view name, std::size_t limit) const {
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
