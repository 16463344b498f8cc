// A disk that fills up, for the tests of a full disk. Every save is begun as a draft beside its file (see
// engine/files.h); once the disk is full, a draft can't even be begun, as on a real full disk, and the game
// logs "No space left on device".
#pragma once

#include <optional>

namespace tavin {

// After `drafts` more drafts have been begun, every new one fails, until this is called again; nothing gives
// the disk its room back. Nothing means a disk with room.
void FillDiskAfter(std::optional<int> drafts);
// Whether a draft has failed so since the last FillDiskAfter.
bool DiskRefusedAWrite();

}  // namespace tavin
