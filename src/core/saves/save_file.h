// One save file: its name and a function that walks its fields. The same walk reads and writes it, so the two
// can't disagree. Files are raw little-endian, without header or padding.
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/records.h"
#include "engine/files.h"

namespace tavin {

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

// Far beyond what play can reach, and small enough for loops over levels and sums of counts.
inline constexpr int kLargestLevel = 9'999;
inline constexpr int kLargestUnitCount = 9'999;
inline constexpr int kLargestTally = 1'000'000'000;

class FieldStream {
 public:
  FieldStream() = default;  // For writing.
  explicit FieldStream(std::string bytes) : m_bytes(std::move(bytes)), m_reading(true) {}

  // Each of these is true when it has read a value; past the end of a short file the value stays as it is.
  template <typename T>
  bool Field(T& value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if (!m_reading) {
      m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
      return false;
    }
    const std::size_t start = m_position;
    m_position += sizeof value;
    if (m_position > m_bytes.size()) return false;
    if constexpr (std::is_same_v<T, bool>) {
      value = m_bytes[start] != 0;
    } else {
      std::memcpy(&value, &m_bytes[start], sizeof value);
    }
    return true;
  }

  template <typename T, typename Predicate>
  bool FieldWhere(T& value, Predicate isValid, std::type_identity_t<T> fallback) {
    if (!Field(value)) return false;
    if (!isValid(value)) Repair(value, fallback);
    return true;
  }

  template <typename T>
  bool FieldWithin(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high,
                   std::type_identity_t<T> fallback) {
    return FieldWhere(
        value, [=](T read) { return read >= low && read <= high; }, fallback);
  }

  // From 0 up; anything else counts as 0.
  template <typename T>
  bool Amount(T& value, std::type_identity_t<T> high = std::numeric_limits<T>::max()) {
    return FieldWithin(value, 0, high, 0);
  }

  bool Level(int& value) { return FieldWithin(value, 1, kLargestLevel, 1); }

  void DateTime(DateTimeFileRecord& time) {
    for (int* part :
         {&time.m_nYear, &time.m_nMonth, &time.m_nDay, &time.m_nHour, &time.m_nMinute, &time.m_nSecond}) {
      Field(*part);
    }
  }

  // Replaces a value that can't be right, and counts it for the log.
  template <typename T>
  void Repair(T& value, std::type_identity_t<T> replacement) {
    value = replacement;
    ++m_repairs;
  }

  bool IsReading() const { return m_reading; }
  const std::string& Bytes() const { return m_bytes; }
  int Repairs() const { return m_repairs; }

 private:
  std::string m_bytes;
  std::size_t m_position = 0;
  bool m_reading = false;
  int m_repairs = 0;
};

// Longer files are read only this far.
inline constexpr std::size_t kLongestSaveFile = 32 * 1024;

// For a file that is there and can't be read: ends the game, and nothing is written from then on (see
// UnreadableSavesMessage).
void StopOnUnreadable(std::string_view name, const engine::WritableRead& file);

// What reading a file found. Only a missing file gets a new game's values; from an unreadable one nothing is
// taken or worked out, and the game stops (see UnreadableSavesMessage).
enum class ReadAnswer { kRead, kMissing, kUnreadable };

// Every file that the game keeps. A SaveFile is named by one of these, and the launch looks at them all.
enum class SaveName {
  kResource,
  kMagic,
  kHero,
  kHuman,
  kEngineer,
  kTutorial,
  kLock,
  kNigrumClear,
  kAchievement,
  kQuest,
  kSecret,
  kTile,
  kTileObject,
  kHouse,
  kLife,
  kFieldClear,
  kPower,
  kProvision,
  kSound,
  kPurchase,
  kStartTime,
  kHistory,
  kLastPurchaseTime,
};

// Their names in the folder, in the order above.
inline constexpr auto kSaveFileNames = std::to_array<std::string_view>({
    "Resource.txt",
    "Magic.txt",
    "Hero.txt",
    "Human.txt",
    "Engineer.txt",
    "TavinTutorial.txt",
    "Lock.txt",
    "NigrumDungeonClear.txt",
    "AchieveMent.txt",
    "QuestAcchieve.txt",
    "SecretAcchieve.txt",
    "Tile.txt",
    "TILE_OBJ.txt",
    "House.txt",
    "LIFE.txt",
    "FieldDungeonStage.txt",
    "DungeonPower.txt",
    "TavinProvision.txt",
    "Sound.txt",
    "Purchase.txt",
    "StartGameTime.txt",
    "MagicHistory.txt",
    "LastPurchaseTime.txt",
});
static_assert(kSaveFileNames.size() == static_cast<std::size_t>(SaveName::kLastPurchaseTime) + 1);

struct SaveFile {
  SaveFile(SaveName file, std::function<void(FieldStream&)> walk)
      : name(kSaveFileNames[static_cast<std::size_t>(file)]), fields(std::move(walk)) {}

  std::string_view name;
  std::function<void(FieldStream&)> fields;

  // A file that a real purchase still owes the disk reads as it would have been written.
  ReadAnswer Read() const;
  // False when the file wasn't saved. Within a SaveTogether the file is only drafted, and stands or falls
  // with the others. Nothing is written once a file could not be read.
  bool Write() const;
  // A missing file is created from what is in memory.
  ReadAnswer ReadOrCreate() const;
  void CreateEmpty() const;
};

}  // namespace tavin
