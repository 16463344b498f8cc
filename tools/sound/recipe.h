// A sound recipe (docs/sound.md), read into instruments and the notes that they play.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "sound/voice.h"

namespace tavin::bake::sound {

using Instrument = std::vector<Voice>;

struct Note {
  std::size_t instrument = 0;  // index into Recipe::instruments
  double start = 0;
  double seconds = 0;
  double hertz = 1;
  double gain = 1;
  double pan = 0;  // -1 is left, 1 right
};

struct Echo {
  double delay = 0.1;
  double feedback = 0.3;
};

struct Reverb {
  double decay = 1;
  double mix = 0.2;
};

struct Recipe {
  double seconds = 0;
  double loudness = -17;  // decibels below full scale, of the loudest tenth of a second
  bool loop = false;
  bool stereo = false;
  std::optional<Echo> echo;
  std::optional<Reverb> reverb;

  // A voice written outside any instrument is an instrument of its own with a single note of 1 Hz, so
  // that its pitch reads as hertz.
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
};

// Throws std::runtime_error, beginning with "fileName:line:".
Recipe ParseRecipe(std::istream& text, const std::string& fileName);

}  // namespace tavin::bake::sound
