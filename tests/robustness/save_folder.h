// The files of a save folder, by name.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/player.h"

namespace tavin {

using SaveFolder = std::map<std::string, std::string>;

inline constexpr std::size_t kSaveFileCount = 23;

// Without the draft that an interrupted write leaves behind.
inline SaveFolder ReadSaveFolder(const Player& player) {
  SaveFolder files;
  for (const auto& entry : std::filesystem::directory_iterator(player.SaveDir())) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".txt")) files[name] = player.ReadSave(name).value();
  }
  return files;
}

inline void WriteSaveFolder(const Player& player, const SaveFolder& files) {
  for (const auto& [name, bytes] : files) player.WriteSave(name, bytes);
}

}  // namespace tavin
