/*
 * Keeps the game's static values in step with PlayerPrefs through one table, in which each row
 * ties a field to its key, defaults and allowed range. Loading, saving, resetting and the state
 * dump all walk that table, and a visitor picks the handling by the field's type. Stored ints are
 * checked as they are loaded and repaired in the store, as are the keys that scenes hand to each
 * other without a field. The helpers at the end check single texts, indices and match lengths for
 * code that reads them directly.
 */
#include "game/state/GameValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {
using eng::PlayerPrefs;

// How a table row fills its entries on load: Plain gives every absent entry the row's default,
// IndexIsDefault gives entry i the value i, and FirstAlwaysOne sets entry 0 to 1 whatever was
// stored.
enum class Rule { Plain, IndexIsDefault, FirstAlwaysOne };

// Where a stored int may lie. An amount outside moves to the nearest end (a
// balance past the ceiling keeps the ceiling); an index or a flag outside goes
// back to its load default (a team past the table is no team near it).
struct Range {
  // Both ends are included, which is why the index ranges below end at count - 1.
  int lo, hi;
  bool clamp;
  bool (*allowed)(int) = nullptr;  // the values within lo..hi that may be stored, when not all
};

bool IsMatchLength(int minutes) {
  for (int m : {5, 10, 15, 30, 45})
    if (minutes == m) return true;
  return false;
}

namespace valid {
constexpr Range Any{INT_MIN, INT_MAX, true};
constexpr Range Coins{0, economy::kCoinCeiling, true};
constexpr Range Count{0, economy::kCountCeiling, true};
constexpr Range Attribute{0, 100, true};
constexpr Range Stage{0, 3, true};   // tournament group opponents beaten
constexpr Range Level{0, 9, true};   // penalty levels reached
constexpr Range Team{0, kTeamCount - 1, false};
constexpr Range Kit{0, kKitCount - 1, false};
constexpr Range Ball{0, kBallCount - 1, false};
constexpr Range Group{0, kGroupCount - 1, false};
constexpr Range Flag{0, 1, false};
constexpr Range Difficulty{0, 2, false};   // EASY, NORMAL, HARD
// This range must not clamp: 20 lies within 5..45 but is no match length, and clamping would hand
// it back unchanged. It falls back to the load default instead.
constexpr Range MatchLength{5, 45, false, IsMatchLength};  // minutes
}  // namespace valid

// The keys other scenes hand over that the game counts with or indexes by.
struct HandOverKey {
  const char* key;
  int count;  // 1, or how many "key" + i there are
  Range range;
  int def;
};
const HandOverKey kHandOverKeys[] = {
    {keys::kFlagPlayerNo, 1, valid::Team, 0},   {keys::kFlagOplayerNo, 1, valid::Team, 0},
    {keys::kFlagTplayerNo, 1, valid::Team, 0},
    {keys::kGroupT, 4, valid::Team, 0},         {keys::kTounamentStatus, 1, {0, 3, false}, 0},
    {keys::kScorePlayer, 1, valid::Count, 0},   {keys::kScoreOpponent, 1, valid::Count, 0},
    {keys::kTotalEarning, 1, valid::Count, 0},
};

// A stored int checked against its range; out of range, logged once and
// written back repaired, so no later reader meets it again.
int Repaired(const std::string& key, int value, const Range& r, int def) {
  // With Stage (0..3, clamped) a stored 7 becomes 3; with the tournament status (0..3, not
  // clamped) a 7 becomes its default, 0.
  if (value >= r.lo && value <= r.hi && (!r.allowed || r.allowed(value))) return value;
  int fixed = r.clamp ? std::clamp(value, r.lo, r.hi) : def;
  eng::log::Warn("stored value {} of \"{}\" is outside {}..{}{}; repaired to {}", value, key, r.lo, r.hi,
                 r.allowed ? " or not one of its values" : "", fixed);
  PlayerPrefs::SetInt(key, fixed);
  return fixed;
}

// One row of the record: where the field lives, under which key it is stored
// (none for a field kept only in memory), its program-start value and the
// value an absent key loads as.
struct Field {
  const char* name;
  const char* key;  // nullptr: not stored
  const char* suffix;
  // Points straight at the static member, so work on the row is work on the live value. A span
  // covers a whole array, stored as one key per entry.
  std::variant<float*, int*, bool*, std::span<int>> slot;
  double initial;
  double loadDefault;
  Rule rule;
  Range range;
};

