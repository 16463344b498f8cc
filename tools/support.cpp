/*
 * File, text and threading helpers that report trouble by throwing through Fail. Those that cut up
 * text return views into the caller's characters, so that text must outlive the pieces.
 */
#include "support.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace tavin::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail("cannot read {}", file.string());
  std::ostringstream content;
  content << in.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
  std::ofstream out(file, std::ios::binary);
  // Flushing before the test brings out errors that buffering would hide until the destructor,
  // which cannot report them.
  if (!(out << content << std::flush)) Fail("cannot write {}", file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  // Text of nothing but blanks ends here, as substr would throw on npos.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    pieces.push_back(Trim(text.substr(0, end)));
    // The last piece has no separator after it, so even empty text yields one empty piece.
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  auto words = Split(text, ' ');
  std::erase(words, std::string_view{});
  return words;
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses trailing characters, as in "12px", and also "inf" and "nan", which from_chars accepts.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  // One slot per index lets threads store messages without a lock and keeps them in index order.
  std::vector<std::string> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        errors[index] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers;
  // The calling thread works too, hence the 1: 20 items on 8 cores start 7 threads. If the core
  // count is unknown it reads 0, and everything runs here.
  while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
    workers.emplace_back(drain);
  }
  drain();
  // Destroying the threads joins them, which must happen before the messages are read.
  workers.clear();

  std::erase(errors, std::string{});
  if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

}  // namespace tavin::bake
