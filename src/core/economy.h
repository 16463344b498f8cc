// What the player has to spend, and the arithmetic of prices. Sums and products saturate.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/human.h"
#include "core/records.h"

namespace tavin {

inline std::int64_t g_llTotalEther, g_llTotalANU, g_llTotalQuark;
inline std::int64_t g_llTotalPopulation, g_llTOTALAWAKEPOINT;
inline int g_nMagicStone;

// Everything ever bought in the store.
inline int g_nPurchaseMagicStone, g_nPurchaseCount;
inline std::array<MagicStone, 1000> g_pMagicStoneData;

// A price or a reward.
struct Resources {
  std::int64_t ether = 0, anu = 0, quark = 0;

  Resources operator*(std::int64_t factor) const;
  Resources operator/(std::int64_t divisor) const;
  bool operator==(const Resources&) const = default;
};

// The current price of a KICon or a Human, or a KAcchievement's own reward.
template <typename Record>
Resources PriceOf(const Record& record) {
  return {record.m_llEther, record.m_llANU, record.m_llQuark};
}

bool CanAfford(const Resources& price);
void Earn(const Resources& amount);
void Spend(const Resources& price);
void AddMagicStones(int stones);

// Copies a run of digits with a comma every three, counted from the right.
std::string util_add_comma_to_num(std::string_view digits);
// Amounts are always shown unsigned.
std::string WithCommas(std::int64_t amount);

// Sets the current price of a row and its texts.
template <typename Record>
void SetPrice(Record& record, const Resources& price) {
  record.m_llEther = price.ether;
  record.m_llANU = price.anu;
  record.m_llQuark = price.quark;
  record.m_strEtherText = WithCommas(price.ether);
  record.m_strANUText = WithCommas(price.anu);
  record.m_strQuarkText = WithCommas(price.quark);
}

// Base price times level, and 2 percent more for every soldier of the kind already owned.
Resources SoldierPrice(const Human& row);

}  // namespace tavin
