// A misspelt name only leaves a gap or a silence, perhaps on a screen that no other test reaches.
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

#include "support/bare_engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every whole file name in quotes, and the frames of every numbered run with a literal prefix. Patterns for
// Format are left to the tests that play the screens.
std::set<std::string> NamesInTheSources() {
  const std::regex literal(R"re("([A-Za-z0-9][\w.-]+\.(?:png|jpg|plist|ogg|m4a|csv|ttf))")re");
  const std::regex run(R"re(NumberedFrames\("(\w+)", (\d+)\))re");
  std::set<std::string> names;
  for (const fs::path& file : fs::recursive_directory_iterator(fs::path(TAVIN_SOURCE_DIR) / "src")) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
      line = line.substr(0, line.find("//"));
      if (line.find('"') == line.npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
        names.insert(match->str(1));
      }
      if (std::smatch match; std::regex_search(line, match, run)) {
        for (int number = std::stoi(match[2]); number > 0; --number) {
          names.insert(match.str(1) + std::to_string(number) + ".png");
        }
      }
    }
  }
  return names;
}

TEST(NamedAssets, EveryNameInTheSourcesIsAFileOrAFrame) {
  const fs::path baked = TAVIN_ASSET_DIR;
  const BareEngine machine(baked);
  for (const fs::path& file : fs::directory_iterator(baked)) {
    if (file.extension() == ".plist") LoadAtlas(file.filename().string());
  }

  const std::set<std::string> names = NamesInTheSources();
  ASSERT_THAT(names, testing::IsSupersetOf({"shop.png", "dd4.png", "LOCK.plist", "MAINBGM.ogg"}));
  for (const std::string& name : names) {
    EXPECT_TRUE(fs::exists(baked / name) || GetFrame(name).texture) << name;
  }
}

}  // namespace
}  // namespace engine
