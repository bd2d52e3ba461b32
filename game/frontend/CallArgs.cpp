/*
 * Turns the text arguments of a named operation into typed values, with a fallback for what is
 * missing or does not parse.
 */
#include "game/frontend/CallArgs.h"

#include <charconv>

#include "engine/core/Log.h"

namespace game {

bool ArgBool(const eng::bindings::Args& a, size_t i, bool fallback) {
  if (i >= a.size()) return fallback;
  const std::string& s = a[i];
  if (s == "true" || s == "True" || s == "1") return true;
  if (s == "false" || s == "False" || s == "0") return false;
  eng::log::Warn("argument {} is \"{}\", not true or false; taking {}", i + 1, s, fallback);
  return fallback;
}

int ArgInt(const eng::bindings::Args& a, size_t i, int fallback) {
  if (i >= a.size()) return fallback;
  int v = 0;
  const std::string& s = a[i];
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12" gives
  // 12, while "12a" and an empty string give the fallback.
  if (ec != std::errc() || p != s.data() + s.size()) {
    eng::log::Warn("argument {} is \"{}\", not a whole number; taking {}", i + 1, s, fallback);
    return fallback;
  }
  return v;
}

std::string ArgString(const eng::bindings::Args& a, size_t i, const std::string& fallback) {
  return i < a.size() ? a[i] : fallback;
}

}  // namespace game
