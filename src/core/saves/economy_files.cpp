// Resources, magic stones and what was bought in the store.
#include "core/catalogue.h"
#include "core/clock.h"
#include "core/economy.h"
#include "core/java_part.h"
#include "core/planet.h"
#include "core/saves.h"
#include "core/saves/save_file.h"

namespace tavin {
namespace {

// A new game's ether, ANU and quark each start at this amount.
constexpr std::int64_t kStartingResources = 200'000;
constexpr int kStartingNaturalLimit = 9;
constexpr int kStartingStones = 9;

// The order of these calls is the file's layout, for reading and writing alike. The five totals
// take 8 bytes each, so the two limits start at byte 40; a field added in the middle would shift
// what older files hold.
void ResourceFileRecord(FieldStream& stream) {
  for (std::int64_t* total :
       {&g_llTotalEther, &g_llTotalANU, &g_llTotalQuark, &g_llTotalPopulation, &g_llTOTALAWAKEPOINT}) {
    stream.Amount(*total);
  }
  stream.Amount(g_nOBJLIMITUID, kCatalogueIdLimit);
  // Falls back to 9 and not to 0, so a damaged limit reads as a new game's.
  stream.FieldWithin(g_nNaturalLimitUID, 0, kCatalogueIdLimit, kStartingNaturalLimit);
}

void PurchaseTotals(FieldStream& stream) {
  stream.Amount(g_nPurchaseMagicStone);
  stream.Amount(g_nPurchaseCount, kLargestTally);
}

// One entry of the history: the stones first, then when they were bought.
void PurchaseHistoryFileRecord(FieldStream& stream, MagicStone& purchase) {
  stream.Amount(purchase.m_nAmount);
  stream.DateTime(purchase);
}

void PurchaseHistory(FieldStream& stream) {
  // A short file leaves the entries it doesn't reach as they were, so purchases from an earlier
  // read must be cleared first.
  if (stream.IsReading()) g_pMagicStoneData.fill({});
  for (MagicStone& purchase : g_pMagicStoneData) PurchaseHistoryFileRecord(stream, purchase);
}

const SaveFile kResourceFile{SaveName::kResource, ResourceFileRecord};
const SaveFile kMagicFile{SaveName::kMagic, [](FieldStream& stream) { stream.Amount(g_nMagicStone); }};
const SaveFile kPurchaseFile{SaveName::kPurchase, PurchaseTotals};
const SaveFile kHistoryFile{SaveName::kHistory, PurchaseHistory};

}  // namespace

void ReadResourcefile(Reader reader) {
  const ReadAnswer answer = kResourceFile.Read();
  if (answer == ReadAnswer::kUnreadable) return;
  const bool found = answer == ReadAnswer::kRead;
  if (reader == Reader::kShop && !found) kResourceFile.CreateEmpty();
  if (reader != Reader::kTown) return;

  // The values are set in memory first, because Write walks the same globals.
  if (!found) {
    g_llTotalEther = g_llTotalANU = g_llTotalQuark = kStartingResources;
    g_llTotalPopulation = g_llTOTALAWAKEPOINT = 0;
    g_nOBJLIMITUID = 0;
    g_nNaturalLimitUID = kStartingNaturalLimit;
    kResourceFile.Write();
  }
  // Taken after both branches, so the copies equal the limits whether these were read or have just
  // been set.
  g_nLastOBJLIMITUID = g_nOBJLIMITUID;
  g_nLastNaturalLimitUID = g_nNaturalLimitUID;
  UpdateRizeziPowerLeaderboard();
}

void SaveResourcefile() { kResourceFile.Write(); }

void ReadMagic(Reader reader) {
  // A file that was read and one that can't be read both end here; only a missing one goes on.
  if (kMagicFile.Read() != ReadAnswer::kMissing) return;
  if (reader == Reader::kTown) {
    g_nMagicStone = kStartingStones;
    kMagicFile.Write();
  } else if (reader == Reader::kShop) {
    kMagicFile.CreateEmpty();
  }
}

void SaveMagic() { kMagicFile.Write(); }

void ReadPurchase(Reader reader) {
  if (reader == Reader::kTown) {
    // Counted afresh from the catalogue's owned counts, so the human file must have been read
    // before this. Base-grade brownies are left out: a new game gives one of each for nothing.
    g_nSummonBrauinNum = 0;
    for (const Human& row : g_pKHumanICON) {
      if (row.IsBrownie() && row.m_nGrade != kBaseGrade) g_nSummonBrauinNum += row.m_nOwnedCount;
    }
  }
  if (kPurchaseFile.Read() != ReadAnswer::kMissing) return;
  g_nPurchaseMagicStone = g_nPurchaseCount = 0;
  kPurchaseFile.Write();
}

void SavePurchase() { kPurchaseFile.Write(); }

void ReadPurchasehistory(bool createIfMissing) {
  if (kHistoryFile.Read() != ReadAnswer::kMissing) return;
  // Memory is emptied even when no file is to be created, so the caller never sees an older
  // history.
  g_pMagicStoneData.fill({});
  if (createIfMissing) kHistoryFile.Write();
}

void SavePurchasehistory(int amount) {
  // The count starts at 1 and must already include this purchase: number 1 goes to entry 0. Past
  // the last entry nothing is recorded, but the file is still written.
  if (g_nPurchaseCount >= 1 && g_nPurchaseCount <= std::ssize(g_pMagicStoneData)) {
    g_pMagicStoneData[g_nPurchaseCount - 1] = {Common::LocalTime(), amount};
  }
  kHistoryFile.Write();
}

}  // namespace tavin
