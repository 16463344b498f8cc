/*
 * Serves the driver over text streams: each line read is one command, and each gets one line of
 * JSON back. Answer splits the line with Words, and Parse turns it into a function that has not
 * run yet; only when nothing is left on the line is that function called. A std::runtime_error
 * from any of these steps becomes an answer with "ok" false, and the next line is read as usual
 * unless the game has ended.
 */
#include "hosts/drive/protocol.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "core/engine.h"
#include "hosts/command_line.h"

namespace tavin {
namespace {

using Json = nlohmann::ordered_json;

// Keeps Driver::Wait within 64 bits: 1e12 ms times 60 steps is 6e13.
constexpr double kLongestWait = 1e12;
constexpr double kFarthestTouch = 1e6;

// The words of one command. Each reader throws when the next word is missing or not of its kind.
class Words {
 public:
  explicit Words(const std::string& line) : m_stream(line) {}

  // Skipping white space first makes trailing blanks count as the end of the line.
  bool AtEnd() { return (m_stream >> std::ws).eof(); }
  void ExpectEnd() {
    if (!AtEnd()) throw std::runtime_error(Format("unexpected \"%s\"", Rest("")));
  }

  std::string Word(std::string_view what) {
    ExpectMore(what);
    std::string word;
    m_stream >> word;
    return word;
  }

  // The rest of the line, spaces within it included.
  std::string Rest(std::string_view what) {
    ExpectMore(what);
    std::string rest;
    std::getline(m_stream, rest);
    // Cuts trailing blanks, and the carriage return that a line with Windows line ends leaves
    // behind.
    return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
  }

  template <typename T>
  T Number(std::string_view what, T low, T high) {
    const std::string word = Word(what);
    const std::optional<T> number = ParseNumber<T>(word);
    // Besides numbers out of range this turns away "nan", which std::from_chars accepts for a
    // double, as every comparison with it is false.
    if (number && *number >= low && *number <= high) return *number;
    throw std::runtime_error(Format("\"%s\" is not %s", word, what));
  }

  int Id() { return Number("a finger's id", 0, std::numeric_limits<int>::max()); }
  // A braced list is evaluated from left to right, so x is read before y, and in Finger the id
  // before both. Plain function arguments would not promise that order.
  Vec2 Point() { return {Coordinate(), Coordinate()}; }
  Touch Finger() { return {Id(), Point()}; }

 private:
  double Coordinate() { return Number("a coordinate", -kFarthestTouch, kFarthestTouch); }
  void ExpectMore(std::string_view what) {
    if (AtEnd()) throw std::runtime_error(Format("expected %s", what));
  }

  std::istringstream m_stream;
};

// Rounding in double keeps the output short: the float 0.1 would print as 0.10000000149011612, but
// here gives 0.1.
double Hundredths(float value) { return std::round(value * 100.0) / 100; }

Json Describe(const Sighting& sighting) {
  Json node;
  // A key is left out when the sighting has no such value; only "box" is always there.
  if (sighting.frame) node["frame"] = *sighting.frame;
  if (sighting.text) node["text"] = *sighting.text;
  const auto& [origin, size] = sighting.box;
  node["box"] = {Hundredths(origin.x), Hundredths(origin.y), Hundredths(size.width), Hundredths(size.height)};
  if (sighting.percent) node["percent"] = Hundredths(*sighting.percent);
  return node;
}

void Look(Driver& driver, Json& answer) {
  answer["scene"] = driver.SceneName();
  // An ordered_json object keeps its members in a vector, so adding a key may move the others.
  // This reference must not be used after the keys below are added.
  Json& nodes = answer["nodes"] = Json::array();
  for (const Sighting& sighting : driver.Look()) nodes.push_back(Describe(sighting));
  // Taking them empties the driver's record, so each look reports only what came after the one
  // before.
  const Happenings happenings = driver.TakeHappenings();
  answer["sounds"] = happenings.sounds;
  answer["calls"] = happenings.calls;
  answer["missing"] = happenings.missing;
}

// Reads a command without running it, so that a bad line changes nothing.
std::function<void()> Parse(Words& words, Driver& driver, Json& answer) {
  const std::string command = words.Word("a command");
  if (command == "wait") {
    const double time = words.Number("a time in milliseconds", 0.0, kLongestWait);
    // Fractions are allowed and rounded to whole milliseconds: 16.7 becomes 17, which Wait turns
    // into two frames.
    return [&, time] { driver.Wait(std::llround(time)); };
  }
  // The words are read in the capture, which is evaluated as the lambda is made, so a bad number
  // throws before the driver is touched. The values are held by copy because the lambda runs after
  // Parse has returned.
  if (command == "down") return [&, touch = words.Finger()] { driver.Down(touch.id, touch.location); };
  if (command == "move") {
    std::vector touches{words.Finger()};
    // Two fingers on one line move in a single event, as a pinch needs.
    if (!words.AtEnd()) touches.push_back(words.Finger());
    return [&, touches] { driver.Move(touches); };
  }
  if (command == "up") return [&, id = words.Id()] { driver.Up(id); };
  if (command == "tap") return [&, at = words.Point()] { driver.Tap(at); };
  if (command == "back") return [&] { driver.Back(); };
  if (command == "background") return [&] { driver.Background(); };
  if (command == "foreground") return [&] { driver.Foreground(); };
  if (command == "signin") return [&] { driver.SignIn(); };
  if (command == "purchase") {
    const std::string result = words.Word("ok or fail");
    if (result != "ok" && result != "fail") throw std::runtime_error("expected ok or fail");
    return [&, paid = result == "ok"] { driver.AnswerPurchase(paid); };
  }
  if (command == "shot") return [&, file = words.Rest("a file name")] { driver.Shot(file); };
  if (command == "look") return [&] { Look(driver, answer); };
  throw std::runtime_error(Format("unknown command \"%s\"", command));
}

Json Answer(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Words words(line);
    const std::function<void()> run = Parse(words, driver, answer);
    // Checked before running, so "tap 1 2 3" is refused without a tap.
    words.ExpectEnd();
    run();
  } catch (const std::runtime_error& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Outranks the command's own result, even a successful one, because the game has stopped by
  // itself.
  if (std::string stopped = driver.StopReason(); !stopped.empty())
    answer = {{"ok", false}, {"error", stopped}};
  if (driver.HasEnded()) answer["ended"] = true;
  return answer;
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  // A game that stopped as it launched answers the first command with why.
  for (std::string line; std::getline(commands, line);) {
    // An indent of -1 keeps the JSON on one line. Text that isn't valid UTF-8, perhaps echoed from
    // a bad command, is replaced where dump would otherwise throw. std::endl flushes, so a script
    // waiting for its answer gets it at once.
    answers << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // Tested after answering, so the command that ended the game gets its reply too.
    if (driver.HasEnded()) break;
  }
}

}  // namespace tavin
