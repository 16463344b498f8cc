// The driver's text protocol, described in docs/driver.md: one command a line, one line of JSON for each.
#pragma once

#include <iosfwd>

#include "hosts/drive/driver.h"

namespace tavin {

// Answers commands until the input or the game ends.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace tavin
