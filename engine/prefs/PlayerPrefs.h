#pragma once
// The persistent preference store: integer, float and string values under
// string keys. Writes are kept in memory and committed to an SQLite file in one
// transaction at Save(), at a scene change and at exit, so a crash never leaves
// a half-written store. A corrupt store file is moved aside with a logged
// message and the game starts fresh. An in-memory store serves tests.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class PlayerPrefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens (or creates) the store file in `dataDir` ("" = the user's XDG data
  // folder). Without Open the store lives in memory only.
  static bool Open(const std::string& dataDir);
  static void OpenInMemory();
  static void Close();  // saves first
  static std::string FilePath();

  static void SetInt(const std::string& key, int v);
  static void SetFloat(const std::string& key, float v);
  static void SetString(const std::string& key, const std::string& v);
  // A stored value of another type reads as the default.
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();  // flush

  static std::optional<Value> Get(const std::string& key);
  static std::vector<std::pair<std::string, Value>> All();
};

}  // namespace eng
