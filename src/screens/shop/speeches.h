// What each hero and brownie says on being summoned.
#pragma once

#include <string_view>

#include "screens/shop/summons.h"

namespace tavin {

std::string_view HeroSpeech(HeroKind kind);
std::string_view BrownieSpeech(BrownieKind kind);

}  // namespace tavin