#define GAME_VALUES_ROW_STORED(type, field, key, initial, loadDefault, range) \
  Field{#field, key, "", &GameValues::field, double(initial), double(loadDefault), Rule::Plain, valid::range},
// The initial value is fixed at 0 for tables, so Reset clears them even where the load default is
// something else.
#define GAME_VALUES_ROW_TABLE(length, field, key, suffix, loadDefault, rule, range) \
  Field{#field, key, suffix, std::span<int>(GameValues::field), 0.0, double(loadDefault), Rule::rule, valid::range},
#define GAME_VALUES_ROW_LOCAL(type, field, initial) \
  Field{#field, nullptr, "", &GameValues::field, double(initial), 0.0, Rule::Plain, valid::Any},

// A row added to the record is picked up here, and so joins loading, saving, resetting and the
// state dump together.
const Field kFields[] = {
    GAME_VALUES_RECORD(GAME_VALUES_ROW_STORED, GAME_VALUES_ROW_TABLE, GAME_VALUES_ROW_LOCAL)};

// Merges several lambdas into one overloaded callable, so std::visit selects by the slot's type. A
// slot type without a matching lambda fails to compile.
template <class... F>
struct Visit : F... {
  using F::operator()...;
};

void Load(const Field& f) {
  // Floats are taken as stored; the row's range is applied only to ints and int tables.
  std::visit(Visit{[&](float* v) { *v = PlayerPrefs::GetFloat(f.key, float(f.loadDefault)); },
                   [&](int* v) {
                     *v = Repaired(f.key, PlayerPrefs::GetInt(f.key, int(f.loadDefault)), f.range, int(f.loadDefault));
                   },
                   [&](bool* v) { *v = PlayerPrefs::GetInt(f.key, int(f.loadDefault)) != 0; },
                   [&](std::span<int> a) {
                     for (size_t i = 0; i < a.size(); ++i) {
                       int def = f.rule == Rule::IndexIsDefault ? int(i) : int(f.loadDefault);
                       const std::string key = keys::Indexed(f.key, int(i), f.suffix);
                       a[i] = Repaired(key, PlayerPrefs::GetInt(key, def), f.range, def);
                     }
                     // Done after the loop so that it overrides a stored 0. Only memory changes
                     // here; the store follows at the next Save.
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
  // These keys have no field to load into, so they are checked in the store itself.
  RepairHandOverKeys();
}

void GameValues::AddCoins(int amount) {
  // The sum is made in long long so it cannot overflow before the clamp. A balance of 30 charged
  // 100 ends at 0 and the charge is not refused, so whether the player can pay must be checked
  // beforehand.
  PlayerMoney = int(std::clamp<long long>((long long)PlayerMoney + amount, 0, economy::kCoinCeiling));
}

// Clamping to one below the ceiling before adding keeps a full counter at the ceiling, and turns a
// damaged -4 into 1.
void GameValues::CountOne(int& counter) { counter = std::clamp(counter, 0, economy::kCountCeiling - 1) + 1; }

void GameValues::RepairHandOverKeys() {
  for (const HandOverKey& h : kHandOverKeys)
    for (int i = 0; i < h.count; ++i) {
      std::string key = h.count == 1 ? h.key : keys::Indexed(h.key, i);
      // An absent key stays absent, so a later HasKey still tells that nothing was handed over.
      if (PlayerPrefs::HasKey(key)) Repaired(key, PlayerPrefs::GetInt(key, h.def), h.range, h.def);
    }
}

bool GameValues::ValidRange(const std::string& key, int& lo, int& hi) {
  auto found = [&](const Range& r) {
    lo = r.lo;
    hi = r.hi;
    return true;
  };
  for (const Field& f : kFields) {
    // Memory-only fields and floats have no int range to report. When no key matches, lo and hi
    // are left untouched.
    if (!f.key || std::holds_alternative<float*>(f.slot)) continue;
    if (auto* a = std::get_if<std::span<int>>(&f.slot)) {
      for (size_t i = 0; i < a->size(); ++i)
        if (keys::Indexed(f.key, int(i), f.suffix) == key) return found(f.range);
    } else if (key == f.key) {
      return found(f.range);
    }
  }
  for (const HandOverKey& h : kHandOverKeys)
    for (int i = 0; i < h.count; ++i)
      if ((h.count == 1 ? std::string(h.key) : keys::Indexed(h.key, i)) == key) return found(h.range);
  return false;
}

void GameValues::Save() {
  for (const Field& f : kFields)
    if (f.key) Store(f);
}

void GameValues::ResetAll() {
  // Clears the store but not the static fields. Run LoadValues before the next Save, or the old
  // values are written back.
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

std::string StoredText(const char* key, const std::string& def, size_t cap) {
  // The length is checked before the text is fetched; a text of exactly cap bytes is still
  // accepted.
  if (size_t length = PlayerPrefs::StringLength(key); length > cap) {
    eng::log::Warn("stored text of \"{}\" is {} bytes long, more than its {}; repaired to \"{}\"", key, length, cap,
                   def);
    PlayerPrefs::SetString(key, def);
    return def;
  }
  return PlayerPrefs::GetString(key, def);
}

// Unlike Repaired, this leaves the store alone. The fallback is returned unchecked, so it must
// itself lie within the size.
int CheckedIndex(int value, int size, const char* key, int fallback) {
  if (value >= 0 && value < size) return value;
  eng::log::Warn("stored value {} of \"{}\" is outside 0..{}; using {}", value, key, size - 1, fallback);
  return fallback;
}

const std::string& CheckedEntry(const std::vector<std::string>& table, int index, const char* key) {
  static const std::string none;
  // The result refers into the table, so the table must outlive it; do not pass a temporary. An
  // empty table yields the shared empty string.
  return table.empty() ? none : table[size_t(CheckedIndex(index, int(table.size()), key))];
}

int CheckedGameTime(int minutes) {
  if (IsMatchLength(minutes)) return minutes;
  eng::log::Warn("stored value {} of \"{}\" is not a match length; using 5", minutes, keys::kGameTime);
  return 5;
}

}  // namespace game
