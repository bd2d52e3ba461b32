#pragma once
// The state an automation script reads: Engine::WriteState (scene, frame,
// clocks, log, one object per live controller, the static records) plus every
// stored preference under "prefs", and the tests `expect` and `until` make on it.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/automation/Script.h"

namespace eng::automation {

// A pointer read apart once: the top-level entry it starts in, the field of
// that entry it names, and the pointer itself ready to follow. A script that
// waits on one value reads it every frame.
struct StateQuery {
  explicit StateQuery(const std::string& pointer = "");
  std::string only, field;
  nlohmann::json::json_pointer pointer;
  bool valid = true;  // false: not a pointer at all, so it leads nowhere
};

// The whole state, or with `pointer` given just the top-level entry it starts
// in, and of that entry the field it names (writers may leave out the others).
nlohmann::json BuildState(const std::string& pointer = "");
nlohmann::json BuildState(const StateQuery& query);

// True when the condition holds; `got`, when given, tells what the pointer
// found (for messages: formatting it costs, so a loop asks only once it fails).
// Numbers compare as numbers (5 == 5.0); <, <=, >, >= also order strings;
// `contains` finds a substring in a string, an element in an array or a key in an object.
// A pointer that leads nowhere fails.
bool Holds(const nlohmann::json& state, const Condition& c, std::string* got = nullptr);
// The same with the condition's pointer already read apart (`query` made from c.pointer).
bool Holds(const nlohmann::json& state, const Condition& c, const StateQuery& query, std::string* got = nullptr);

// One line of JSON; bytes that are not UTF-8 show as U+FFFD.
std::string DumpLine(const nlohmann::json& j);

}  // namespace eng::automation
