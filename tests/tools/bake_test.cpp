// Whole bakes of a tiny asset folder.
#include "bake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "support.h"

namespace tavin::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Takes its colour from the palette and uses no part, so a change to the parts leaves it current.
constexpr std::string_view kLeafSquare =
    R"svg(<svg width="8" height="8"><rect width="8" height="8" fill="var(--leaf)"/></svg>)svg";

// Gives each test a small source folder of its own, with the output folder inside it. The TOWN
// atlas depends on the palette alone and FIELD on the part "ball", so a change to that part tells
// them apart.
class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    m_options.source = m_options.fonts = m_root;
    m_options.out = m_root / "out";
    Put("NanumSquareRoundB.ttf", "bold");
    Put("NanumGothic.ttf", "plain");
    Put("tables/LIST.csv", "id\n1\n");
    Put("art/palette.csv", "name,colour\nleaf,#5b5\n");
    PutPart("4");
    Put("art/TOWN/trees/oak.svg", kLeafSquare);
    Put("art/FIELD/units.csv", "ball.png,8,8,1,,ball 4 4\n");
    Put("art/pictures/sky.jpg.svg", kLeafSquare);
  }
  ~BakeTest() override { fs::remove_all(m_root); }

  void Put(const fs::path& file, std::string_view content) {
    fs::create_directories((m_root / file).parent_path());
    WriteFile(m_root / file, content);
  }
  void PutPart(std::string_view radius) {
    Put("art/parts/shapes.svg", fmt::format(R"(<svg><defs><circle id="ball" r="{}"/></defs></svg>)", radius));
  }
  // Returns the report, which is empty when there was nothing to do.
  std::string RunBake() {
    std::ostringstream report;
    Bake(m_options, report);
    return report.str();
  }
  bool Has(const fs::path& file) const { return fs::exists(m_options.out / file); }

  // The process id keeps tests that run at the same time apart; within one process the destructor
  // clears the folder for the next test.
  const fs::path m_root = fs::temp_directory_path() / fmt::format("tavin-bake-test-{}", getpid());
  Options m_options;
};

TEST_F(BakeTest, RedoesOnlyWhatChangedOrWentMissing) {
  RunBake();
  EXPECT_THAT(ReadFile(m_options.out / "TOWN.plist"), HasSubstr("<key>oak.png</key>"));
  // A JPEG begins with these two bytes, so the SVG was really converted.
  EXPECT_THAT(ReadFile(m_options.out / "sky.jpg"), testing::StartsWith("\xFF\xD8"));
  EXPECT_TRUE(Has("sky.jpg.plist") && Has("LIST.csv") && Has("NanumGothic.ttf"));
  EXPECT_EQ(RunBake(), "");

  // Only FIELD draws the circle whose radius changes.
  PutPart("3");
  EXPECT_THAT(RunBake(), AllOf(HasSubstr("FIELD"), Not(HasSubstr("TOWN"))));

  // A missing output is enough for a new bake, which has to give the very same bytes again.
  const std::string before = ReadFile(m_options.out / "TOWN.png");
  fs::remove(m_options.out / "TOWN.png");
  RunBake();
  EXPECT_EQ(ReadFile(m_options.out / "TOWN.png"), before);
}

TEST_F(BakeTest, AnAtlasInPagesIsCurrentOnlyWithAllItsPages) {
  const auto panel = [](const char* colour) {
    return fmt::format(
        R"svg(<svg width="300" height="250"><rect width="300" height="250" fill="{}"/></svg>)svg", colour);
  };
  Put("art/Prologue/story/prologue_text1.svg", panel("var(--leaf)"));
  Put("art/Prologue/pages/1p.svg", panel("#f00"));
  RunBake();
  EXPECT_THAT(
      ReadFile(m_options.out / "Prologue.plist"),
      AllOf(HasSubstr("<string>Prologue-1.png</string>"), HasSubstr("<string>Prologue-2.png</string>")));
  EXPECT_EQ(RunBake(), "");

  // The first page and the property list are still there and the sources are unchanged, so the
  // bake has to look for each page.
  fs::remove(m_options.out / "Prologue-2.png");
  EXPECT_THAT(RunBake(), HasSubstr("Prologue"));
  EXPECT_TRUE(Has("Prologue-1.png") && Has("Prologue-2.png"));
}

TEST_F(BakeTest, AFullBakeRemovesItsOwnStaleFilesAndNoOthers) {
  RunBake();
  // Lies in the output folder without having come from a bake, so it has to survive the cleaning.
  Put("out/notes.txt", "mine");
  fs::remove_all(m_root / "art/TOWN");

  // A bake limited to FIELD must not judge the other atlases, so TOWN's files stay although their
  // source is gone.
  m_options.only = {"FIELD"};
  RunBake();
  EXPECT_TRUE(Has("TOWN.png"));

  m_options.only = {};
  RunBake();
  EXPECT_FALSE(Has("TOWN.png") || Has("TOWN.plist"));
  EXPECT_TRUE(Has("FIELD.png") && Has("notes.txt"));
}

TEST_F(BakeTest, TwoFramesOfOneNameAreRefused) {
  // The drawing becomes ball.png, which row 1 of the recipes in the same atlas makes already. The
  // message has to name both sources.
  Put("art/FIELD/ball.svg", kLeafSquare);
  EXPECT_THAT([&] { RunBake(); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("ball.svg"), HasSubstr("units.csv:1"))));
}

TEST_F(BakeTest, TwoAtlasesGiveOneNameOnlyToOnePicture) {
  Put("art/TOWN/units.csv", "ball.png,8,8,1,,ball 4 4\n");
  EXPECT_NO_THROW(RunBake()) << "the same picture in both";

  // The ball moves down by one unit, which makes it another picture under the same name.
  Put("art/TOWN/units.csv", "ball.png,8,8,1,,ball 4 5\n");
  EXPECT_THAT([&] { RunBake(); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("TOWN/units.csv:1"),
                                                      HasSubstr("\"ball.png\" is another picture"),
                                                      HasSubstr("FIELD/units.csv:1"))));

  // Replaces the clashing row as well. The two pictures named 11p.png differ, and yet the bake
  // accepts them.
  Put("art/TOWN/units.csv", "11p.png,8,8,1,,ball 4 4\n");
  Put("art/FIELD/pages/11p.svg", kLeafSquare);
  EXPECT_NO_THROW(RunBake()) << "a name that the game asks of each atlas";
}

}  // namespace
}  // namespace tavin::bake
