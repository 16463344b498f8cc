// Which tables and save files the town reads when it is built, and which it writes before it is left.
#pragma once

namespace tavin {

void LoadTown();

// Quests, workers, tutorial flags and level achievements are saved where they change, not here.
void SaveAll();

// The few files that are written whenever a window is closed.
void SaveOnClosing();

}  // namespace tavin
