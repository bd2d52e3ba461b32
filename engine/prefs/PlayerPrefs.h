#pragma once
// The persistent preference store: integer, float and string values under
// string keys. Writes are kept in memory and committed to an SQLite file in one
// transaction at Save() or Commit(), so a crash never leaves a half-written
// store. PrefsModule (PrefsModule.h) commits at the end of every frame that
// wrote, so whatever the game saved is on disk before the next frame starts
// (a commit takes microseconds), and saves with a backup copy at scene
// changes and when the engine ends. An in-memory store serves tests.
//
// The file is "prefs.sqlite" in the data folder; after every successful
// Save() (and at most every few seconds after a Commit()) a copy is kept as
// "prefs.sqlite.bak". A corrupt file is moved to "prefs.sqlite.corrupt-<n>"
// and the store comes back from that copy (so a damaged file loses nothing
// that was saved); with the copy damaged too, both are moved aside and the
// store starts empty. A store that can be read but not written (a read-only
// folder) keeps its values, warns once, and runs in memory. If the folder
// cannot be used at all the store keeps working in memory.
// Stored floats that are not finite read as absent, as the writer refuses them.
// Keys are plain data: any bytes, never part of a query. Main thread only.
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
  // The values in memory are replaced by the file's. False when the folder or
  // file cannot be used: the store is then empty and in memory.
  static bool Open(const std::string& dataDir);
  static void OpenInMemory();  // an empty store that never touches a file
  static void Close();  // saves first, then leaves an empty in-memory store
  static std::string FilePath();  // "" in memory

  static void SetInt(const std::string& key, int v);
  static void SetFloat(const std::string& key, float v);
  static void SetString(const std::string& key, const std::string& v);
  // A stored value of another type reads as the default: GetInt of a float
  // key returns `def`, and so on; nothing converts between types.
  // SetFloat refuses NaN and infinities (logged; the old value stays).
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0);
  static std::string GetString(const std::string& key, const std::string& def = "");
  // As GetString, but a stored text longer than `maxLength` bytes reads as
  // `def` without being copied (the caller decides whether to log or repair).
  static std::string GetString(const std::string& key, const std::string& def, size_t maxLength);
  // The length of the text under `key`; 0 when absent or not a string.
  static size_t StringLength(const std::string& key);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();  // flush: every change since the last Save in one transaction, then the backup copy
  // Commits the pending changes without the backup copy; the copy follows once
  // kBackupSeconds have passed since the last one (at a later Commit or Save).
  static void Commit();
  static constexpr double kBackupSeconds = 5;
  // The file was read but cannot be written: progress stays in memory.
  static bool IsReadOnly();

  // What the last Save() did, for the log and for measurements.
  struct SaveReport {
    int changes = 0;        // keys written or deleted (a DeleteAll counts as one)
    double commitMs = 0;    // the transaction
    double backupMs = 0;    // the copy to the backup file
    bool ok = true;         // false: nothing was written; the changes stay pending
  };
  static SaveReport LastSave();
  static bool HasUnsavedChanges();

  static std::optional<Value> Get(const std::string& key);
  static std::vector<std::pair<std::string, Value>> All();
};

}  // namespace eng
