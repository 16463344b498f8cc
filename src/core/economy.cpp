/*
 * Does the sums on prices and on the player's global totals, and writes amounts out for display.
 * CanAfford only tests; Spend takes the price without asking, so the test has to come first or a
 * total can drop below 0.
 */
#include "core/economy.h"

#include "core/arithmetic.h"

namespace tavin {

Resources Resources::operator*(std::int64_t factor) const {
  return {SaturatingMul(ether, factor), SaturatingMul(anu, factor), SaturatingMul(quark, factor)};
}

// Truncates toward zero in each part; the divisor must not be 0.
Resources Resources::operator/(std::int64_t divisor) const {
  return {ether / divisor, anu / divisor, quark / divisor};
}

bool CanAfford(const Resources& price) {
  return g_llTotalEther >= price.ether && g_llTotalANU >= price.anu && g_llTotalQuark >= price.quark;
}

void Earn(const Resources& amount) {
  g_llTotalEther = SaturatingAdd(g_llTotalEther, amount.ether);
  g_llTotalANU = SaturatingAdd(g_llTotalANU, amount.anu);
  g_llTotalQuark = SaturatingAdd(g_llTotalQuark, amount.quark);
}

void Spend(const Resources& price) { Earn(price * -1); }

void AddMagicStones(int stones) { g_nMagicStone = SaturatingAdd(g_nMagicStone, stones); }

// A sign would be counted as a digit, so WithCommas passes unsigned text. "1234567" gets commas
// with 6 and 3 digits left: "1,234,567".
std::string util_add_comma_to_num(std::string_view digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string WithCommas(std::int64_t amount) {
  return util_add_comma_to_num(std::to_string(static_cast<std::uint64_t>(amount)));
}

Resources SoldierPrice(const Human& row) {
  const auto priceOf = [&](std::int64_t base) {
    // Multiplying before dividing by 50 keeps small prices rising. Base 100 at level 3 with 7
    // owned is 300 + 2100 / 50 = 342.
    const std::int64_t levelled = SaturatingMul(base, row.m_nLevel);
    return SaturatingAdd(levelled, SaturatingMul(levelled, row.m_nOwnedCount) / 50);
  };
  return {priceOf(row.m_llBaseEther), priceOf(row.m_llBaseANU), priceOf(row.m_llBaseQuark)};
}

}  // namespace tavin
