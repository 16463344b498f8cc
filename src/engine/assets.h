// Atlases, picture files and sounds, found by name. Whatever is loaded stays loaded across scenes.
//
// Asking for something that doesn't exist is never fatal: it is logged once and comes back empty.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/files.h"
#include "engine/texture.h"

namespace engine {

class Assets;

// The frames that a property list names, and the pictures that they lie on: one, or for an atlas that is
// opened only now and then, several pages in the order of first use, so that a scene waits only for those
// of what it shows first.
class Atlas {
 public:
  Atlas(Assets& assets, const Files& files, std::string_view propertyList);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const Frame& Get(std::string_view frame) const;

 private:
  friend class Assets;

  Assets& m_assets;
  // Frames point into it, so it is filled before any frame and never grows after.
  std::vector<Texture> m_pages;
  std::map<std::string, Frame, std::less<>> m_frames;
};

class Assets {
 public:
  explicit Assets(const Files& files) : m_files(files) {}

  const Atlas& LoadAtlas(std::string_view propertyList);
  // A picture as wide as the screen is a backdrop: on a screen taller than itself it grows to cover it.
  const Frame& LoadPicture(std::string_view file);
  // Searches every loaded atlas. A name stands for one picture in all of them, but for the few that the game
  // asks of their own atlas, so the order of loading doesn't matter.
  const Frame& GetFrame(std::string_view name);
  std::optional<std::filesystem::path> FindSound(std::string_view file);
  // The names of every sound file that the assets hold, sorted.
  std::vector<std::string> SoundNames() const;

  const std::vector<const Texture*>& Textures() const { return m_textures; }

  // Notes a failed look-up and returns the empty frame.
  const Frame& Missing(std::string_view name);
  // The names asked for in vain since the last call.
  std::vector<std::string> TakeMissing();

 private:
  Atlas& Load(std::string_view propertyList);

  const Files& m_files;
  std::map<std::string, Atlas, std::less<>> m_atlases;
  std::unordered_map<std::string_view, const Frame*> m_frames;
  std::vector<const Texture*> m_textures;
  std::set<std::string, std::less<>> m_sounds;
  std::set<std::string, std::less<>> m_missing;
  std::set<std::string, std::less<>> m_logged;
};

// Shorthands for the running director's assets.
const Atlas& LoadAtlas(std::string_view propertyList);  // "LOCK.plist"
const Frame& LoadPicture(std::string_view file);        // "bg5.jpg"
const Frame& GetFrame(std::string_view name);
inline Size FrameSize(std::string_view name) { return GetFrame(name).size; }

using FrameList = std::vector<const Frame*>;
// NumberedFrames("dd", 4) is "dd1.png" to "dd4.png".
FrameList NumberedFrames(std::string_view prefix, int count);

}  // namespace engine
