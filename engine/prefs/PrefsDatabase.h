#pragma once
// The SQLite file behind PlayerPrefs (internal: only PlayerPrefs.cpp uses it).
//
// One STRICT table, one row per key: its type ("int", "float", "string") and
// the value in the matching column. The file runs in WAL mode, and every
// flush is one transaction, so a crash mid-write leaves the previous flush.
// After each flush a copy goes to "<file>.bak". A damaged file (not a
// database, truncated, malformed, holding some other schema, or a store that
// lost its table) is moved to "<file>.corrupt-<n>" and the store comes back
// from the copy; a damaged copy is moved to "<file>.bak.corrupt-<n>" and the
// store starts empty. Nothing the player may want back is deleted. A file
// that cannot be written (read-only file or folder) is read and left alone.
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefsDatabase {
 public:
  using Values = std::map<std::string, PlayerPrefs::Value>;
  // One pending write: `value` null deletes the key.
  struct Change {
    const std::string* key;
    const PlayerPrefs::Value* value;
  };

  PrefsDatabase() = default;
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  // Opens the file at `path` (creating it), recovering from damage as above,
  // and reads every stored value into `out`. False when the file cannot be
  // used at all (the caller keeps the store in memory). True and readOnly()
  // when the values were read but nothing can be written back: the file is
  // closed again and isOpen() is false.
  bool Open(const std::string& path, Values& out);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  bool readOnly() const { return readOnly_; }
  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }

  // Commits every change in one transaction; `wipeAll` first removes every row.
  // On failure nothing is written and the reason is logged.
  bool Commit(bool wipeAll, const std::vector<Change>& changes);
  // Copies the whole file to backupPath() with SQLite's online backup.
  bool WriteBackup();

 private:
  enum class Status { Ok, Corrupt, Failed, ReadOnly };
  Status TryOpen(const std::string& path, Values& out, std::string& why);
  Status ReadUnchanging(const std::string& path, Values& out, std::string& why);
  Status ReadOnly(sqlite3* db, const std::string& path, std::string& why, const std::string& reason);
  bool Prepare();
  bool RestoreBackup(const std::string& target);
  void Finalize();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::string path_;
  bool readOnly_ = false;
};

}  // namespace eng
