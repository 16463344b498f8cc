/*
 * Checks sound recipes at three stages: parsing text into a Recipe, mixing that into channels of
 * float samples, and baking a recipe file into an Ogg Vorbis file. The parser and mixer tests
 * write short recipes inline, while the SoundBaker tests bake those of the source tree into a
 * temporary folder. Baked files are decoded back to samples, so the limits apply to what is left
 * after lossy coding. The small helpers measure peak, loudness and pitch, which lets the tests
 * compare numbers instead of stored audio.
 */
#include "sound/sound_baker.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "sound/mixer.h"

namespace tavin::bake::sound {
namespace {

namespace fs = std::filesystem;

const fs::path kRecipes = fs::path(TAVIN_SOURCE_DIR) / "assets" / "sound";

Recipe Parse(const std::string& text) {
  std::istringstream stream(text);
  // The name given here is what each expected message below starts with.
  return ParseRecipe(stream, "test.sound");
}

// A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

Channels Decode(const fs::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("not Ogg Vorbis: " + path.string());
  Channels channels(ov_info(&file, -1)->channels);
  float** decoded = nullptr;
  // The count is in samples per channel. The library owns the decoded buffers and reuses them, so
  // each block is copied out before the next read.
  for (long count; (count = ov_read_float(&file, &decoded, 4096, nullptr)) > 0;) {
    for (std::size_t side = 0; side < channels.size(); ++side) {
      channels[side].insert(channels[side].end(), decoded[side], decoded[side] + count);
    }
  }
  ov_clear(&file);
  return channels;
}

// The largest distance from zero on either side: samples from -0.6 to 0.4 give 0.6. There must be
// at least one sample.
float Peak(std::span<const float> samples) {
  const auto [least, most] = std::ranges::minmax(samples);
  return std::max(-least, most);
}

// Times are in seconds and must lie within the samples. The result is a view, so the samples must
// outlive it.
std::span<const float> Between(const Samples& samples, double from, double to) {
  return std::span(samples).subspan(ToSamples(from), ToSamples(to - from));
}

// Slides a 0.1 s window along in steps of a tenth of its length and turns the greatest mean square
// into decibels. A steady 0.1 has a mean square of 0.01, which is -20 dB. Samples shorter than one
// window give minus infinity.
double LoudestDecibels(const Samples& samples) {
  const std::size_t window = ToSamples(0.1);
  double most = 0;
  for (std::size_t first = 0; first + window <= samples.size(); first += window / 10) {
    double energy = 0;
    for (const float sample : std::span(samples).subspan(first, window)) energy += sample * sample;
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / static_cast<double>(window));
}

// Counts the upward crossings of zero, one per cycle of a plain tone. A second of 440 Hz may give
// one more or less, depending on where in its cycle it is cut.
int CountCycles(std::span<const float> samples) {
  int cycles = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return cycles;
}

TEST(SoundRecipe, MistakesNameTheFileAndTheLine) {
  const std::pair<std::string, std::string> kCases[] = {
      {"length 1\nsin pitch=440", "test.sound:2: unknown statement 'sin'"},
      {"length 1\n\n# comment\nsine pich=440", "test.sound:4: unknown option 'pich'"},
      {"length 1\nsine pitch=440>", "test.sound:2: '' is not a number"},
      {"length 1\nsine attack=0", "test.sound:2: 0 is not between"},
      {"sine pitch=440", "test.sound:1: 'length' or 'bars' must come"},
      {"length 1\n  sine", "test.sound:2: an indented line"},
      {"pattern p\n  C4 H4", "test.sound:2: 'H4' is not a note"},
      {"meter 3\npattern p\n  C4 D4 |", "test.sound:3: a bar line after 0.667 bars"},
      {"length 1\ninstrument i\nplay i p", "test.sound:3: unknown pattern 'p'"},
      {"length 1\ninstrument i\npattern p\n  C4 D4\nplay i p", "test.sound:5: a note starts after"},
      {"length 1", "test.sound:1: the recipe plays nothing"},
  };
  for (const auto& [text, message] : kCases) {
    try {
      Parse(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      // Only the start is compared, so a message may go on with further detail.
      EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
    }
  }
}

// At tempo 120 a beat lasts 0.5 s, so a bar of two beats lasts 1 s. Bars count from one, so bar=2
// starts at 1 s. Twelve semitones up, A3 becomes A4 at 440 Hz, then comes a bar of rest, and F#4
// becomes F#5 at about 740 Hz from 3 s.
TEST(SoundMixer, NotesSoundAtTheirPitchTimeAndPlace) {
  const Channels channels = Mix(
      Parse("tempo 120\nmeter 2\nbars 4\nstereo\ninstrument i\n  sine\npattern p\n  A3:2 | - | F#4@0.5 |\n"
            "play i p bar=2 transpose=12 pan=-1"));
  const Samples& left = channels[0];
  EXPECT_EQ(Peak(Between(left, 0, 1)), 0);
  EXPECT_NEAR(CountCycles(Between(left, 1, 2)), 440, 1);
  EXPECT_LT(Peak(Between(left, 2.1, 3)), 0.001);
  EXPECT_NEAR(CountCycles(Between(left, 3, 4)), 740, 1);
  // Measured away from the ends of both notes, so that their onset and release don't disturb the
  // ratio of 0.5.
  EXPECT_NEAR(Peak(Between(left, 3.2, 3.8)) / Peak(Between(left, 1.2, 1.8)), 0.5, 0.01);
  EXPECT_EQ(Peak(channels[1]), 0);
}

// The note starts near the end, so its decay and reverb must wrap round to the start of the loop.
// The fourth of five passes has three passes of tails behind it, close enough to an endless loop
// for the tolerance.
TEST(SoundMixer, ALoopEqualsALatePassOfTheSameMusicPlayedOverAndOver) {
  const std::string music =
      "reverb decay=1 mix=0.5\ninstrument i\n  sine decay=1\npattern p\n  -:0.9 A4:0.1\n";
  const Samples loop = Mix(Parse("length 1\nloop\n" + music + "play i p"))[0];
  const Samples repeated = Mix(Parse("length 5\n" + music + "play i p times=5"))[0];
  EXPECT_GT(Peak(Between(loop, 0, 0.1)), 0.05);
  const auto pass = Between(repeated, 3, 4);
  ASSERT_EQ(loop.size(), pass.size());
  for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], pass[i], 0.002) << i;
}

// So short a burst would need a very high peak to reach the loudness asked for; the limit on the
// peak has to win.
TEST(SoundMixer, ASpikeComesOutQuieterRatherThanClipped) {
  EXPECT_LT(Peak(Mix(Parse("length 0.2\nloudness -3\nnoise decay=0.01"))[0]), 0.9);
}

class SoundBaker : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = fs::temp_directory_path() / "tavin-sound-XXXXXX";
    // Fills in the X's in place, so the name must be a writable string.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    m_folder = name;
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // The name is the output's: "Fire.ogg" is baked from "Fire.ogg.sound".
  fs::path Bake(const std::string& name) {
    BakeSound(kRecipes / (name + ".sound"), m_folder / name);
    return m_folder / name;
  }

