/*
 * Reads one argument by position as an int, a bool or a string, checking the index first so that a
 * short list ends in the fallback.
 */
#include "game/career/CareerArgs.h"

#include <charconv>

#include "engine/core/Log.h"

namespace game::career {

int ArgInt(const eng::bindings::Args& a, size_t i, int fallback) {
  if (i < a.size()) {
    const std::string& s = a[i];
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12" gives 12, but "12x", "+5", an empty text or a number
    // too big for int gives the fallback.
    if (ec == std::errc() && p == s.data() + s.size()) return v;
  }
  eng::log::Warn("operation argument {} is not a whole number; using {}", i + 1, fallback);
  return fallback;
}

bool ArgBool(const eng::bindings::Args& a, size_t i, bool fallback) {
  if (i < a.size()) {
    if (a[i] == "true" || a[i] == "1") return true;
    if (a[i] == "false" || a[i] == "0") return false;
  }
  eng::log::Warn("operation argument {} is not true or false; using {}", i + 1, fallback);
  return fallback;
}

std::string ArgString(const eng::bindings::Args& a, size_t i, const std::string& fallback) {
  return i < a.size() ? a[i] : fallback;
}

}  // namespace game::career
