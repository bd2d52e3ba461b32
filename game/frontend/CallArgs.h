#pragma once
// Reading the arguments of an operation called by name (a button's wiring or
// a script's `call`): bools as true/false (or 1/0), ints as decimal. A missing
// or unreadable argument gives the default and a log line.
#include <string>

#include "engine/core/Bindings.h"

namespace game {

bool ArgBool(const eng::bindings::Args& a, size_t i, bool fallback = true);
int ArgInt(const eng::bindings::Args& a, size_t i, int fallback = 0);
std::string ArgString(const eng::bindings::Args& a, size_t i, const std::string& fallback = "");

}  // namespace game
