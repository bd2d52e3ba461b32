#include "game/state/GameValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
using eng::PlayerPrefs;

enum class Rule { Plain, IndexIsDefault, FirstAlwaysOne };

// One row of the record: where the field lives, under which key it is stored
// (none for a field kept only in memory), its program-start value and the
// value an absent key loads as.
struct Field {
  const char* name;
  const char* key;  // nullptr: not stored
  const char* suffix;
  std::variant<float*, int*, bool*, std::span<int>> slot;
  double initial;
  double loadDefault;
  Rule rule;
};

#define GAME_VALUES_ROW_STORED(type, field, key, initial, loadDefault) \
  Field{#field, key, "", &GameValues::field, double(initial), double(loadDefault), Rule::Plain},
#define GAME_VALUES_ROW_TABLE(length, field, key, suffix, loadDefault, rule) \
  Field{#field, key, suffix, std::span<int>(GameValues::field), 0.0, double(loadDefault), Rule::rule},
#define GAME_VALUES_ROW_LOCAL(type, field, initial) \
  Field{#field, nullptr, "", &GameValues::field, double(initial), 0.0, Rule::Plain},

const Field kFields[] = {
    GAME_VALUES_RECORD(GAME_VALUES_ROW_STORED, GAME_VALUES_ROW_TABLE, GAME_VALUES_ROW_LOCAL)};

template <class... F>
struct Visit : F... {
  using F::operator()...;
};

void Load(const Field& f) {
  std::visit(Visit{[&](float* v) { *v = PlayerPrefs::GetFloat(f.key, float(f.loadDefault)); },
                   [&](int* v) { *v = PlayerPrefs::GetInt(f.key, int(f.loadDefault)); },
                   [&](bool* v) { *v = PlayerPrefs::GetInt(f.key, int(f.loadDefault)) != 0; },
                   [&](std::span<int> a) {
                     for (size_t i = 0; i < a.size(); ++i) {
                       int def = f.rule == Rule::IndexIsDefault ? int(i) : int(f.loadDefault);
                       a[i] = PlayerPrefs::GetInt(keys::Indexed(f.key, int(i), f.suffix), def);
                     }
                     if (f.rule == Rule::FirstAlwaysOne && !a.empty()) a[0] = 1;
                   }},
             f.slot);
}

void Store(const Field& f) {
  std::visit(Visit{[&](float* v) { PlayerPrefs::SetFloat(f.key, *v); },
                   [&](int* v) { PlayerPrefs::SetInt(f.key, *v); },
                   [&](bool* v) { PlayerPrefs::SetInt(f.key, *v ? 1 : 0); },
                   [&](std::span<int> a) {
                     for (size_t i = 0; i < a.size(); ++i)
                       PlayerPrefs::SetInt(keys::Indexed(f.key, int(i), f.suffix), a[i]);
                   }},
             f.slot);
}

void Reset(const Field& f) {
  std::visit(Visit{[&](float* v) { *v = float(f.initial); },
                   [&](int* v) { *v = int(f.initial); },
                   [&](bool* v) { *v = f.initial != 0; },
                   [&](std::span<int> a) { std::fill(a.begin(), a.end(), int(f.initial)); }},
             f.slot);
}

nlohmann::json ToJson(const Field& f) {
  return std::visit(Visit{[](float* v) { return nlohmann::json(*v); },
                          [](int* v) { return nlohmann::json(*v); },
                          [](bool* v) { return nlohmann::json(*v); },
                          [](std::span<int> a) { return nlohmann::json(std::vector<int>(a.begin(), a.end())); }},
                    f.slot);
}
}  // namespace

void GameValues::LoadValues() {
  for (const Field& f : kFields)
    if (f.key) Load(f);
}

void GameValues::Save() {
  for (const Field& f : kFields)
    if (f.key) Store(f);
}

void GameValues::ResetAll() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
}

void GameValues::ResetToInitial() {
  for (const Field& f : kFields) Reset(f);
}

void GameValues::RegisterState() {
  eng::Engine::Get().AddStateWriter("GameValues", [](nlohmann::json& j) {
    for (const Field& f : kFields) j[f.name] = ToJson(f);
  });
}

int CheckedIndex(int value, int size, const char* key, int fallback) {
  if (value >= 0 && value < size) return value;
  eng::log::Warn("stored value {} of \"{}\" is outside 0..{}; using {}", value, key, size - 1, fallback);
  return fallback;
}

const std::string& CheckedEntry(const std::vector<std::string>& table, int index, const char* key) {
  static const std::string none;
  return table.empty() ? none : table[size_t(CheckedIndex(index, int(table.size()), key))];
}

int CheckedGameTime(int minutes) {
  for (int m : {5, 10, 15, 30, 45})
    if (minutes == m) return m;
  eng::log::Warn("stored value {} of \"{}\" is not a match length; using 5", minutes, keys::kGameTime);
  return 5;
}

}  // namespace game
