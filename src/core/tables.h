// Reads the eight CSV tables into the catalogue. Their columns are described in docs/tables.md.
//
// A missing file or row leaves the defaults.
#pragma once

namespace tavin {

// The town's six; each does nothing once its table has been read.
void ReadOBJCSV();
void ReadNaturalCSV();
void ReadHUMANCSV();
void ReadLifeListCSV();
void ReadQuestCSV();
void ReadSecretCSV();

// These two start from fresh records at every call.
void ReadEffectCSV();
void ReadPicktureBookCSV();

}  // namespace tavin
