// The 23 save files, read into and written from the global state. Their layouts are in docs/saves.md.
//
// Scenes hand state to each other through these files: each reads what it shows when it is built. A short
// file leaves the values it doesn't reach as they were; a value out of its range counts as empty or as its
// default. A file is replaced whole or not at all. Nothing here touches the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/people.h"
#include "core/records.h"

namespace tavin {

// A file that is there and can't be read (no right to it, a folder, pipe or device in its place, a failing
// disk) is never written over: the game ends at once and saves nothing more, and only a missing file gets a
// new game's values. These are the files met so far this launch, and why each couldn't be read.
struct UnreadableSave {
  std::string name;
  std::string why;  // In a player's words, such as "you aren't allowed to read it".
  bool atLaunch;    // Met before the first scene, when nothing had been saved yet.
};
inline std::vector<UnreadableSave> g_pUnreadableSaves;
// What the host tells the player once the game has ended for them, in a few lines; empty while every file
// could be read.
std::string UnreadableSavesMessage();

// Every save file is read once before the first scene is built, so that one that can't be read stops the
// launch before anything runs on it. False when the game has stopped.
bool CheckSaveFiles();
// Forgets what the last launch met and owed.
void ResetSaves();

// The saves of one action that takes something from the player and gives something back in another file:
// they stand or fall together. While one is open every save is only drafted beside its file; Commit puts
// all the drafts in place, or, when one of them couldn't be written (a full disk), none.
//
// What then happens to memory depends on what the action is. Mostly the player loses nothing and gains
// nothing: the values given here go back to what they were when it was opened, and the caller shows no
// success. A real purchase, which the store has already charged, is kept, and its files are owed: each is
// written as soon as the disk has room, and until then it reads as it would have been written.
class SaveTogether {
 public:
  // Undoes the action in these values when it can't be saved.
  template <typename... Kept>
  explicit SaveTogether(Kept&... kept) : SaveTogether(IfUnsaved::kUndo) {
    (m_undo.push_back([&kept, before = kept]() mutable { kept = std::move(before); }), ...);
  }
  // For a real purchase.
  static SaveTogether Owing() { return SaveTogether(IfUnsaved::kOwe); }
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
  SaveTogether(SaveTogether&& other) noexcept = delete;
  ~SaveTogether();

  // True when every file was saved (or, for a purchase, is owed). Once only; a SaveTogether opened within
  // another leaves it all to the outer one.
  bool Commit();

 private:
  enum class IfUnsaved { kUndo, kOwe };
  explicit SaveTogether(IfUnsaved ifUnsaved);

  IfUnsaved m_ifUnsaved;
  bool m_outermost;
  bool m_committed = false;
  std::vector<std::function<void()>> m_undo;
};

// Economy. When the file is missing the town starts a new game's and creates it, the shop creates an empty
// one, and the battle does nothing. The town's reader also submits the awake points.
void ReadResourcefile(Reader reader);
void SaveResourcefile();
void ReadMagic(Reader reader);
void SaveMagic();

// People; these need the people table. They set up what they read, and the town's add to g_nTAVINPOWER.
// Only the town creates a missing human or hero file.
void ReadHumanFile(Reader reader);
void SaveHumanFile();
void ReadHeroFile(Reader reader);
void SaveHeroFile();
void ReadEngineerFile(Reader reader);
void SaveEngineerFile();
void ReadLIFEFile();
void SaveLIFEFile();

// The planet; these need both catalogues. A missing file is created from memory.
void ReadTileFile();
void SaveTileFile();
void ReadTileOBJFile();
void SaveTileOBJFile();
void ReadHouse();
void SaveHouse();
void ReadQuestFile();
void SaveQuestFile();
void ReadSecretFile();
void SaveSecretFile();

// Progress.
void ReadTutorialFile();
void SaveTutorialFile();
void ReadLock();
void SaveLock();
void ReadNigrumDungeonClear(Reader reader);
void SaveNigrumDungeonClear();
void ReadFieldDungeonStage();
void SaveFieldDungeonStage();
void ReadAchieveMentState();
void SaveAchieveMentState();
void ReadDungeonPower();  // 0 without the file.
void SaveDungeonPower();

// The terms and the start of the game. A time whose file is missing is all zeros.
void ReadProvisionFile();
void SaveProvisionAgree();
DateTimeFileRecord ReadStartTime();
void SaveStartTime();

// Volumes. The first-run screens start a missing file at full volume; the others create it empty.
enum class MissingVolumes { kFull, kKeep };
void ReadSoundfile(MissingVolumes ifMissing);
void SaveSoundfile();

// Purchases.
void ReadPurchase(Reader reader);  // The town's also recounts the summoned brownies.
void SavePurchase();
DateTimeFileRecord ReadLastPurchaseTime();
DateTimeFileRecord SaveLastPurchaseTime();  // Writes the time now, and returns it.
void ReadPurchasehistory(bool createIfMissing);
// Records purchase number g_nPurchaseCount, if the history has room for it.
void SavePurchasehistory(int amount);

}  // namespace tavin
