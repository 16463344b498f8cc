/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it again,
 * contents included, when the object dies, without throwing then.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tavin {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavin-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace tavin
