#pragma once
// Arguments of the career screens' operations called by name (a button's
// wiring or a script's `call`): ints as decimal, bools as true/false or 1/0.
// A missing or unreadable argument gives the fallback and a log line.
#include <string>

#include "engine/core/Bindings.h"

namespace game::career {

int ArgInt(const eng::bindings::Args& a, size_t i, int fallback = 0);
bool ArgBool(const eng::bindings::Args& a, size_t i, bool fallback = true);
std::string ArgString(const eng::bindings::Args& a, size_t i, const std::string& fallback = "");

}  // namespace game::career
