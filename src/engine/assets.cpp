#include "engine/assets.h"

#include <pugixml.hpp>

#include "engine/director.h"
#include "engine/log.h"

namespace engine {
namespace {

// In a property list's <dict> each value follows its <key>.
pugi::xml_node ValueOf(pugi::xml_node dict, std::string_view key) {
  for (const pugi::xml_node entry : dict.children("key")) {
    if (entry.child_value() == key) return entry.next_sibling();
  }
  return {};
}

float NumberOf(pugi::xml_node dict, std::string_view key) { return ValueOf(dict, key).text().as_float(); }

Assets& RunningAssets() { return Director::Get().GetAssets(); }

}  // namespace

Atlas::Atlas(Assets& assets, const Files& files, std::string_view propertyList) : m_assets(assets) {
  pugi::xml_document document;
  if (!document.load_file(files.AssetPath(propertyList).c_str())) {
    assets.Missing(propertyList);
    return;
  }
  const pugi::xml_node root = document.child("plist").child("dict");
  m_texture.file = files.AssetPath(ValueOf(root, "texture").child_value());
  m_texture.mipmaps = ValueOf(root, "mipmaps").name() == std::string_view("true");

  for (const pugi::xml_node key : ValueOf(root, "frames").children("key")) {
    const pugi::xml_node entry = key.next_sibling();
    m_frames[key.child_value()] = {
        .name = key.child_value(),
        .texture = &m_texture,
        .pixels = {NumberOf(entry, "x"), NumberOf(entry, "y"), NumberOf(entry, "width"),
                   NumberOf(entry, "height")},
        .size = {NumberOf(entry, "designWidth"), NumberOf(entry, "designHeight")},
        .margins = {NumberOf(entry, "marginLeft"), NumberOf(entry, "marginRight"),
                    NumberOf(entry, "marginTop"), NumberOf(entry, "marginBottom")}};
  }
}

const Frame& Atlas::Get(std::string_view frame) const {
  const auto found = m_frames.find(frame);
  return found != m_frames.end() ? found->second : m_assets.Missing(frame);
}

const Atlas& Assets::Load(std::string_view propertyList) {
  const auto [entry, isNew] = m_atlases.try_emplace(std::string(propertyList), *this, m_files, propertyList);
  const Atlas& atlas = entry->second;
  if (isNew && !atlas.m_frames.empty()) m_textures.push_back(&atlas.m_texture);
  return atlas;
}

const Atlas& Assets::LoadAtlas(std::string_view propertyList) {
  const bool isNew = !m_atlases.contains(propertyList);
  const Atlas& atlas = Load(propertyList);
  if (isNew) {
    for (const auto& [name, frame] : atlas.m_frames) m_frames.emplace(name, &frame);
  }
  return atlas;
}

const Frame& Assets::LoadPicture(std::string_view file) {
  return Load(std::string(file) + ".plist").Get(file);
}

const Frame& Assets::GetFrame(std::string_view name) {
  const auto found = m_frames.find(name);
  return found != m_frames.end() ? *found->second : Missing(name);
}

std::optional<std::filesystem::path> Assets::FindSound(std::string_view file) {
  std::filesystem::path path = m_files.AssetPath(file);
  if (!m_sounds.contains(file)) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
      Missing(file);
      return std::nullopt;
    }
    m_sounds.emplace(file);
  }
  return path;
}

const Frame& Assets::Missing(std::string_view name) {
  static const Frame kEmptyFrame;
  if (m_logged.emplace(name).second) Log("Missing asset \"%s\"", name);
  m_missing.emplace(name);
  return kEmptyFrame;
}

std::vector<std::string> Assets::TakeMissing() {
  std::vector<std::string> names(m_missing.begin(), m_missing.end());
  m_missing.clear();
  return names;
}

const Atlas& LoadAtlas(std::string_view propertyList) { return RunningAssets().LoadAtlas(propertyList); }

const Frame& LoadPicture(std::string_view file) { return RunningAssets().LoadPicture(file); }

const Frame& GetFrame(std::string_view name) { return RunningAssets().GetFrame(name); }

FrameList NumberedFrames(std::string_view prefix, int count) {
  FrameList frames;
  for (int number = 1; number <= count; ++number) {
    frames.push_back(&GetFrame(Format("%s%d%s", prefix, number, ".png")));
  }
  return frames;
}

}  // namespace engine
