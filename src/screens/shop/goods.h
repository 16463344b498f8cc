// What the shop sells from its two lists, and what a sale does to the player's purse and files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tavin {

struct ResourcePackage {
  int stones;
  std::int64_t amount;  // Of each of the three resources.
};
inline constexpr std::array kResourcePackages{
    ResourcePackage{1, 100'000},      ResourcePackage{50, 5'000'000},   ResourcePackage{100, 11'000'000},
    ResourcePackage{150, 18'000'000}, ResourcePackage{200, 26'000'000},
};

// False, with nothing bought, when it can't be saved.
bool CreditResourcePackage(const ResourcePackage& package);

// Pays out a pack that the store has sold and does the bookkeeping, even on a full disk: what can't be saved
// yet is saved as soon as there is room. Returns the time recorded for it.
DateTimeFileRecord CreditStonePack(int pack);

// Fills in a pattern that takes a number of stones and then the six parts of a time.
std::string StonesAndTime(std::string_view pattern, int stones, const DateTimeFileRecord& time);

}  // namespace tavin
