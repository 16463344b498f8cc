// Seeded chance. A test tries one seed, or many with TAVIN_LONG_TESTS=1; TAVIN_SEED names the first.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <ranges>
#include <string>
#include <string_view>

namespace tavin {

inline auto Seeds(int many = 16) {
  const char* chosen = std::getenv("TAVIN_SEED");
  const int first = chosen ? std::stoi(chosen) : 1;
  return std::views::iota(first, first + (std::getenv("TAVIN_LONG_TESTS") ? many : 1));
}

// The standard distributions differ from library to library, so a seed would not travel with them.
class Chance {
 public:
  // Each purpose gets its own run of numbers from the same seed.
  Chance(int seed, std::string_view purpose) {
    const std::string key = std::to_string(seed) + std::string(purpose);
    std::seed_seq sequence(key.begin(), key.end());
    m_engine.seed(sequence);
  }

  int Below(std::int64_t limit) { return static_cast<int>(m_engine() % limit); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int percent) { return Below(100) < percent; }
  float Fraction() { return static_cast<float>(Below(1000)) / 1000; }

  template <typename List>
  const auto& OneOf(const List& list) {
    return *std::next(std::begin(list), Below(std::ssize(list)));
  }

 private:
  std::mt19937 m_engine;
};

}  // namespace tavin