  fs::path m_folder;
};

TEST_F(SoundBaker, BakesTheSameBytesEachTime) {
  const std::string first = ReadFile(Bake("Fire.ogg"));
  // Compared inside EXPECT_TRUE, which keeps the binary contents out of a failure's message.
  EXPECT_TRUE(first == ReadFile(Bake("Fire.ogg")));
}

TEST_F(SoundBaker, ReportsFilesThatItCannotUse) {
  EXPECT_THROW(Bake("no such.ogg"), std::runtime_error);
  // The recipe exists, but the output path is a folder.
  EXPECT_THROW(BakeSound(kRecipes / "hit.ogg.sound", m_folder), std::runtime_error);
}

// Takes every entry of the recipe folder, so a new effect is tested without being listed here, and
// a file that isn't a recipe fails the test.
TEST_F(SoundBaker, EffectsAreDistinctEvenlyLoudAndFreeOfClippingAndClicks) {
  std::set<Samples> heard;
  for (const auto& entry : fs::directory_iterator(kRecipes)) {
    const std::string name = entry.path().stem();
    if (name == "MAINBGM.ogg") continue;
    SCOPED_TRACE(name);
    const Samples samples = Decode(Bake(name))[0];
    EXPECT_LT(Peak(samples), 0.95);
    EXPECT_NEAR(LoudestDecibels(samples), -17, 3.5);
    // A sound that starts or stops far from zero makes a step, which is heard as a click.
    EXPECT_NEAR(samples.front(), 0, 0.02);
    EXPECT_NEAR(samples.back(), 0, 0.002);
    EXPECT_TRUE(heard.insert(samples).second);
  }
  // Without this, an empty folder would pass.
  EXPECT_FALSE(heard.empty());
}

TEST_F(SoundBaker, TheMusicLastsAMinuteAndLoopsWithoutASeam) {
  const Channels channels = Decode(Bake("MAINBGM.ogg"));
  const double seconds = Parse(ReadFile(kRecipes / "MAINBGM.ogg.sound")).seconds;
  EXPECT_GE(seconds, 60);
  for (const Samples& samples : channels) {
    // Even a few samples of padding would leave a gap each time the music repeats.
    ASSERT_EQ(samples.size(), ToSamples(seconds));
    EXPECT_LT(Peak(samples), 0.95);
    EXPECT_GT(Peak(std::span(samples).last(200)), 0.02) << "the music plays on through the seam";
    // Extends the line through the last two samples by one step: 0.10 then 0.12 predicts 0.14. The
    // first sample must lie close to that for the wave to run on across the seam.
    const float continued = 2 * samples.back() - samples[samples.size() - 2];
    EXPECT_NEAR(samples.front(), continued, 0.005);
  }
}

}  // namespace
}  // namespace tavin::bake::sound
