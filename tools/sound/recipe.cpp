/*
 * Reads a recipe line by line into notes that are already laid out in seconds and hertz. Parser
 * goes by indentation: an unindented line is a statement and closes the open block, while an
 * indented one adds to the instrument or pattern opened last. Statements take effect at once, with
 * the tempo, meter and length known so far, so their order matters and `play` can only name what
 * stands above it. Options checks the key=value words, and a Fail anywhere below surfaces in
 * ParseRecipe, which puts the file and line in front.
 */
#include "sound/recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tavin::bake::sound {
namespace {

using Words = std::span<const std::string>;

// Both ends are allowed values.
struct Range {
  double least, most;
};
constexpr Range kTime{0, 600};
// Leaves out zero, so every step of a pattern moves time forward.
constexpr Range kDuration{0.0001, 600};
constexpr Range kAmount{0, 1000};
constexpr Range kFrequency{0.01, 20000};

const std::map<std::string_view, Wave> kWaves{
    {"sine", Wave::kSine},     {"triangle", Wave::kTriangle}, {"saw", Wave::kSaw},
    {"square", Wave::kSquare}, {"noise", Wave::kNoise},       {"crackle", Wave::kCrackle},
};

// ParseRecipe adds the file and the line.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  // ParseRecipe catches this type alone; another exception would pass through without its file and
  // line.
  throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Gives one part more than there are separators, and keeps empty parts: "a=" becomes "a" and "".
// The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

// A '#' opens a comment only at the start of a word, because F#4 is a note.
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
  return words;
}

double ParseNumber(std::string_view text, Range range) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so "12x" is caught by `end` falling
  // short of the text's end.
  if (error != std::errc{} || end != text.data() + text.size()) Fail("'{}' is not a number", text);
  // Asks for "not within" rather than "outside", because from_chars accepts "nan", which fails
  // every comparison.
  if (!(value >= range.least && value <= range.most)) {
    Fail("{} is not between {} and {}", text, range.least, range.most);
  }
  return value;
}

// "C4", "F#5" or "Eb3"; "x" is a drum stroke, at 1 Hz so that the drum's pitch reads as hertz.
double ParsePitch(std::string_view name) {
  if (name == "x") return 1;
  // A letter's position is its distance in semitones above C, and the dots are the black keys. A
  // stands at 9.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') Fail("'{}' is not a note", name);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const double octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2), {0, 9});
  // F#5 gives 5 + 1 - 9 = -3 semitones from A, and one octave above the fourth: 440 * 2^(1 - 3/12)
  // is about 740 Hz.
  const int semitonesAboveA = static_cast<int>(kOctave.find(name[0])) + accidental - 9;
  return 440 * std::exp2(octave - 4 + semitonesAboveA / 12.0);
}

// The key=value words of a line. Each is taken once, and whatever is left over is a mistake.
class Options {
 public:
  explicit Options(Words words) {
    for (const std::string& word : words) {
      const auto parts = Split(word, '=');
      // A second '=' makes a third part, so "a=b=c" is refused as well.
      if (parts.size() != 2) Fail("expected key=value, found '{}'", word);
      if (!m_values.emplace(parts[0], parts[1]).second) Fail("'{}' is given twice", parts[0]);
    }
  }

  template <typename Number>
  void Take(std::string_view key, Number& value, Range range) {
    // Extracting removes the pair, which leaves for RejectRest just the words that nobody asked
    // for. Without the key, `value` keeps its default.
    if (const auto entry = m_values.extract(key)) value = ParseNumber(entry.mapped(), range);
  }

  void Take(std::string_view key, Sweep& sweep) {
    const auto entry = m_values.extract(key);
    if (!entry) return;
    sweep.clear();
    // "400>100" becomes the list 400, 100, and a single number a list of one.
    for (const auto part : Split(entry.mapped(), '>')) sweep.push_back(ParseNumber(part, kFrequency));
  }

  void Take(std::string_view key, Wobble& wobble) {
    const auto entry = m_values.extract(key);
    if (!entry) return;
    const auto parts = Split(entry.mapped(), ',');
    if (parts.size() != 2) Fail("'{}' takes rate,depth", key);
    wobble = {ParseNumber(parts[0], kFrequency), ParseNumber(parts[1], kAmount)};
  }

  void RejectRest() const {
    if (!m_values.empty()) Fail("unknown option '{}'", m_values.begin()->first);
  }

 private:
  // Both views point into the words of the line, so an Options must not outlive them.
  std::map<std::string_view, std::string_view> m_values;
};

