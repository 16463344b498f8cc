// The small files of the side screens: the agreement, the volumes and two moments in time.
#include <algorithm>
#include <array>

#include "core/clock.h"
#include "core/flow.h"
#include "core/saves.h"
#include "core/saves/save_file.h"
#include "core/sounds.h"

namespace tavin {
namespace {

constexpr float kFullVolume = 1;

using Agreement = std::array<char, 3>;
// The closing zero is part of the comparison, so a longer word that starts with "ok" doesn't
// match.
constexpr Agreement kAgreed{'o', 'k', '\0'};

// One field list serves both reading and writing. It holds a reference, so the array has to
// outlive the SaveFile.
SaveFile ProvisionFile(Agreement& agreement) {
  return {SaveName::kProvision, [&agreement](FieldStream& stream) {
            for (char& character : agreement) stream.Field(character);
          }};
}

SaveFile TimeFile(SaveName name, DateTimeFileRecord& time) {
  return {name, [&time](FieldStream& stream) { stream.DateTime(time); }};
}

DateTimeFileRecord ReadTime(SaveName name) {
  DateTimeFileRecord time;
  TimeFile(name, time).Read();
  return time;
}

DateTimeFileRecord SaveTimeNow(SaveName name) {
  DateTimeFileRecord time = Common::LocalTime();
  TimeFile(name, time).Write();
  return time;
}

void Volumes(FieldStream& stream) {
  stream.FieldWithin(g_fSoundVolume, 0, kFullVolume, kFullVolume);
  stream.FieldWithin(g_fBGMVolume, 0, kFullVolume, kFullVolume);
}

const SaveFile kSoundFile{SaveName::kSound, Volumes};

}  // namespace

// A file that can't be read leaves the flag as it was, and so does one with other text. A missing
// one sets it, and the zeroed array then can't match kAgreed.
void ReadProvisionFile() {
  Agreement firstLine{};
  const ReadAnswer answer = ProvisionFile(firstLine).Read();
  if (answer == ReadAnswer::kUnreadable) return;
  if (answer == ReadAnswer::kMissing) g_bFirstSettingUser = true;
  // A file of "ok" and a line break reads as 'o', 'k', '\n', and only matches once the break has
  // become a zero.
  std::ranges::replace(firstLine, '\n', '\0');
  if (firstLine == kAgreed) g_bFirstSettingUser = false;
}

void SaveProvisionAgree() {
  g_bFirstSettingUser = false;
  // ProvisionFile takes a reference that it may write through, so it can't be given the constant
  // itself.
  Agreement agreement = kAgreed;
  ProvisionFile(agreement).Write();
}

DateTimeFileRecord ReadStartTime() { return ReadTime(SaveName::kStartTime); }

void SaveStartTime() { SaveTimeNow(SaveName::kStartTime); }

DateTimeFileRecord ReadLastPurchaseTime() { return ReadTime(SaveName::kLastPurchaseTime); }

DateTimeFileRecord SaveLastPurchaseTime() { return SaveTimeNow(SaveName::kLastPurchaseTime); }

void ReadSoundfile(MissingVolumes ifMissing) {
  if (kSoundFile.Read() != ReadAnswer::kMissing) return;
  // This way out assigns no volumes and doesn't write the current ones; the other sets both to
  // full and saves them.
  if (ifMissing == MissingVolumes::kKeep) return kSoundFile.CreateEmpty();
  g_fSoundVolume = g_fBGMVolume = kFullVolume;
  kSoundFile.Write();
}

void SaveSoundfile() { kSoundFile.Write(); }

}  // namespace tavin
