/*
 * Builds the engine's state as JSON and tests conditions on it. A query splits a pointer once: its
 * first two tokens limit what BuildState has written, and the full pointer is what Holds follows
 * in the result. A partial state keeps the nesting of the whole one, so the same pointer works on
 * both. A condition needs a state built whole or for its own pointer, or its value may be absent.
 */
#include "engine/automation/StateQuery.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"

namespace eng::automation {

using nlohmann::json;

namespace {
// The pointer's token that starts at `from` (after a '/'), unescaped.
std::string Token(const std::string& pointer, size_t from) {
  size_t end = pointer.find('/', from);
  std::string t = pointer.substr(from, end == std::string::npos ? std::string::npos : end - from);
  // "~1" goes before "~0": the other way round, "~01" would first become "~1" and then wrongly
  // "/".
  for (size_t i; (i = t.find("~1")) != std::string::npos;) t.replace(i, 2, "/");
  for (size_t i; (i = t.find("~0")) != std::string::npos;) t.replace(i, 2, "~");
  return t;
}
}  // namespace

StateQuery::StateQuery(const std::string& p) {
  try {
    pointer = json::json_pointer(p);
  } catch (const json::exception&) {
    // The pointer member is still the default one here, which names the whole document, so Holds
    // must check this flag before following it.
    valid = false;
  }
  // Only the entry the pointer starts in ("/Score/time" needs just "Score",
  // and of it just "time").
  if (p.size() > 1 && p[0] == '/') {
    only = Token(p, 1);
    // "/Score/list/0" gives the field "list"; deeper tokens are left to the full pointer. With no
    // second token the field stays empty and the whole entry is written.
    if (size_t second = p.find('/', 1); second != std::string::npos) field = Token(p, second + 1);
  }
}

json BuildState(const std::string& pointer) { return BuildState(StateQuery(pointer)); }

json BuildState(const StateQuery& query) {
  const std::string& only = query.only;
  json state = json::object();
  Engine::Get().WriteState(state, only, query.field);
  // The preference layer registers its own writer; without it, show the store as it is.
  if (!state.contains("prefs") && (only.empty() || only == "prefs")) {
    json prefs = json::object();
    for (auto& [key, value] : PlayerPrefs::All())
      std::visit([&](auto& v) { prefs[key] = v; }, value);
    state["prefs"] = std::move(prefs);
  }
  return state;
}

std::string DumpLine(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

namespace {

// Equality where numbers of any kind compare by value, also inside arrays and objects.
bool Same(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    // One float is enough to compare both as doubles, so 5 equals 5.0.
    if (a.is_number_float() || b.is_number_float()) return a.get<double>() == b.get<double>();
    if (a.is_number_unsigned() && b.is_number_unsigned()) return a.get<uint64_t>() == b.get<uint64_t>();
    if (a.is_number_unsigned() || b.is_number_unsigned()) {
      const json& u = a.is_number_unsigned() ? a : b;
      const json& s = a.is_number_unsigned() ? b : a;
      // Parsed JSON holds 5 as unsigned while a C++ int is stored signed, so mixed pairs are
      // common. The sign is tested before the cast, which would turn -1 into a huge unsigned
      // value.
      return s.get<int64_t>() >= 0 && uint64_t(s.get<int64_t>()) == u.get<uint64_t>();
    }
    return a.get<int64_t>() == b.get<int64_t>();
  }
  if (a.type() != b.type()) return false;
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it) {
      auto jt = b.find(it.key());
      if (jt == b.end() || !Same(*it, *jt)) return false;
    }
    return true;
  }
  return a == b;
}

// -1, 0, 1, or 2 when the two cannot be ordered.
int Order(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) {
    if (Same(a, b)) return 0;
    return a.get<double>() < b.get<double>() ? -1 : 1;
  }
  if (a.is_string() && b.is_string()) {
    // Strings order by bytes, not as numbers: "10" comes before "9".
    int c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  // Holds tests for exactly -1, 0 or 1, so with 2 all four ordering operators fail.
  return 2;
}

}  // namespace

bool Holds(const json& state, const Condition& c, std::string* got) {
  return Holds(state, c, StateQuery(c.pointer), got);
}

bool Holds(const json& state, const Condition& c, const StateQuery& query, std::string* got) {
  const json* found = nullptr;
  if (query.valid) {
    try {
      // The checked at() throws on a missing key or index, which leaves found null.
      found = &state.at(query.pointer);
    } catch (const json::exception&) {
    }
  }
  if (!found) {
    if (got) *got = "nothing at " + c.pointer;
    // This applies to Ne too: a missing value does not count as different.
    return false;
  }
  const json& actual = *found;
  if (got) {
    *got = DumpLine(actual);
    if (got->size() > 300) *got = got->substr(0, 300) + "...";
  }
  switch (c.op) {
    case Op::Eq: return Same(actual, c.value);
    // Values of different types are unequal, so "5" != 5 holds although neither orders before the
    // other.
    case Op::Ne: return !Same(actual, c.value);
    case Op::Lt: return Order(actual, c.value) == -1;
    case Op::Le: { int o = Order(actual, c.value); return o == -1 || o == 0; }
    case Op::Gt: return Order(actual, c.value) == 1;
    case Op::Ge: { int o = Order(actual, c.value); return o == 1 || o == 0; }
    case Op::Contains:
      if (actual.is_string() && c.value.is_string())
        return actual.get_ref<const std::string&>().find(c.value.get_ref<const std::string&>()) != std::string::npos;
      if (actual.is_array()) {
        for (const json& e : actual)
          if (Same(e, c.value)) return true;
        return false;
      }
      if (actual.is_object() && c.value.is_string()) return actual.contains(c.value.get<std::string>());
      return false;
  }
  return false;
}

}  // namespace eng::automation