// Takes the options by value because each Take uses them up. RejectRest has to come after the last
// Take, or it would refuse valid keys.
Voice ParseVoice(Wave wave, Options options) {
  Voice voice;
  voice.wave = wave;
  options.Take("pitch", voice.pitch);
  options.Take("gain", voice.gain, kAmount);
  options.Take("drive", voice.drive, kAmount);
  options.Take("at", voice.at, kTime);
  options.Take("attack", voice.attack, kDuration);
  options.Take("hold", voice.hold, kDuration);
  options.Take("decay", voice.decay, kDuration);
  options.Take("release", voice.release, kDuration);
  options.Take("glide", voice.glide, kDuration);
  options.Take("vibrato", voice.vibrato);
  options.Take("tremolo", voice.tremolo);
  options.Take("fm", voice.fm);
  options.Take("lowpass", voice.lowpass);
  options.Take("highpass", voice.highpass);
  options.Take("bandpass", voice.bandpass);
  options.Take("resonance", voice.resonance, {0.1, 100});
  options.RejectRest();
  return voice;
}

Echo ParseEcho(Options options) {
  Echo echo;
  options.Take("delay", echo.delay, {0.001, 1});
  options.Take("feedback", echo.feedback, {0, 0.9});
  options.RejectRest();
  return echo;
}

Reverb ParseReverb(Options options) {
  Reverb reverb;
  options.Take("decay", reverb.decay, {0.05, 6});
  options.Take("mix", reverb.mix, {0, 1});
  options.RejectRest();
  return reverb;
}

// Note times count from the pattern's own start, and Play fills in the instrument and pan.
// `seconds` is both the length so far and the start of the next step.
struct Pattern {
  std::vector<Note> notes;
  double seconds = 0;
  double stepBeats = 1;  // a step with no length of its own is as long as the one before
};

// Reads one recipe: ReadLine for each line in order, then Finish once, which moves the result out.
class Parser {
 public:
  void ReadLine(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    // Blank lines and comments return before the block pointers are touched, so they may stand
    // inside a block. It also means that `line` has a first character below.
    if (words.empty()) return;
    if (line.front() == ' ' || line.front() == '\t') {
      ReadBlockLine(words);
    } else {
      m_openInstrument = nullptr;
      m_openPattern = nullptr;
      ReadStatement(words.front(), Words(words).subspan(1));
    }
  }

  Recipe Finish() {
    if (m_recipe.notes.empty()) Fail("the recipe plays nothing");
    return std::move(m_recipe);
  }

 private:
  static const std::string& Only(Words words) {
    if (words.size() != 1) Fail("expected one value, found {}", words.size());
    return words.front();
  }

