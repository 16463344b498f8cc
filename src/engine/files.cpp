#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  return fs::file_type::unknown;
}

WritableRead NotAFile(fs::file_type type) {
  return {.bytes = {}, .error = type == fs::file_type::directory ? EISDIR : EINVAL, .type = type};
}

// Only a file that isn't there counts as missing: a lack of rights, a folder, pipe or device in its place or
// a failing disk is an error. Nothing but a plain file is opened: opening a pipe waits for a writer, and
// opening a device may do anything.
WritableRead Read(const fs::path& path, std::size_t limit) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {.bytes = {}, .error = errno == ENOENT ? 0 : errno};
  if (!S_ISREG(status.st_mode)) return NotAFile(TypeOf(status.st_mode));

  // Without waiting, in case a pipe has taken the file's place since.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {.bytes = {}, .error = errno == ENOENT ? 0 : errno};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return NotAFile(TypeOf(status.st_mode));
  }
  std::string bytes;
  std::array<char, 8192> buffer;
  int error = 0;
  while (bytes.size() < limit) {
    const ssize_t read = ::read(descriptor, buffer.data(), std::min(buffer.size(), limit - bytes.size()));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) error = errno;
    if (read <= 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(read));
  }
  close(descriptor);
  if (error != 0) return {.bytes = {}, .error = error};
  return {.bytes = std::move(bytes)};
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Files::Files(fs::path assetDir, fs::path writableDir)
    : m_assetDir(std::move(assetDir)), m_writableDir(std::move(writableDir)) {}

std::optional<std::string> Files::ReadAsset(std::string_view name) const {
  return Read(AssetPath(name), std::string::npos).bytes;
}

WritableRead Files::ReadWritable(std::string_view name, std::size_t limit) const {
  return Read(m_writableDir / name, limit);
}

bool Files::WriteWritable(std::string_view name, std::string_view bytes) const {
  return WriteDraft(name, bytes) && PlaceDraft(name);
}

// Each draft has a name of its own, so that nothing left in the folder, by a killed game or anyone, can stand
// in its way.
bool Files::WriteDraft(std::string_view name, std::string_view bytes) const {
  DropDraft(name);
  std::string draft = (m_writableDir / name).string() + ".new-XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  bool written = descriptor >= 0 && WriteAll(descriptor, bytes);
  int error = errno;
  if (descriptor >= 0 && close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) {
    m_drafts[std::string(name)] = std::move(draft);
    return true;
  }
  Log("Could not write %s: %s", (m_writableDir / name).string(), std::strerror(error));
  if (descriptor >= 0) unlink(draft.c_str());
  return false;
}

bool Files::PlaceDraft(std::string_view name) const {
  const fs::path path = m_writableDir / name;
  const auto draft = m_drafts.find(name);
  if (draft != m_drafts.end() && std::rename(draft->second.c_str(), path.c_str()) == 0) {
    m_drafts.erase(draft);
    return true;
  }
  Log("Could not write %s: %s", path.string(), std::strerror(draft == m_drafts.end() ? ENOENT : errno));
  DropDraft(name);
  return false;
}

void Files::DropDraft(std::string_view name) const {
  const auto draft = m_drafts.find(name);
  if (draft == m_drafts.end()) return;
  unlink(draft->second.c_str());
  m_drafts.erase(draft);
}

}  // namespace engine
