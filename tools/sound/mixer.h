// Plays a recipe's notes into finished audio: echo, reverb, the ending or the loop, and loudness.
#pragma once

#include "sound/recipe.h"
#include "sound/samples.h"

namespace tavin::bake::sound {

// Exactly as long as the recipe says. Whatever rings past the end of a loop is heard at its start; any
// other sound fades to zero. A sound too spiky to reach its loudness comes out quieter, never clipped.
Channels Mix(const Recipe& recipe);

}  // namespace tavin::bake::sound