  template <typename Map>
  static const auto& Find(const Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) Fail("unknown {} '{}'", kind, name);
    return found->second;
  }

  double BarSeconds() const { return m_beatSeconds * m_beatsInBar; }

  void ReadStatement(const std::string& keyword, Words rest) {
    if (keyword == "length") {
      m_recipe.seconds = ParseNumber(Only(rest), {0.02, 600});
    } else if (keyword == "bars") {
      // Fixed with the tempo and meter in force here; a later change does not stretch it. At tempo
      // 120 a beat lasts 0.5 s and a bar of four 2 s, so 8 bars make 16 s.
      m_recipe.seconds = ParseNumber(Only(rest), {1, 1000}) * BarSeconds();
    } else if (keyword == "tempo") {
      m_beatSeconds = 60 / ParseNumber(Only(rest), {20, 1000});
    } else if (keyword == "meter") {
      m_beatsInBar = ParseNumber(Only(rest), {1, 16});
    } else if (keyword == "loudness") {
      m_recipe.loudness = ParseNumber(Only(rest), {-60, 0});
    } else if (keyword == "loop" && rest.empty()) {
      m_recipe.loop = true;
    } else if (keyword == "stereo" && rest.empty()) {
      m_recipe.stereo = true;
    } else if (keyword == "echo") {
      m_recipe.echo = ParseEcho(Options(rest));
    } else if (keyword == "reverb") {
      m_recipe.reverb = ParseReverb(Options(rest));
    } else if (keyword == "instrument") {
      // The size before the instrument is added is the index that it is about to get.
      if (!m_instruments.emplace(Only(rest), m_recipe.instruments.size()).second) Fail("the name is taken");
      // Points into a vector that may move when it grows. ReadLine clears the pointer at the next
      // statement, before another instrument can be added.
      m_openInstrument = &m_recipe.instruments.emplace_back();
    } else if (keyword == "pattern") {
      if (m_patterns.contains(Only(rest))) Fail("the name is taken");
      m_openPattern = &m_patterns[Only(rest)];
    } else if (keyword == "play") {
      Play(rest);
    } else {
      // What is no statement must be a wave. A `loop` or `stereo` with words after it also ends up
      // here and is reported as unknown.
      const Wave wave = Find(kWaves, keyword, "statement");
      // Must come before the push_back, while the size is still the new instrument's index. The
      // note lasts for the whole sound, so the length has to be known already.
      AddNote({.instrument = m_recipe.instruments.size(), .seconds = m_recipe.seconds});
      m_recipe.instruments.push_back({ParseVoice(wave, Options(rest))});
    }
  }

  void ReadBlockLine(Words words) {
    if (m_openInstrument) {
      m_openInstrument->push_back(ParseVoice(Find(kWaves, words.front(), "wave"), Options(words.subspan(1))));
    } else if (m_openPattern) {
      for (const std::string& word : words) ReadStep(word, *m_openPattern);
    } else {
      Fail("an indented line belongs under an instrument or a pattern");
    }
  }

  // A bar line, or pitches[:beats][@gain].
  void ReadStep(std::string_view step, Pattern& pattern) const {
    if (step == "|") {
      const double bars = pattern.seconds / BarSeconds();
      // A bar line adds no time; it only checks the count. Three one-beat steps in a meter of 4
      // make 0.75 bars and fail. The slack absorbs rounding, as from steps of a third of a beat.
      if (std::abs(bars - std::round(bars)) > 1e-6) Fail("a bar line after {:.3f} bars", bars);
      return;
    }
    const auto takeSuffix = [&step](char mark, double fallback, Range range) {
      const std::size_t at = step.find(mark);
      if (at == step.npos) return fallback;
      const double value = ParseNumber(step.substr(at + 1), range);
      step = step.substr(0, at);
      return value;
    };
    const double gain = takeSuffix('@', 1, kAmount);
    // Carries the length over to the following steps, whereas a gain holds for its own step alone.
    pattern.stepBeats = takeSuffix(':', pattern.stepBeats, kDuration);
    const double seconds = pattern.stepBeats * m_beatSeconds;
    // A "-" is a rest: it adds no note, but time still passes below. The pitches of a chord such
    // as "C4+E4" share one start.
    if (step != "-") {
      for (const auto name : Split(step, '+')) {
        pattern.notes.push_back(
            {.start = pattern.seconds, .seconds = seconds, .hertz = ParsePitch(name), .gain = gain});
      }
    }
    pattern.seconds += seconds;
  }

  void Play(Words words) {
    if (words.size() < 2) Fail("play takes an instrument and a pattern");
    const std::size_t instrument = Find(m_instruments, words[0], "instrument");
    const Pattern& pattern = Find(m_patterns, words[1], "pattern");
    double bar = 1, times = 1, transpose = 0, gain = 1, pan = 0;
    Options options(words.subspan(2));
    options.Take("bar", bar, {1, 1000});
    options.Take("times", times, {1, 1000});
    options.Take("transpose", transpose, {-48, 48});
    options.Take("gain", gain, kAmount);
    options.Take("pan", pan, {-1, 1});
    options.RejectRest();

    for (int pass = 0; pass < times; ++pass) {
      // Copies each note, so the pattern stays unchanged for further passes and plays.
      for (Note note : pattern.notes) {
        note.instrument = instrument;
        // Bars count from 1. With bars of 2 s and a pattern of 2 s, bar=3 starts the first pass at
        // 4 s and the second at 6 s.
        note.start += (bar - 1) * BarSeconds() + pass * pattern.seconds;
        // Twelve semitones double the frequency.
        note.hertz *= std::exp2(transpose / 12);
        note.gain *= gain;
        note.pan = pan;
        AddNote(note);
      }
    }
  }

  void AddNote(const Note& note) {
    // Zero means that no length has been given, since neither statement can set it to zero.
    if (m_recipe.seconds == 0) Fail("'length' or 'bars' must come before anything plays");
    // Compares whole samples, the unit in which the mixer places notes. The start must lie inside
    // the sound, but the note may run past its end.
    if (ToSamples(note.start) >= ToSamples(m_recipe.seconds)) Fail("a note starts after the sound has ended");
    m_recipe.notes.push_back(note);
  }

  Recipe m_recipe;
  double m_beatSeconds = 1;
  double m_beatsInBar = 4;
  std::map<std::string, std::size_t> m_instruments;
  std::map<std::string, Pattern> m_patterns;
  Instrument* m_openInstrument = nullptr;
  Pattern* m_openPattern = nullptr;
};

}  // namespace

Recipe ParseRecipe(std::istream& text, const std::string& fileName) {
  Parser parser;
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(text, line);) {
      ++lineNumber;
      parser.ReadLine(line);
    }
    // Runs inside the try, so a recipe without notes is reported at its last line.
    return parser.Finish();
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", fileName, lineNumber, error.what()));
  }
}

}  // namespace tavin::bake::sound
